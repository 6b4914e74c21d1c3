// The values a battle reads from the map and from the leaders: what the
// terrain and the home region are worth to a fighting unit, and the word that
// names a level of sorcery.
#pragma once

#include "rules/side.h"

#include <string>
#include <string_view>

// "weak" for 1, "mild" 2-3, "average" 4-5, "strong" 6-7, "very strong" 8,
// "devastating" 9-10; empty for any other value.
std::string strengthWord(int n);

// The combat value of a hex of terrain `terrainLetter`; 0 for a letter the map
// does not know.
int terrainCombatValue(std::string_view terrainLetter);

// The name of the region `regionLetter` stands for: the ShadowLands carry the
// enemy side's own name, `enemyName`; empty for a letter the map does not
// know.
std::string regionName(std::string_view regionLetter, std::string_view enemyName);

// What fighting in region `regionLetter` is worth to a unit of `tribe` on
// `side`. A Galanor unit fights best at home (Savantor's best of all),
// worst in the enemy's own land, and fairly anywhere else; a ShadowRizu unit
// only gains in its own land.
int regionCombatValue(std::string_view regionLetter, Side side, std::string_view tribe,
                      std::string_view enemyName);
