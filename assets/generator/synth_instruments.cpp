/*
 * Renders single mono notes, one function per instrument. The sustained voices run a per-sample
 * loop that sums oscillators at a pitch with vibrato or detuning, shapes them with a filter and
 * multiplies by an Adsr level, then bring the result to a shared RMS. The harp instead circulates
 * a noise burst through a delay line and is scaled by peak. Pitches and swept cutoffs are
 * recomputed only every retuneEvery frames, and every random choice comes from the Random passed
 * in.
 */
#include "assets/generator/synth_instruments.h"

#include "assets/generator/synth_envelope.h"
#include "assets/generator/synth_filters.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/synth_oscillators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr double sustainedRms = 0.25;
constexpr double pluckedPeak = 0.8;
// Filters are retuned this often; sweeps are slow enough not to step audibly.
constexpr std::size_t retuneEvery = 32;

std::size_t framesFor(int sampleRate, double seconds) {
    // Always at least one frame, so a zero or negative length still gives a non-empty buffer; 0.5
    // s at 44100 Hz gives 22050 frames.
    return static_cast<std::size_t>(std::max(1.0, seconds * sampleRate));
}

double cents(double amount) {
    // Converts cents to a frequency ratio, with 1200 cents to the octave: cents(-7) ≈ 0.99597 and
    // cents(4) ≈ 1.00231.
    return std::exp2(amount / 1200);
}

// Vibrato that fades in after `delay` seconds, as players do on long notes.
double vibrato(double t, double rate, double depth, double delay, double phase) {
    // Depth ramps from 0 to full over 0.4 s after `delay`. With the flute's delay of 0.25, vibrato
    // is at half depth at t = 0.45 s and full from 0.65 s. The result multiplies a frequency, so a
    // depth of 0.005 swings it by ±0.5%.
    const double fadeIn = std::clamp((t - delay) / 0.4, 0.0, 1.0);
    return 1 + depth * fadeIn * std::sin(2 * std::numbers::pi * rate * t + phase);
}

} // namespace

std::vector<float> harpNote(int sampleRate, double frequency, double ring, Random& random) {
    // Total loop delay: whole samples, half a sample in the averaging filter
    // and a fractional all-pass for exact tuning.
    const double period = sampleRate / frequency;
    // The line keeps at least 2 samples. Taking off a further 0.1 before flooring leaves the
    // fraction at 0.1 or more whenever the minimum does not bind. For example, 44100 Hz at 440 Hz
    // gives period ≈ 100.23, whole = floor(99.63) = 99 and fraction ≈ 0.73.
    const auto whole = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5 - 0.1)));
    const double fraction = period - 0.5 - static_cast<double>(whole);
    // First-order all-pass coefficient for a delay of `fraction` samples; the 0.73 above gives
    // about 0.158.
    const double allPass = (1 - fraction) / (1 + fraction);
    // Loss per round trip so that the string dies away in about `ring` seconds.
    const double loss = std::pow(0.001, 1.0 / (frequency * ring));

    std::vector<float> line(whole);
    OnePole soften;
    soften.setLowPass(sampleRate, std::min(7000.0, frequency * 10));
    double mean = 0;
    for (float& sample : line) {
        sample = soften.process(random.noise());
        mean += sample;
    }
    // Subtracting the burst's mean starts the string without a constant offset.
    mean /= static_cast<double>(line.size());
    for (float& sample : line)
        sample = static_cast<float>(sample - mean);

    // Exactly `ring` seconds are rendered whatever the pitch.
    std::vector<float> out(framesFor(sampleRate, ring));
    std::size_t at = 0;
    double previous = 0, allPassIn = 0, allPassOut = 0;
    for (float& sample : out) {
        // Each step outputs the oldest sample. It averages that sample with the one before (half a
        // sample of delay and a gentle low-pass), applies the loss, passes the result through the
        // all-pass and writes it back into the same slot. The line length plus these filter delays
        // therefore set the pitch.
        const double current = line[at];
        const double averaged = 0.5 * (current + previous) * loss;
        previous = current;
        allPassOut = allPass * averaged + allPassIn - allPass * allPassOut;
        allPassIn = averaged;
        line[at] = static_cast<float>(allPassOut);
        at = (at + 1) % line.size();
        sample = static_cast<float>(current);
    }
    // A short fade at the very end keeps the cut-off silent.
    const std::size_t tail = std::min<std::size_t>(out.size(), sampleRate / 50);
    for (std::size_t i = 0; i < tail; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
    // Plucked notes are scaled so their loudest sample is 0.8, instead of being set by RMS.
    normalisePeak(out, pluckedPeak);
    return out;
}

