#include "assets/generator/synth_oscillators.h"

#include <array>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

// Smooths the saw's jump over the sample on either side of the wrap.
double polyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// One cycle of sine, read with linear interpolation: far cheaper than
// std::sin per sample and accurate to about -120 dB.
constexpr std::size_t sineTableSize = 4096;

const std::array<float, sineTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, sineTableSize + 1> values{};
        for (std::size_t i = 0; i <= sineTableSize; ++i)
            values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / sineTableSize));
        return values;
    }();
    return table;
}

} // namespace

float SawOscillator::next(double frequency) {
    const double step = frequency / rate_;
    const double value = 2 * phase_ - 1 - polyBlep(phase_, step);
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
    return static_cast<float>(value);
}

float SineOscillator::next(double frequency) {
    const double position = phase_ * sineTableSize;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    const auto& table = sineTable();
    const double value = table[index] + fraction * (table[index + 1] - table[index]);
    // Partials above the Nyquist frequency may step more than a whole cycle.
    phase_ += frequency / rate_;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

double noteFrequency(double midiNote) {
    return 440.0 * std::exp2((midiNote - 69) / 12);
}

} // namespace assets
