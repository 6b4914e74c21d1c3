// Sound synthesis: every music track, the victory chorus and the sound
// effects, encoded as the catalogue's kind says.
#pragma once

#include "assets/generator/catalogue.h"

#include <cstdint>
#include <vector>

namespace assets {

// The encoded bytes (Ogg Vorbis or WAV) of the sound `entry` names.
std::vector<std::uint8_t> synthesiseSound(const Entry& entry);

} // namespace assets
