/*
 * Encodes a Sound into a complete Ogg Vorbis file in memory with libvorbisenc and libogg.
 * encodeOggVorbis creates an Encoder whose start sets up variable-bitrate encoding and emits the
 * three header packets. Its write then feeds the samples in blocks, signals end of stream and
 * drains finished pages into the same output vector. write must follow a successful start, and the
 * destructor releases only the stages that start managed to open.
 */
#include "assets/generator/vorbis_encoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace assets {

namespace {

// Any constant will do; it only has to be the same on every run.
constexpr int streamSerial = 0x53484c44;

// Frames handed to the analyser at a time.
constexpr std::size_t blockFrames = 4096;

// An Ogg page is stored as its header bytes followed by its body bytes.
void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis and libogg state of one encoding run.
class Encoder {
  public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // Released in the reverse order of opening and only where marked open, so a start that
        // fails partway is cleaned up by this same destructor.
        if (streamOpen_) ogg_stream_clear(&stream_);
        if (blockOpen_) vorbis_block_clear(&block_);
        if (dspOpen_) vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(const Sound& sound, float quality, std::vector<std::uint8_t>& out) {
        const int channels = sound.stereo() ? 2 : 1;
        if (vorbis_encode_init_vbr(&info_, channels, sound.sampleRate, quality) != 0) return false;
        if (vorbis_analysis_init(&dsp_, &info_) != 0) return false;
        dspOpen_ = true;
        if (vorbis_block_init(&dsp_, &block_) != 0) return false;
        blockOpen_ = true;
        if (ogg_stream_init(&stream_, streamSerial) != 0) return false;
        streamOpen_ = true;

        // The comment header carries no tags, as nothing is added to comment_.
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end on a page of their own so audio starts on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0)
            append(out, page);
        return true;
    }

    void write(const Sound& sound, std::vector<std::uint8_t>& out) {
        for (std::size_t first = 0; first < sound.frames(); first += blockFrames) {
            // Blocks of up to 4096 frames: 10000 frames go in as 4096, 4096 and 1808.
            const std::size_t count = std::min(blockFrames, sound.frames() - first);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            // Buffer channel 0 takes the left samples and channel 1 the right; a mono sound fills
            // only channel 0.
            std::copy_n(sound.left.begin() + first, count, buffer[0]);
            if (sound.stereo()) std::copy_n(sound.right.begin() + first, count, buffer[1]);
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            drain(out);
        }
        vorbis_analysis_wrote(&dsp_, 0); // end of stream
        drain(out);
    }

  private:
    void drain(std::vector<std::uint8_t>& out) {
        // Each ready block is analysed and passed through bitrate management, which may release
        // zero or more packets; each packet goes into the stream, and whole pages are appended as
        // they fill.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                // The packet marked end-of-stream forces out the last page.
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    append(out, page);
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool dspOpen_ = false;
    bool blockOpen_ = false;
    bool streamOpen_ = false;
};

} // namespace

std::vector<std::uint8_t> encodeOggVorbis(const Sound& sound, float quality) {
    std::vector<std::uint8_t> out;
    Encoder encoder;
    // A refused setting yields an empty vector, discarding any bytes already written.
    if (!encoder.start(sound, quality, out)) return {};
    encoder.write(sound, out);
    return out;
}

} // namespace assets
