/*
 * Renders one-shot percussive hits into mono float buffers by layering sine partials and filtered
 * noise, each under its own exponential envelope. Each public function sizes a buffer from its
 * duration and fills it sample by sample; the bell, cymbal and clang first lay down decaying sine
 * partials through addPartials. Every hit then goes through normalisePeak with hitPeak, so the
 * layer weights set only the balance, not the final level. Noise comes from the caller's Random,
 * so the same seed and call order reproduce the same hit.
 */
#include "assets/generator/synth_percussion.h"

#include "assets/generator/synth_filters.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/synth_oscillators.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {

namespace {

constexpr double hitPeak = 0.8;

// At least one sample is returned even for a zero or negative length; the count is truncated, so
// 0.01 s at 44100 Hz gives 441 samples.
std::vector<float> buffer(int sampleRate, double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::max(1.0, seconds * sampleRate)));
}

// Partial frequencies (as ratios) with amplitude and decay time of each.
struct Partial {
    double ratio, amplitude, decay;
};

template <std::size_t N>
void addPartials(std::vector<float>& out, int sampleRate, double frequency,
                 const std::array<Partial, N>& partials, double timeScale) {
    for (const Partial& partial : partials) {
        // Each partial starts at a phase of a tenth of its ratio, and the oscillator keeps only
        // the fraction (ratio 2.56 starts at 0.256), so the partials do not all begin in step.
        SineOscillator oscillator(sampleRate, partial.ratio * 0.1);
        // Per-sample factor for an e-fold fall over decay × timeScale seconds: decay 0.5 with
        // timeScale 2 at 44100 Hz leaves about 0.37 of the amplitude after 44100 samples. Callers
        // pass their length in seconds as timeScale, so the table's decays are fractions of the
        // sound.
        const double fall = std::exp(-1.0 / (partial.decay * timeScale * sampleRate));
        double level = partial.amplitude;
        for (float& sample : out) {
            sample += static_cast<float>(oscillator.next(frequency * partial.ratio) * level);
            level *= fall;
        }
    }
}

} // namespace

std::vector<float> warDrumHit(int sampleRate, double pitch, double decay, Random& random) {
    // Five decay time constants long, so the skin ends near exp(-5), under 1% of its start.
    std::vector<float> out = buffer(sampleRate, decay * 5);
    SineOscillator body(sampleRate), overtone(sampleRate);
    OnePole slapTone;
    slapTone.setLowPass(sampleRate, 900);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Pitch starts 1.9 times too high and sags with a 25 ms time constant: at 60 Hz the skin
        // begins near 114 Hz and is about 80 Hz after 25 ms.
        const double bend = 1 + 0.9 * std::exp(-t / 0.025);
        // The overtone at 1.59 times the pitch dies in 0.4 of the body's decay time, so the tail
        // is mostly the fundamental.
        const double skin =
            body.next(pitch * bend) * std::exp(-t / decay) +
            0.35 * overtone.next(pitch * 1.59 * bend) * std::exp(-t / (decay * 0.4));
        // Noise through the 900 Hz low-pass, gone in about 12 ms, gives the attack; it is weighted
        // 1.5 against the skin.
        const double slap = slapTone.process(random.noise()) * std::exp(-t / 0.012);
        out[i] = static_cast<float>(skin + 1.5 * slap);
    }
    normalisePeak(out, hitPeak);
    return out;
}

std::vector<float> fieldDrumHit(int sampleRate, double decay, Random& random) {
    std::vector<float> out = buffer(sampleRate, decay * 5);
    SineOscillator shell(sampleRate);
    Biquad snare;
    snare.setBandPass(sampleRate, 2200, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The shell's 185 Hz tone is bent 30% sharp for about 10 ms and fades with a 40 ms
        // constant; the band-passed rattle lasts for `decay` and outweighs it 1.6 to 0.6.
        const double tone = shell.next(185 * (1 + 0.3 * std::exp(-t / 0.01))) * std::exp(-t / 0.04);
        const double rattle = snare.process(random.noise()) * std::exp(-t / decay);
        out[i] = static_cast<float>(0.6 * tone + 1.6 * rattle);
    }
    normalisePeak(out, hitPeak);
    return out;
}

