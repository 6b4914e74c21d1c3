#include "assets/sound_levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assets {

namespace {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kFullScale = 32768.0;

double toDb(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0;
}

// One second-order section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K weighting of loudness meters: a shelf that lifts
// the highs by 4 dB, as the head does, and a high-pass that ignores rumble.
// Their coefficients are derived for this sample rate from the analogue
// prototypes.
Biquad highShelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / kRate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / kRate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Mean square of the K-weighted signal (both channels summed) in blocks of
// 400 ms that overlap by three quarters.
std::vector<double> weightedBlocks(std::span<const float> left, std::span<const float> right) {
    const std::size_t frames = std::min(left.size(), right.size());
    std::array<Biquad, 2> shelves = {highShelf(), highShelf()};
    std::array<Biquad, 2> passes = {highPass(), highPass()};
    // Running sum of the weighted power, so each block is one subtraction.
    std::vector<double> sum(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        double power = 0;
        for (int c = 0; c < 2; ++c) {
            const double w = passes[c](shelves[c](c == 0 ? left[i] : right[i]));
            power += w * w;
        }
        sum[i + 1] = sum[i] + power;
    }
    const std::size_t block = static_cast<std::size_t>(0.4 * kRate), step = block / 4;
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames; start += step)
        blocks.push_back((sum[start + block] - sum[start]) / static_cast<double>(block));
    return blocks;
}

double blockLoudness(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -200.0;
}

// Loudness gated twice: blocks below -70 LUFS are silence, then blocks more
// than 10 LU below the rest do not count.
double gatedLoudness(const std::vector<double>& blocks) {
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks) {
            if (blockLoudness(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = meanAbove(-70.0);
    if (ungated <= 0) return -200.0;
    return blockLoudness(meanAbove(blockLoudness(ungated) - 10.0));
}

} // namespace

double loudnessLufs(std::span<const float> left, std::span<const float> right) {
    return gatedLoudness(weightedBlocks(left, right));
}

SoundLevels measureSound(std::span<const std::int16_t> stereo) {
    SoundLevels levels;
    const std::size_t frames = stereo.size() / 2;
    if (frames == 0) return levels;
    levels.seconds = static_cast<double>(frames) / kRate;

    int peak = 0;
    double sumSquares = 0;
    const int quietLimit = static_cast<int>(kFullScale * std::pow(10.0, -50.0 / 20.0));
    std::size_t quietRun = 0, longestGap = 0, firstLoud = frames;
    for (std::size_t i = 0; i < frames; ++i) {
        const int left = std::abs(static_cast<int>(stereo[2 * i]));
        const int right = std::abs(static_cast<int>(stereo[2 * i + 1]));
        peak = std::max({peak, left, right});
        sumSquares += static_cast<double>(left) * left + static_cast<double>(right) * right;
        if (std::max(left, right) < quietLimit) {
            ++quietRun;
            continue;
        }
        if (firstLoud == frames) {
            firstLoud = i;
        } else {
            longestGap = std::max(longestGap, quietRun);
        }
        quietRun = 0;
    }
    levels.peakDb = toDb(peak / kFullScale);
    levels.rmsDb = toDb(std::sqrt(sumSquares / (2.0 * static_cast<double>(frames))) / kFullScale);
    std::vector<float> left(frames), right(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] = static_cast<float>(stereo[2 * i] / kFullScale);
        right[i] = static_cast<float>(stereo[2 * i + 1] / kFullScale);
    }
    levels.loudnessLufs = loudnessLufs(left, right);
    const auto seconds = [](std::size_t count) { return static_cast<double>(count) / kRate; };
    levels.quietStartSeconds = seconds(firstLoud);
    levels.quietEndSeconds = firstLoud == frames ? 0.0 : seconds(quietRun);
    levels.longestGapSeconds = seconds(longestGap);
    return levels;
}

} // namespace assets
