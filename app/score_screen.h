// The score screen at the end of a scenario: the seven ratings and the
// overall score, and the best score kept for the scenario, which a new best
// replaces in memory and in the settings file.
#pragma once

#include "app/scoring.h"

struct Game;
struct TGameSetup;

// The counters of the game state record the rating is made from.
ScoreCounters scoreCounters(const TGameSetup& setup);

// Shows the rating of the game as it ended (`winGame` set by the caller)
// until a character of code 9 or more is typed, the left button is clicked or
// joystick button 0 is pressed. A new best score (an equal one counts) is
// kept and written to the settings file once the screen closes; the file is
// replaced whole or not at all, so a failed write leaves the old one.
void showScoreScreen(Game& game);