std::vector<float> fluteNote(int sampleRate, double frequency, double held, Random& random) {
    const Adsr envelope{0.08, 0.2, 0.85, 0.18};
    // The buffer covers the hold plus the 0.18 s release, so a 1 s note at 44100 Hz has 52038
    // frames.
    std::vector<float> out(framesFor(sampleRate, held + envelope.release));
    SineOscillator fundamental(sampleRate), second(sampleRate), third(sampleRate);
    Biquad breath;
    // Breath is noise band-passed an octave above the pitch, mixed at 0.35 against harmonics
    // weighted 1, 0.22 and 0.06.
    breath.setBandPass(sampleRate, frequency * 2, 1.5);
    const double phase = random.between(0, 2 * std::numbers::pi);
    double f = frequency;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch changes only every 32 frames (about 0.7 ms at 44100 Hz). The oscillators still
        // advance every frame at the held value, and i = 0 sets f before first use.
        if (i % retuneEvery == 0) f = frequency * vibrato(t, 5.2, 0.005, 0.25, phase);
        const double tone =
            fundamental.next(f) + 0.22 * second.next(2 * f) + 0.06 * third.next(3 * f);
        const double air = breath.process(random.noise()) * 0.35;
        out[i] = static_cast<float>((tone + air) * envelope.level(t, held));
    }
    normaliseRms(out, sustainedRms);
    return out;
}

std::vector<float> brassNote(int sampleRate, double frequency, double held, double attack,
                             double brightness, Random& random) {
    // The release follows the attack but never drops below 0.15 s, so a pad with a 1 s attack
    // releases over 0.8 s.
    const Adsr envelope{attack, 0.25, 0.8, std::max(0.15, attack * 0.8)};
    std::vector<float> out(framesFor(sampleRate, held + envelope.release));
    SawOscillator low(sampleRate, random.uniform()), high(sampleRate, random.uniform());
    Biquad tone;
    const double phase = random.between(0, 2 * std::numbers::pi);
    // Two saws 4 cents flat and 4 cents sharp, 8 cents apart, beat against each other.
    const double flat = cents(-4), sharp = cents(4);
    double f = frequency;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double level = envelope.level(t, held);
        if (i % retuneEvery == 0) {
            // The cutoff tracks the envelope. At level 0 it is 1.2 × pitch; at full level with
            // brightness 1 it is 7.7 × pitch, which is 1694 Hz for 220 Hz and stays under the 5
            // kHz cap.
            const double cutoff = frequency * (1.2 + level * (1.5 + 5 * brightness));
            tone.setLowPass(sampleRate, std::min(cutoff, 5000.0), 0.9);
            f = frequency * vibrato(t, 4.8, 0.003, 0.35, phase);
        }
        const double buzz = low.next(f * flat) + high.next(f * sharp);
        out[i] = static_cast<float>(tone.process(static_cast<float>(buzz)) * level);
    }
    normaliseRms(out, sustainedRms);
    return out;
}

std::vector<float> stringsNote(int sampleRate, double frequency, double held, Random& random) {
    const Adsr envelope{0.3, 0.3, 0.85, 0.6};
    std::vector<float> out(framesFor(sampleRate, held + envelope.release));
    std::array<SawOscillator, 3> players{SawOscillator(sampleRate, random.uniform()),
                                         SawOscillator(sampleRate, random.uniform()),
                                         SawOscillator(sampleRate, random.uniform())};
    // Three saws at −7, 0 and +6 cents form the section. Their body low-pass sits at five times
    // the pitch, capped at 3.5 kHz.
    const std::array<double, 3> detune{cents(-7), 1.0, cents(6)};
    Biquad body;
    body.setLowPass(sampleRate, std::min(frequency * 5, 3500.0), 0.7);
    const double phase = random.between(0, 2 * std::numbers::pi);
    double f = frequency;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (i % retuneEvery == 0) f = frequency * vibrato(t, 5.5, 0.004, 0.2, phase);
        double sum = 0;
        for (std::size_t p = 0; p < players.size(); ++p)
            sum += players[p].next(f * detune[p]);
        out[i] =
            static_cast<float>(body.process(static_cast<float>(sum)) * envelope.level(t, held));
    }
    normaliseRms(out, sustainedRms);
    return out;
}

