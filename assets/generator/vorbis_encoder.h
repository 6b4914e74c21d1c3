// Ogg Vorbis encoding of synthesised sounds through libvorbisenc.
#pragma once

#include "assets/generator/synth_sound.h"

#include <cstdint>
#include <vector>

namespace assets {

// The complete Ogg Vorbis file of `sound` at variable-bitrate `quality`
// (-0.1 … 1.0). The stream serial number is fixed so that the same samples
// always give the same bytes. Empty when the encoder refuses the settings.
std::vector<std::uint8_t> encodeOggVorbis(const Sound& sound, float quality);

} // namespace assets
