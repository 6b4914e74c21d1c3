// The sounds of battle: clashing arms, clamour and a fortress falling.
#include "assets/generator/effects.h"

#include "assets/generator/synth_filters.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/synth_oscillators.h"
#include "assets/generator/synth_percussion.h"
#include "assets/generator/synth_reverb.h"

#include <array>
#include <cmath>

namespace assets {

namespace {

constexpr int sampleRate = 44100;

// A shout from many throats: noise and a gliding buzz through an "ah" vowel.
std::vector<float> shout(double seconds, double pitch, Random& random) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate));
    SawOscillator voice(sampleRate, random.uniform());
    std::array<Biquad, 3> vowel;
    vowel[0].setBandPass(sampleRate, random.between(650, 800), 5);
    vowel[1].setBandPass(sampleRate, random.between(1050, 1250), 7);
    vowel[2].setBandPass(sampleRate, 2600, 10);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double shape = std::sin(3.14159265 * t / seconds);
        const double glide = pitch * (1.15 - 0.25 * t / seconds);
        const double source = 0.6 * voice.next(glide) + 0.8 * random.noise();
        const auto in = static_cast<float>(source);
        const double shaped =
            vowel[0].process(in) + 0.6 * vowel[1].process(in) + 0.3 * vowel[2].process(in);
        out[i] = static_cast<float>(shaped * shape);
    }
    normalisePeak(out, 0.8);
    return out;
}

// Takes the edge off a clang's spark: the raw spark is a few samples of
// bright noise that set the peak level far above the ring that is heard.
std::vector<float> softened(std::vector<float> clang) {
    OnePole dull;
    dull.setLowPass(sampleRate, 5000);
    for (float& sample : clang)
        sample = dull.process(sample);
    return clang;
}

// Steel sliding along steel: bright noise through a narrow band that rises as
// the edge runs out, swelling in and dying away.
std::vector<float> bladeGrind(double seconds, double pitch, Random& random) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate));
    Biquad edge;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        if (i % 32 == 0) edge.setBandPass(sampleRate, pitch * (1 + 0.5 * x), 6);
        const double shape = std::sin(3.14159265 * x) * (1 - 0.4 * x);
        out[i] = static_cast<float>(edge.process(random.noise()) * shape);
    }
    normalisePeak(out, 0.8);
    return out;
}

} // namespace

Sound engaged() {
    Random random(301);
    Sound sound = silence(sampleRate, 0.85, true);
    // Three blows, sword on sword, sword on shield and a last ring, with the
    // blades grinding together in between: the grind keeps the clash full
    // between the strikes instead of three clicks in a quiet room.
    constexpr std::array<double, 3> times{0.0, 0.15, 0.36};
    constexpr std::array<double, 3> pitches{1240, 860, 1480};
    constexpr std::array<double, 3> pans{-0.35, 0.3, 0.0};
    for (std::size_t i = 0; i < times.size(); ++i) {
        mixInto(sound, softened(metalClang(sampleRate, pitches[i], 1.2, random)), times[i] + 0.005,
                0.6, pans[i]);
        mixInto(sound, warDrumHit(sampleRate, 120, 0.05, random), times[i] + 0.005, 0.3, pans[i]);
    }
    mixInto(sound, bladeGrind(0.2, 1900, random), 0.04, 0.4, -0.1);
    mixInto(sound, bladeGrind(0.3, 2500, random), 0.2, 0.35, 0.2);
    addReverb(sound, {0.4, 0.45, 0.16, 1.0});
    return sound;
}

Sound fighting() {
    Random random(302);
    Sound sound = silence(sampleRate, 2.4, true);
    mixInto(sound, rumble(sampleRate, 2.4, 0.4, random), 0.0, 0.25, 0);
    for (int blow = 0; blow < 11; ++blow) {
        const double at = random.between(0.0, 1.9);
        mixInto(sound, metalClang(sampleRate, random.between(700, 1700), 0.4, random), at,
                random.between(0.3, 0.6), random.between(-0.7, 0.7));
    }
    for (int cry = 0; cry < 5; ++cry) {
        const double at = random.between(0.0, 1.5);
        mixInto(sound, shout(random.between(0.35, 0.7), random.between(140, 260), random), at,
                random.between(0.25, 0.4), random.between(-0.6, 0.6));
    }
    for (int thud = 0; thud < 4; ++thud)
        mixInto(sound, warDrumHit(sampleRate, random.between(60, 90), 0.12, random),
                random.between(0.0, 2.0), 0.35, random.between(-0.5, 0.5));
    addReverb(sound, {0.6, 0.5, 0.2, 1.0});
    return sound;
}

Sound fortressFallen() {
    Random random(303);
    Sound sound = silence(sampleRate, 2.6, true);
    mixInto(sound, warDrumHit(sampleRate, 38, 0.7, random), 0.0, 0.9, 0);
    mixInto(sound, rumble(sampleRate, 2.4, 0.35, random), 0.0, 0.7, -0.1);
    mixInto(sound, cymbalCrash(sampleRate, 1.8, random), 0.0, 0.3, 0.2);
    // Stones tumbling after the walls give way.
    for (int stone = 0; stone < 14; ++stone) {
        const double at = random.between(0.1, 1.4);
        mixInto(sound, warDrumHit(sampleRate, random.between(70, 160), 0.06, random), at,
                random.between(0.15, 0.35) * std::exp(-at), random.between(-0.7, 0.7));
    }
    mixInto(sound, bellStrike(sampleRate, noteFrequency(45), 2.2), 0.25, 0.55, 0.1);
    addReverb(sound, {0.9, 0.45, 0.3, 1.0});
    return sound;
}

} // namespace assets
