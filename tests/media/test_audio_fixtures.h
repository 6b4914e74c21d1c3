// Sounds made inside the tests: sine tones encoded as Ogg Vorbis with
// libvorbisenc and as PCM WAV files.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>
#include <vorbis/vorbisenc.h>

namespace media::test_sounds {

// Sample i is amplitude * sin(2π · frequency · i / rate). For example, at rate 8000 and 1000 Hz,
// sample 2 is amplitude * sin(π/2), which is the full amplitude. Zero frames gives an empty
// vector.
inline std::vector<float> sine(int frames, int rate, double frequency, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[i] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / rate));
    return samples;
}

// `samples` is one channel, copied to every channel.
inline std::vector<std::uint8_t> encodeOgg(const std::vector<float>& samples, int channels,
                                           int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    // If the encoder rejects the channel and rate pair, the result is an empty vector instead of a
    // stream; 0.3f is the VBR quality argument.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.3f) != 0) return {};
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // One logical stream, with serial number 1.
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> bytes;
    ogg_page page;
    // append copies the current `page`, header then body, into `bytes`, so it may run only right
    // after a call has filled `page`.
    const auto append = [&] {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    // The three Vorbis header packets are submitted and flushed onto pages of their own before any
    // audio data is written.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page))
        append();

    // drain takes each ready block through analysis and the bitrate manager and submits its
    // packets. pageout emits only complete pages, so drain can run after every write.
    const auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    append();
            }
        }
    };
    // Samples go in 1024 at a time, with a shorter last chunk: 2500 samples are written as 1024,
    // 1024 and 452.
    const int step = 1024;
    for (std::size_t done = 0; done < samples.size(); done += step) {
        const int count = static_cast<int>(std::min<std::size_t>(step, samples.size() - done));
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        // The same mono samples fill every channel's buffer.
        for (int c = 0; c < channels; ++c)
            std::memcpy(buffer[c], samples.data() + done, sizeof(float) * count);
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    // Writing zero frames marks the end of the stream, so the last blocks come out of drain. The
    // final flush then emits the last partial page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page))
        append();

    // Teardown runs in the reverse order of setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// A 16-bit PCM WAV file; `samples` is one channel, copied to every channel.
inline std::vector<std::uint8_t> makeWav(const std::vector<float>& samples, int channels,
                                         int rate) {
    std::vector<std::uint8_t> bytes;
    const auto text = [&](const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); };
    // number writes `size` bytes in little-endian order: number(0x1234, 2) appends 0x34 then 0x12.
    const auto number = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    // The data size is 2 bytes per sample per channel; 100 samples in stereo give 400 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * channels * 2);
    text("RIFF");
    // The RIFF size counts everything after this field: "WAVE" plus the 24-byte fmt chunk plus the
    // 8-byte data header (36 in all), plus the data.
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    // A plain PCM fmt body is 16 bytes.
    number(16, 4);
    number(1, 2); // PCM
    number(static_cast<std::uint32_t>(channels), 2);
    number(static_cast<std::uint32_t>(rate), 4);
    // These are the byte rate (rate * channels * 2), the block align (channels * 2) and 16 bits
    // per sample.
    number(static_cast<std::uint32_t>(rate * channels * 2), 4);
    number(static_cast<std::uint32_t>(channels * 2), 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    for (float sample : samples) {
        // Samples are scaled by 32767 and rounded away from zero at halves: 0.5 gives
        // lround(16383.5), which is 16384.
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
        // Frames are interleaved, with the same value repeated once for each channel.
        for (int c = 0; c < channels; ++c)
            number(static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

} // namespace media::test_sounds
