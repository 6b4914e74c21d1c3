/*
 * Writes a RIFF WAVE file with a 44-byte header and 16-bit PCM data, each frame interleaved left
 * then right when stereo.
 */
#include "assets/generator/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace assets {

namespace {

// WAV fields are little-endian whatever the host.
void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Writes the low 16 bits, low byte first; any higher bits are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

std::int16_t toPcm16(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Scaled by 32767 and rounded, so ±1 map to ±32767 and 0.5 maps to 16384.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

} // namespace

std::vector<std::uint8_t> encodeWav(const Sound& sound) {
    const std::uint32_t channels = sound.stereo() ? 2 : 1;
    const std::uint32_t blockAlign = channels * 2;
    const auto dataBytes = static_cast<std::uint32_t>(sound.frames() * blockAlign);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16); // size of the PCM format block
    put16(out, 1);  // integer PCM
    put16(out, channels);
    put32(out, rate);
    // Byte rate, for example 44100 × 4 = 176400 for 16-bit stereo.
    put32(out, rate * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        // The cast keeps the two's-complement bits, so -1 is written as the bytes ff ff.
        put16(out, static_cast<std::uint16_t>(toPcm16(sound.left[i])));
        if (sound.stereo()) put16(out, static_cast<std::uint16_t>(toPcm16(sound.right[i])));
    }
    return out;
}

} // namespace assets
