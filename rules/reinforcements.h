// The Reinforcements phase: dormant Galanor units may join the army, the
// likelier the closer other armies stand to them, and Galanor fortresses
// whose leader is in the field may receive fresh troops.
#pragma once

#include "rules/presentation.h"

struct GameModel;

// Rolls once for each dormant Galanor unit, in list order, then once for each
// Galanor-held fortress or citadel whose namesake unit was mobilised before
// this turn. The cursor glides to each unit raised and each fortress
// reinforced, and the player is told.
void mobiliseReinforcements(GameModel& game, Presentation& show);
