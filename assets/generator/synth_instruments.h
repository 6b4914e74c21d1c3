// Pitched instruments. Each renders one mono note held for `held` seconds plus
// its natural release, at a common loudness (RMS 0.25 for sustained voices,
// peak 0.8 for plucked ones), so arrangements balance them with plain gains.
#pragma once

#include "assets/generator/synth_random.h"

#include <vector>

namespace assets {

// A plucked harp string (Karplus-Strong), ringing up to `ring` seconds.
std::vector<float> harpNote(int sampleRate, double frequency, double ring, Random& random);

// A breathy wooden flute with delayed vibrato.
std::vector<float> fluteNote(int sampleRate, double frequency, double held, Random& random);

// Horn and low brass: the filter opens with the attack, as lips buzz harder.
// `brightness` 0 … 1; a slow `attack` makes a pad.
std::vector<float> brassNote(int sampleRate, double frequency, double held, double attack,
                             double brightness, Random& random);

// A bowed string section: detuned saws, soft attack.
std::vector<float> stringsNote(int sampleRate, double frequency, double held, Random& random);

// A small choir singing "aah": detuned voices through the vowel's formants.
std::vector<float> choirNote(int sampleRate, double frequency, double held, Random& random);

// A dark drone of root and fifth, slowly breathing.
std::vector<float> droneNote(int sampleRate, double frequency, double held, Random& random);

} // namespace assets
