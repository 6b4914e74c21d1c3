// The fog of war: which tiles the player has explored and which are in sight.
#pragma once

struct Game;

// At the Beginner level the whole map is explored and in sight; at the other
// levels nothing is. Called when a game starts and when the campaign moves on
// to the second scenario. Returns 0.
int revealAllForBeginner(Game& game);
