// What follows the end of a scenario: back to the main menu with the first
// scenario's files read afresh, or, after winning the first scenario of a
// campaign, on into the second with the surviving army.
#pragma once

#include "app/turn_rules.h"

struct Game;

// Reads the first scenario's files again over the finished game's records,
// keeping the best scores.
void reloadFirstScenario(Game& game);

// Takes a game that has ended with `exit` to where the game driver starts its
// next cycle. A defeat or a victory has played its closing sequence; a
// campaign victory in the first scenario plays on in the second (and that game
// ends in turn); every other defeat or victory reloads the first scenario.
// Answers how the game was finally left.
GameExit finishGame(Game& game, GameExit exit);
