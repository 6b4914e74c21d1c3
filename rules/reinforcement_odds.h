// The odds of the Reinforcements phase: the chance that a dormant Galanor
// unit is mobilised, and the chance that a Galanor fortress receives fresh
// troops.
#pragma once

#include "world/hex_geometry.h"

#include <span>
#include <string_view>

// The chance, in percent, that the dormant unit at `unit` is mobilised,
// before its leader's bonus. `friends` are the visible, living Galanor units
// other than this one not mobilised this turn, `enemies` the visible, living
// ShadowRizu units, each in list order. A unit within one ring makes the
// chance 75 outright; otherwise each side's value is the band of the last of
// its units within five rings (60, 45, 30 or 15 for rings 2 to 5), and the
// greater side's value counts.
int mobilisationChance(TPoint unit, std::span<const TPoint> friends,
                       std::span<const TPoint> enemies);

// What a leader adds to the chance of mobilising: "Yarthros" 20, "Sithrin"
// 10, "Khalaz" 5, "Oberdon" -20; any other name nothing.
int leaderBonus(std::string_view name);

// Whether the unit led by `name` is mobilised by `roll` (1 to 100).
bool mobilised(int roll, int chance, std::string_view name);

// Whether a Galanor-held fortress is reinforced this turn by `roll` (1 to
// 100): a citadel has 43 chances in 100, any other fortress 28.
bool fortressReinforced(int roll, bool citadel);
