/*
 * Sets filter coefficients. Each Biquad response turns cutoff and Q into a cosine and an alpha
 * through angleFor, and set then divides every term by a0 so that process runs the normalised
 * form. OnePole derives its smoothing factor from the cutoff.
 */
#include "assets/generator/synth_filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

struct Angle {
    double cosine, alpha;
};

Angle angleFor(double sampleRate, double frequency, double q) {
    // Clamping to between 10 Hz and 0.45 × sampleRate keeps omega just under pi, so at 48 kHz a 30
    // kHz request becomes 21.6 kHz.
    const double clamped = std::clamp(frequency, 10.0, sampleRate * 0.45);
    const double omega = 2 * std::numbers::pi * clamped / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2 * q)};
}

} // namespace

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowPass(double sampleRate, double frequency, double q) {
    const auto [c, alpha] = angleFor(sampleRate, frequency, q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighPass(double sampleRate, double frequency, double q) {
    const auto [c, alpha] = angleFor(sampleRate, frequency, q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setBandPass(double sampleRate, double frequency, double q) {
    const auto [c, alpha] = angleFor(sampleRate, frequency, q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void OnePole::setLowPass(double sampleRate, double frequency) {
    coefficient_ = 1 - std::exp(-2 * std::numbers::pi * frequency / sampleRate);
}

} // namespace assets
