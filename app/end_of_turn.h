// The rest of the turn once the player ends the movement phase: the player's
// combat, the Options phase, the computer's movement and combat, the
// reinforcements, and back to the player's movement.
#pragma once

#include "world/hex_geometry.h"

struct Game;

// Phase 4 of one turn to phase 4 of the next. Returns early when the player
// leaves the game or closes the window.
void endOfTurn(Game& game);

// The middle hex, where the cursor rests between phases.
inline constexpr int middleHexX = hexgrid::middleHex.x;
inline constexpr int middleHexY = hexgrid::middleHex.y;

// Walks the cursor back to the middle hex, one plain frame and 100 ms a step.
void glideToMiddle(Game& game);
