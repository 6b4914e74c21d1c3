// Drums, metal and bells. Each renders one mono hit at peak 0.8.
#pragma once

#include "assets/generator/synth_random.h"

#include <vector>

namespace assets {

// A big war drum: a deep skin whose pitch sags after the strike.
std::vector<float> warDrumHit(int sampleRate, double pitch, double decay, Random& random);

// A rope-tensioned field drum with a rattling snare.
std::vector<float> fieldDrumHit(int sampleRate, double decay, Random& random);

// A crash of cymbal-like metal noise ringing for `seconds`.
std::vector<float> cymbalCrash(int sampleRate, double seconds, Random& random);

// A struck bell with its out-of-tune partials, ringing for `seconds`.
std::vector<float> bellStrike(int sampleRate, double frequency, double seconds);

// Blade on blade or blade on shield: a bright inharmonic clang.
std::vector<float> metalClang(int sampleRate, double frequency, double seconds, Random& random);

// Low rumble of falling stone and earth.
std::vector<float> rumble(int sampleRate, double seconds, double darkness, Random& random);

} // namespace assets
