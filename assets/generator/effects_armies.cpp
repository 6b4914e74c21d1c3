// Armies marching and falling.
#include "assets/generator/effects.h"

#include "assets/generator/synth_filters.h"
#include "assets/generator/synth_instruments.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/synth_oscillators.h"
#include "assets/generator/synth_percussion.h"
#include "assets/generator/synth_reverb.h"

#include <cmath>

namespace assets {

namespace {

constexpr int sampleRate = 44100;

// A boot or hoof on hard ground: a dull low knock.
std::vector<float> footfall(double weight, Random& random) {
    std::vector<float> out(static_cast<std::size_t>(0.25 * sampleRate));
    Biquad body;
    body.setLowPass(sampleRate, 180 + 250 * (1 - weight), 1.2);
    SineOscillator thump(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double knock = body.process(random.noise()) * std::exp(-t / 0.025);
        const double low =
            thump.next(60 + 40 * (1 - weight)) * std::exp(-t / (0.04 + 0.06 * weight));
        out[i] = static_cast<float>(2.5 * knock + low);
    }
    normalisePeak(out, 0.8);
    return out;
}

// Mail and plate shaking with each step: a spray of tiny metal ticks.
std::vector<float> jingle(double seconds, Random& random) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate));
    for (int tick = 0; tick < 14; ++tick) {
        const double at = random.between(0, seconds * 0.6);
        const std::vector<float> clink =
            metalClang(sampleRate, random.between(2500, 4200), 0.12, random);
        const auto start = static_cast<std::size_t>(at * sampleRate);
        const double gain = random.between(0.1, 0.3) * std::exp(-at / (seconds * 0.4));
        for (std::size_t i = 0; i < clink.size() && start + i < out.size(); ++i)
            out[start + i] += static_cast<float>(clink[i] * gain);
    }
    return out;
}

} // namespace

Sound galanorMovement() {
    Random random(201);
    Sound sound = silence(sampleRate, 1.4, true);
    // Four measured steps, each with a hoof beat just after and a shake of mail.
    for (int step = 0; step < 4; ++step) {
        const double at = 0.02 + step * 0.28 + random.between(0, 0.01);
        const double pan = step % 2 == 0 ? -0.25 : 0.25;
        mixInto(sound, footfall(0.4, random), at, 0.7, pan);
        mixInto(sound, footfall(0.2, random), at + 0.09, 0.35, -pan);
        mixInto(sound, jingle(0.3, random), at, 0.55, pan * 0.5);
    }
    addReverb(sound, {0.4, 0.5, 0.12, 1.0});
    return sound;
}

Sound shadowMovement() {
    Random random(202);
    Sound sound = silence(sampleRate, 1.8, true);
    // Slow, heavy tread: a war drum under each stamp, a growl beneath it all.
    for (int step = 0; step < 3; ++step) {
        const double at = 0.02 + step * 0.45;
        mixInto(sound, warDrumHit(sampleRate, 46, 0.35, random), at, 0.8, -0.1);
        mixInto(sound, footfall(1.0, random), at + 0.01, 0.6, 0.15);
        mixInto(sound, footfall(0.9, random), at + 0.2, 0.35, -0.2);
    }
    std::vector<float> growl = brassNote(sampleRate, 41.2, 1.2, 0.3, 0.15, random);
    mixInto(sound, growl, 0.05, 0.3, 0);
    addReverb(sound, {0.6, 0.6, 0.18, 1.0});
    return sound;
}

Sound galanorDead() {
    Random random(203);
    Sound sound = silence(sampleRate, 2.4, true);
    mixInto(sound, warDrumHit(sampleRate, 50, 0.5, random), 0.0, 0.8, 0);
    mixInto(sound, rumble(sampleRate, 0.8, 0.7, random), 0.0, 0.45, 0.1);
    // A falling minor third on the horn: the army is lost.
    mixInto(sound, brassNote(sampleRate, noteFrequency(50), 0.55, 0.06, 0.45, random), 0.15, 0.45,
            -0.1);
    mixInto(sound, brassNote(sampleRate, noteFrequency(46), 1.0, 0.06, 0.35, random), 0.72, 0.45,
            -0.1);
    addReverb(sound, {0.8, 0.5, 0.28, 1.0});
    return sound;
}

Sound shadowDead() {
    Random random(204);
    Sound sound = silence(sampleRate, 2.2, true);
    mixInto(sound, warDrumHit(sampleRate, 42, 0.6, random), 0.0, 0.8, 0);
    mixInto(sound, cymbalCrash(sampleRate, 1.6, random), 0.0, 0.3, 0.3);
    mixInto(sound, rumble(sampleRate, 1.4, 0.5, random), 0.0, 0.55, -0.2);
    // Two low voices sliding apart into a tritone as the enemy breaks.
    mixInto(sound, brassNote(sampleRate, noteFrequency(36), 1.1, 0.1, 0.25, random), 0.05, 0.35,
            -0.3);
    mixInto(sound, brassNote(sampleRate, noteFrequency(42), 1.1, 0.1, 0.25, random), 0.05, 0.3,
            0.3);
    addReverb(sound, {0.85, 0.5, 0.3, 1.0});
    return sound;
}

} // namespace assets
