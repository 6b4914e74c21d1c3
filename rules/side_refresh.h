// The end-of-phase refresh of one side's units.
#pragma once

#include "rules/side.h"

struct GameState;

// Galanor: every visible living unit gets reset(0), and a second one when it
// stayed idle on a Galanor-held fortress, so it rests twice. The
// ShadowLords: every visible living unit gets reset(level). Then, for
// every unit of the side, a living one with a negative stack place goes back
// on top (z 0) and a dead one gets the dead units' place 100.
void refreshSide(GameState& game, Side side);
