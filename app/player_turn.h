// The player's command loop: one frame after another it reads the keyboard,
// the mouse and the joystick and turns them into commands on the map cursor
// and the Galanor unit under it. Ending the movement phase runs the rest of
// the turn and the computer's next turn, then comes back here, so once the
// game driver has called `playerTurn` this loop runs every later turn.
#pragma once

#include "app/turn_rules.h"

struct Game;

// Runs until the game is left; answers how.
GameExit playerTurn(Game& game);

// Galanor's movement phases by whoever plays them (`turnRules.galanorPlayer`,
// else the command loop); answers how the game was left.
GameExit playGalanorTurns(Game& game);
