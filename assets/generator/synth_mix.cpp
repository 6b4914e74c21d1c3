#include "assets/generator/synth_mix.h"

#include "assets/sound_levels.h"

#include "assets/generator/synth_filters.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace assets {

namespace {

double fromDb(double db) {
    return std::pow(10.0, db / 20);
}
double toDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

template <typename Visit> void forEachChannel(Sound& sound, Visit visit) {
    visit(sound.left);
    if (sound.stereo()) visit(sound.right);
}

void scale(Sound& sound, double gain) {
    forEachChannel(sound, [gain](std::vector<float>& channel) {
        for (float& sample : channel)
            sample = static_cast<float>(sample * gain);
    });
}

void removeRumble(Sound& sound) {
    forEachChannel(sound, [&](std::vector<float>& channel) {
        Biquad highPass;
        highPass.setHighPass(sound.sampleRate, 25, 0.7);
        for (float& sample : channel)
            sample = highPass.process(sample);
    });
}

// The gain each frame needs to stay under `ceiling`, taken as the minimum over
// a window ahead and then smoothed over the same window: the gain is already
// down when a peak arrives, and it moves without steps.
std::vector<float> limiterGain(const Sound& sound, double ceiling) {
    const std::size_t frames = sound.frames();
    const auto window = static_cast<std::size_t>(0.003 * sound.sampleRate) + 1;
    std::vector<float> needed(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double magnitude = std::abs(sound.left[i]);
        if (sound.stereo()) magnitude = std::max(magnitude, double{std::abs(sound.right[i])});
        needed[i] = static_cast<float>(magnitude > ceiling ? ceiling / magnitude : 1.0);
    }
    // Running minimum of needed[i .. i + window - 1].
    std::vector<float> ahead(frames);
    std::deque<std::size_t> candidates;
    for (std::size_t i = frames; i-- > 0;) {
        while (!candidates.empty() && needed[candidates.back()] >= needed[i])
            candidates.pop_back();
        candidates.push_back(i);
        if (candidates.front() >= i + window) candidates.pop_front();
        ahead[i] = needed[candidates.front()];
    }
    // Mean of ahead[i - window + 1 .. i]: each term covers frame i, so the mean
    // never exceeds what frame i needs. Then a slow release back to unity.
    std::vector<float> gain(frames);
    double sum = 0;
    double released = 1;
    const double release = 1 - std::exp(-1.0 / (0.08 * sound.sampleRate));
    for (std::size_t i = 0; i < frames; ++i) {
        sum += ahead[i];
        if (i >= window) sum -= ahead[i - window];
        const double smooth = i + 1 >= window ? sum / window : 1.0;
        released = std::min(smooth, released + (1 - released) * release);
        gain[i] = static_cast<float>(released);
    }
    return gain;
}

// Holds every sample under `ceiling` with the look-ahead gain.
void limit(Sound& sound, double ceiling) {
    const std::vector<float> gain = limiterGain(sound, ceiling);
    forEachChannel(sound, [&](std::vector<float>& channel) {
        for (std::size_t i = 0; i < channel.size(); ++i) {
            // The clamp only catches rounding: the gain already holds the ceiling.
            const double limited = std::clamp(channel[i] * double{gain[i]}, -ceiling, ceiling);
            channel[i] = static_cast<float>(limited);
        }
    });
}

double sumOfSquares(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples)
        sum += double{sample} * sample;
    return sum;
}

} // namespace

void mixInto(Sound& sound, const std::vector<float>& mono, double startSeconds, double gain,
             double pan) {
    const auto start = static_cast<std::ptrdiff_t>(std::lround(startSeconds * sound.sampleRate));
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double leftGain = sound.stereo() ? gain * std::cos(angle) : gain;
    const double rightGain = gain * std::sin(angle);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const std::ptrdiff_t at = start + static_cast<std::ptrdiff_t>(i);
        if (at < 0) continue;
        if (static_cast<std::size_t>(at) >= sound.frames()) break;
        sound.left[at] += static_cast<float>(mono[i] * leftGain);
        if (sound.stereo()) sound.right[at] += static_cast<float>(mono[i] * rightGain);
    }
}

void normaliseRms(std::vector<float>& samples, double rms) {
    if (samples.empty()) return;
    const double current = std::sqrt(sumOfSquares(samples) / samples.size());
    if (current < 1e-12) return;
    for (float& sample : samples)
        sample = static_cast<float>(sample * rms / current);
}

void normalisePeak(std::vector<float>& samples, double peak) {
    float highest = 0;
    for (float sample : samples)
        highest = std::max(highest, std::abs(sample));
    if (highest < 1e-12f) return;
    for (float& sample : samples)
        sample = static_cast<float>(sample * peak / highest);
}

void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    const double fadeIn = std::max(1.0, fadeInSeconds * sound.sampleRate);
    const double fadeOut = std::max(1.0, fadeOutSeconds * sound.sampleRate);
    const std::size_t frames = sound.frames();
    forEachChannel(sound, [&](std::vector<float>& channel) {
        for (std::size_t i = 0; i < frames; ++i) {
            const double fromEnd = static_cast<double>(frames - 1 - i);
            const double edge = std::min({1.0, i / fadeIn, fromEnd / fadeOut});
            channel[i] = static_cast<float>(channel[i] * edge);
        }
    });
}

void master(Sound& sound, const LevelTarget& target) {
    removeRumble(sound);
    if (sound.frames() == 0 || peakDb(sound) < -120) return;
    const double ceiling = fromDb(target.peakDb);
    // Never press peaks harder than allowed, however quiet that leaves the sound.
    const double peakLimitGain = fromDb(target.peakDb + target.maxLimitDb - peakDb(sound));
    // Limiting takes some loudness away with the peaks, most from sounds
    // with many sharp attacks: aim again with the shortfall added until the
    // loudness is on target.
    const Sound unlimited = sound;
    double gain = fromDb(target.loudnessLufs - loudnessLufs(sound));
    for (int attempt = 0; attempt < 6; ++attempt) {
        sound = unlimited;
        scale(sound, std::min(gain, peakLimitGain));
        limit(sound, ceiling);
        const double shortfallDb = target.loudnessLufs - loudnessLufs(sound);
        if (shortfallDb < 0.05 || gain >= peakLimitGain) break;
        gain *= fromDb(shortfallDb);
    }
}

void trimQuietEnd(Sound& sound, double thresholdDb, double keepSeconds) {
    const double threshold = fromDb(thresholdDb);
    std::size_t end = sound.frames();
    const auto quiet = [&](std::size_t i) {
        return std::abs(sound.left[i]) < threshold &&
               (!sound.stereo() || std::abs(sound.right[i]) < threshold);
    };
    while (end > 0 && quiet(end - 1))
        --end;
    const std::size_t keep = end + static_cast<std::size_t>(keepSeconds * sound.sampleRate);
    if (keep >= sound.frames()) return;
    sound.left.resize(keep);
    if (sound.stereo()) sound.right.resize(keep);
}

// Measured as played: a mono sound comes out of both speakers.
double loudnessLufs(const Sound& sound) {
    return assets::loudnessLufs(sound.left, sound.stereo() ? sound.right : sound.left);
}

double peakDb(const Sound& sound) {
    float highest = 0;
    for (float sample : sound.left)
        highest = std::max(highest, std::abs(sample));
    for (float sample : sound.right)
        highest = std::max(highest, std::abs(sample));
    return toDb(highest);
}

} // namespace assets
