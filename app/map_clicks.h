// What a left click on the map screen means: a pad or lettered button, a
// point of the overview map, or a hex of the map itself.
#pragma once

#include "world/hex_geometry.h"

struct Game;

// The map pixel position of the hex under the mouse pointer.
TPoint hexUnderPointer(Game& game);

// Moves the cursor, without frames, to the hex shown at offset (dx, dy)
// inside the overview map. Returns 0.
int jumpToOverviewPoint(Game& game, int dx, int dy);

// Acts on a left click at the pointer: a pad area or lettered button latches
// its flag (acted on by the command loop), the overview map moves the view,
// a hex of the map latches select or a step of the picked-up unit, or moves
// the cursor there. The first of these areas that holds the pointer wins.
void handleLeftClick(Game& game);
