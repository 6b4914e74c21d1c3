// Levels of a decoded sound (interleaved stereo, 16-bit, 44100 Hz): how long
// it lasts, how near it comes to clipping and how loud it sounds, so every
// embedded sound can be checked and compared with the others.
#pragma once

#include <cstdint>
#include <span>

namespace assets {

struct SoundLevels {
    double seconds = 0;
    double peakDb = -200;       // highest sample, dB below full scale
    double rmsDb = -200;        // over the whole sound, both channels
    double loudnessLufs = -200; // gated, K-weighted programme loudness
    // Stretches below -50 dBFS: before the sound starts, after it ends, and
    // the longest one in between.
    double quietStartSeconds = 0;
    double quietEndSeconds = 0;
    double longestGapSeconds = 0;
};

SoundLevels measureSound(std::span<const std::int16_t> stereo);

// The gated, K-weighted loudness of two channels of samples in -1 … 1 at
// 44100 Hz; -200 for silence.
double loudnessLufs(std::span<const float> left, std::span<const float> right);

} // namespace assets
