// The stacking order of units sharing a hex: z 0 is the top unit, the one
// drawn and the one whose leader counts in battle. Every operation works on
// the visible living units of one side at map position (x, y).
#pragma once

#include "rules/side.h"

struct GameState;

// Brings the next unit to the top and sends the top one to the bottom of a
// stack of `count` units.
void cycleGalanorStack(GameState& game, int x, int y, int count);
void cycleShadowRizuStack(GameState& game, int x, int y, int count);

// For every unit other than `exceptIndex`: mode 0 pushes it down one place
// (making room for a unit arriving on top), mode 1 lifts it one place, not
// above the top (closing the gap a departing unit left); other modes change
// nothing.
void shiftGalanorStack(GameState& game, int x, int y, int exceptIndex, int mode);
void shiftShadowRizuStack(GameState& game, int x, int y, int exceptIndex, int mode);

// Lifts by one place every unit of `side` other than `exceptIndex` that lies
// below place z.
void closeStackGap(GameState& game, int x, int y, int z, int exceptIndex, Side side);

// Puts the picked-up Galanor unit (`currentUnit`, the unit `index`) down at
// (x, y): it is no longer active and the rest of the stack goes under it.
void putDownUnit(GameState& game, int x, int y, int index);
