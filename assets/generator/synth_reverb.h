// A hall reverb for giving the music and effects a space to sound in.
#pragma once

#include "assets/generator/synth_sound.h"

namespace assets {

struct ReverbSettings {
    double roomSize = 0.8; // 0 … 1: longer tail
    double damping = 0.4;  // 0 … 1: darker tail
    double wet = 0.25;
    double dry = 1.0;
};

// Adds a stereo reverb tail to `sound` (made stereo if it was mono). The tail
// rings into the sound's own length: leave room at the end for it.
void addReverb(Sound& sound, const ReverbSettings& settings);

} // namespace assets
