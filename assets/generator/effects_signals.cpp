// Signals and sorcery: the horn call, the summoning, the page turn.
#include "assets/generator/effects.h"

#include "assets/generator/synth_filters.h"
#include "assets/generator/synth_instruments.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/synth_oscillators.h"
#include "assets/generator/synth_reverb.h"

#include <array>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr int sampleRate = 44100;

} // namespace

Sound reinforcements() {
    Random random(401);
    Sound sound = silence(sampleRate, 2.5, true);
    // A rising call on the open notes of a horn: D, A, D, then the held top D.
    struct Call {
        int midi;
        double at, held;
    };
    constexpr std::array<Call, 5> call{
        {{50, 0.02, 0.18}, {57, 0.24, 0.18}, {62, 0.46, 0.3}, {57, 0.82, 0.14}, {62, 1.0, 0.8}}};
    for (const Call& note : call) {
        mixInto(sound,
                brassNote(sampleRate, noteFrequency(note.midi), note.held, 0.04, 0.7, random),
                note.at, 0.6, -0.1);
        mixInto(sound,
                brassNote(sampleRate, noteFrequency(note.midi - 12), note.held, 0.05, 0.4, random),
                note.at, 0.3, 0.2);
    }
    addReverb(sound, {0.85, 0.4, 0.3, 1.0});
    return sound;
}

Sound summonSorcery() {
    Random random(402);
    const double length = 2.4;
    Sound sound = silence(sampleRate, length, true);
    // A cluster of glassy partials drifting upward, each trembling at its own
    // rate, swelling in and then fading away.
    constexpr std::array<double, 7> ratios{1.0, 1.5, 2.0, 2.52, 3.0, 4.0, 5.04};
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        std::vector<float> partial(static_cast<std::size_t>(length * sampleRate));
        SineOscillator tone(sampleRate, random.uniform());
        const double tremolo = random.between(5, 11);
        const double phase = random.between(0, 2 * std::numbers::pi);
        for (std::size_t i = 0; i < partial.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double rise = 1 + 0.5 * t / length;
            const double swell = std::sin(std::numbers::pi * std::pow(t / length, 0.7));
            const double shimmer = 0.7 + 0.3 * std::sin(2 * std::numbers::pi * tremolo * t + phase);
            partial[i] = static_cast<float>(tone.next(330 * ratios[p] * rise) * swell * shimmer /
                                            (1 + 0.4 * p));
        }
        mixInto(sound, partial, 0, 0.35, p % 2 == 0 ? -0.5 : 0.5);
    }
    // Sparkle: bright noise following the swell.
    std::vector<float> sparkle(static_cast<std::size_t>(length * sampleRate));
    Biquad air;
    air.setBandPass(sampleRate, 6000, 2);
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        sparkle[i] = static_cast<float>(air.process(random.noise()) *
                                        std::sin(std::numbers::pi * t / length));
    }
    mixInto(sound, sparkle, 0, 0.25, 0);
    addReverb(sound, {0.9, 0.3, 0.35, 1.0});
    return sound;
}

Sound pageTurn() {
    Random random(403);
    const double length = 0.4;
    Sound sound = silence(sampleRate, length, false);
    // The page's swish sweeps up in brightness as it lifts and drops as it
    // lands, with a crinkle of paper fibres along the way. Each crinkle is a
    // tick a few milliseconds long, not a lone sample: single-sample
    // spikes set the peak level and leave the swish itself too quiet.
    Biquad swish;
    Biquad fibre;
    fibre.setBandPass(sampleRate, 4500, 1.2);
    double tick = 0;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double x = t / length;
        if (i % 32 == 0)
            swish.setBandPass(sampleRate, 1200 + 3800 * std::sin(std::numbers::pi * x), 0.9);
        const double shape = std::min(1.0, 1.6 * std::sin(std::numbers::pi * x)) * (0.7 + 0.3 * x);
        if (random.uniform() < 0.0015) tick = random.between(0.5, 1.0);
        tick *= 0.996;
        const double crinkle = fibre.process(random.noise()) * tick;
        sound.left[i] = static_cast<float>((swish.process(random.noise()) + crinkle) * shape);
    }
    return sound;
}

} // namespace assets
