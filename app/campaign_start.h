// Starting a campaign: the first scenario's files are read afresh, keeping
// the difficulty level chosen before, and the campaign flag is set.
#pragma once

struct Game;

// Returns 1 when the scenario is ready; else sets `missingStartupFiles` and
// returns 0.
int startCampaign(Game& game);