std::vector<float> choirNote(int sampleRate, double frequency, double held, Random& random) {
    const Adsr envelope{0.4, 0.3, 0.9, 0.7};
    std::vector<float> out(framesFor(sampleRate, held + envelope.release));
    // Four singers detuned by −9, −3, +4 and +10 cents. Each has its own vibrato phase and a rate
    // of 5.0, 5.3, 5.6 or 5.9 Hz.
    constexpr std::array<double, 4> detune{-9, -3, 4, 10};
    std::array<SawOscillator, 4> singers{
        SawOscillator(sampleRate, random.uniform()), SawOscillator(sampleRate, random.uniform()),
        SawOscillator(sampleRate, random.uniform()), SawOscillator(sampleRate, random.uniform())};
    std::array<double, 4> phases{};
    for (double& p : phases)
        p = random.between(0, 2 * std::numbers::pi);
    // The open "aah" vowel: formant centres, widths and weights.
    struct Formant {
        double frequency, q, gain;
    };
    constexpr std::array<Formant, 4> vowel{
        {{750, 6, 1.0}, {1180, 9, 0.55}, {2600, 14, 0.3}, {3300, 16, 0.15}}};
    std::array<Biquad, 4> formants;
    // The band-pass peaks at gain 1, so the vowel weights set each formant's relative level
    // directly.
    for (std::size_t k = 0; k < vowel.size(); ++k)
        formants[k].setBandPass(sampleRate, vowel[k].frequency, vowel[k].q);
    // The chest of the voice, below the first formant.
    Biquad chest;
    chest.setLowPass(sampleRate, 500, 0.7);
    std::array<double, 4> pitches{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // i = 0 passes this check, so pitches is filled before the first frame reads it.
        if (i % retuneEvery == 0) {
            for (std::size_t s = 0; s < singers.size(); ++s)
                pitches[s] =
                    frequency * cents(detune[s]) * vibrato(t, 5.0 + 0.3 * s, 0.006, 0.3, phases[s]);
        }
        double voices = 0;
        for (std::size_t s = 0; s < singers.size(); ++s)
            voices += singers[s].next(pitches[s]);
        const auto in = static_cast<float>(voices);
        // The summed voices feed the chest low-pass (weighted 0.6) and every formant band-pass in
        // parallel, and the envelope scales the total.
        double shaped = 0.6 * chest.process(in);
        for (std::size_t k = 0; k < vowel.size(); ++k)
            shaped += vowel[k].gain * formants[k].process(in);
        out[i] = static_cast<float>(shaped * envelope.level(t, held));
    }
    normaliseRms(out, sustainedRms);
    return out;
}

std::vector<float> droneNote(int sampleRate, double frequency, double held, Random& random) {
    // A 2 s attack and a 2.5 s release, so the output always runs 2.5 s past the hold.
    const Adsr envelope{2.0, 0.5, 1.0, 2.5};
    std::vector<float> out(framesFor(sampleRate, held + envelope.release));
    SawOscillator root(sampleRate, random.uniform()), fifth(sampleRate, random.uniform());
    SineOscillator sub(sampleRate);
    Biquad dark;
    const double phase = random.between(0, 2 * std::numbers::pi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (i % retuneEvery == 0) {
            // The cutoff sweeps between 2.5 and 5 times the root on a 0.11 Hz sine, one cycle
            // about every 9 s.
            const double breathe = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 0.11 * t + phase);
            dark.setLowPass(sampleRate, frequency * (2.5 + 2.5 * breathe), 1.2);
        }
        // A root saw, a fifth tuned 2 cents above 3:2 at weight 0.6, and a sine at the root at
        // 0.8. None of them has vibrato.
        const double sum = root.next(frequency) + 0.6 * fifth.next(frequency * 1.5 * cents(2)) +
                           0.8 * sub.next(frequency);
        out[i] =
            static_cast<float>(dark.process(static_cast<float>(sum)) * envelope.level(t, held));
    }
    normaliseRms(out, sustainedRms);
    return out;
}

} // namespace assets
