// The ends of a scenario as the player sees them: the checks the turn
// sequence makes, and when one fires its closing sequence (music, the reason,
// the result page fading in, the status screen and the score screen).
#pragma once

#include "app/turn_rules.h"

#include <optional>

struct Game;

// When the game is lost: plays the defeat sequence and answers
// GameExit::Defeat; nothing, with nothing changed, while it goes on.
std::optional<GameExit> checkDefeat(Game& game);

// When the game is won: plays the victory sequence, whose chorus goes on
// until the scenario is left, and answers GameExit::Victory; nothing, with
// nothing changed, while it goes on.
std::optional<GameExit> checkVictory(Game& game);
