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

// Tests a left click at the pointer against the pad, the lettered buttons,
// the overview map and the map, in that order; the first match wins. Returns
// true when the click latched a pad or button flag, which presents its own
// frame.
bool handleLeftClick(Game& game);

// Hand pointer over the pad, the lettered buttons and (with no unit picked
// up) the overview map; the system pointer elsewhere.
void updatePointerShape(Game& game);
