// Leaving a game before its end: the first scenario's files are read again
// so that the next game cycle starts from a complete, consistent map and
// piece set.
#pragma once

#include "app/turn_rules.h"

struct Game;

// Reads the game-info line (the best scores stay), the four piece files and
// the map of the first scenario again, over the records in place. When a
// start-up file has gone, sets `missingStartupFiles` instead and reads
// nothing: the main menu then reports it.
void resetToStartupFiles(Game& game);

// Abandons the game in progress: resets it from the start-up files, marks it
// quit and silences its music. Answers the exit that takes the driver back to
// the top of the game cycle.
GameExit abandonGame(Game& game);
