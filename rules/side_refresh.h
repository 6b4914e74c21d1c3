// The end-of-phase refresh of one side's units.
#pragma once

struct GameState;

// Side 1 (Galanor): every visible living unit gets reset(0), and a second one
// when it stayed idle on a Galanor-held fortress, so it rests twice. Any other
// side (ShadowRizu): every visible living unit gets reset(level). Then, for
// every unit of the side, a living one with a negative stack place goes back
// on top (z 0) and a dead one gets the dead units' place 100.
void refreshSide(GameState& game, int side);
