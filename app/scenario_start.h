// Starting a new game from the scenario files: the first scenario as a
// campaign or on its own, or the second scenario on its own. The difficulty
// chosen before the game is kept, whatever the settings file holds.
#pragma once

struct Game;

enum class PlayMode { Campaign, SingleScenario };

// Reads the first scenario afresh. Returns 1 when it is ready; else sets
// `missingStartupFiles` and returns 0.
int startFirstScenario(Game& game, PlayMode mode);

// Reads the second scenario for a game of its own, starting at turn 1.
// Returns 1 when it is ready; else sets `missingStartupFiles` and returns 0.
int startSecondScenario(Game& game);
