// RIFF WAVE files of synthesised sounds.
#pragma once

#include "assets/generator/synth_sound.h"

#include <cstdint>
#include <vector>

namespace assets {

// A 16-bit PCM WAV file of `sound`; samples beyond ±1 are clamped.
std::vector<std::uint8_t> encodeWav(const Sound& sound);

} // namespace assets