std::vector<float> cymbalCrash(int sampleRate, double seconds, Random& random) {
    std::vector<float> out = buffer(sampleRate, seconds);
    // Inharmonic square-ish partials ring under the noise, as in real bronze.
    constexpr std::array<Partial, 6> ring{{{1.0, 0.08, 0.5},
                                           {1.47, 0.07, 0.45},
                                           {2.09, 0.06, 0.4},
                                           {2.56, 0.05, 0.35},
                                           {3.37, 0.05, 0.3},
                                           {4.81, 0.04, 0.25}}};
    // The loop below also multiplies these partials by the noise envelope, so they fall faster
    // than their table alone gives.
    addPartials(out, sampleRate, 410, ring, seconds);
    Biquad bright;
    bright.setHighPass(sampleRate, 3500, 0.6);
    // Time constant a fifth of the length, so the buffer ends at exp(-5).
    const double decay = seconds / 5;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double wash = bright.process(random.noise()) * std::exp(-t / decay);
        out[i] = static_cast<float>(out[i] * std::exp(-t / decay) + wash);
    }
    normalisePeak(out, hitPeak);
    return out;
}

std::vector<float> bellStrike(int sampleRate, double frequency, double seconds) {
    std::vector<float> out = buffer(sampleRate, seconds);
    // Hum, prime, tierce, quint, nominal and the bright upper partials.
    constexpr std::array<Partial, 8> partials{{{0.5, 0.6, 0.9},
                                               {1.0, 1.0, 0.5},
                                               {1.19, 0.5, 0.35},
                                               {1.5, 0.35, 0.3},
                                               {2.0, 0.55, 0.25},
                                               {2.51, 0.25, 0.15},
                                               {2.66, 0.2, 0.12},
                                               {3.01, 0.15, 0.1}}};
    addPartials(out, sampleRate, frequency, partials, seconds);
    // A soft strike, not a click.
    const std::size_t attack = std::min<std::size_t>(out.size(), sampleRate / 400);
    // Linear fade-in from zero over those samples.
    for (std::size_t i = 0; i < attack; ++i)
        out[i] *= static_cast<float>(i) / attack;
    normalisePeak(out, hitPeak);
    return out;
}

std::vector<float> metalClang(int sampleRate, double frequency, double seconds, Random& random) {
    std::vector<float> out = buffer(sampleRate, seconds);
    constexpr std::array<Partial, 6> partials{{{1.0, 1.0, 0.3},
                                               {2.32, 0.8, 0.22},
                                               {4.25, 0.6, 0.15},
                                               {6.63, 0.45, 0.1},
                                               {9.38, 0.3, 0.07},
                                               {12.1, 0.2, 0.05}}};
    addPartials(out, sampleRate, frequency, partials, seconds);
    Biquad spark;
    spark.setHighPass(sampleRate, 4000, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // High-passed noise at 4 kHz, tripled and gone in about 8 ms, gives the contact; the
        // partials carry the ring.
        out[i] += static_cast<float>(3 * spark.process(random.noise()) * std::exp(-t / 0.008));
    }
    normalisePeak(out, hitPeak);
    return out;
}

std::vector<float> rumble(int sampleRate, double seconds, double darkness, Random& random) {
    std::vector<float> out = buffer(sampleRate, seconds);
    Biquad low;
    // Both stages share a cutoff from 60 Hz at darkness 1 up to 460 Hz at darkness 0 (260 Hz at
    // 0.5); in series they roll off more steeply than one alone.
    low.setLowPass(sampleRate, 60 + 400 * (1 - darkness), 1.0);
    Biquad lower;
    lower.setLowPass(sampleRate, 60 + 400 * (1 - darkness), 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A 20 ms linear fade-in multiplied by a decay whose time constant is a quarter of the
        // length.
        const double swell = std::min(1.0, t / 0.02) * std::exp(-t / (seconds / 4));
        out[i] = static_cast<float>(lower.process(low.process(random.noise())) * swell);
    }
    normalisePeak(out, hitPeak);
    return out;
}

} // namespace assets
