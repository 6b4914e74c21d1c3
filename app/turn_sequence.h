// The turn sequence: the phases of a turn from the opening of a game or the
// end of the player's movement phase up to the next player's movement phase,
// run by one sequencer. What differs between the opening of a game and every
// later turn is data (`TurnPlan`); the rules of later parts come in through
// the seams of `Game::turnRules`.
#pragma once

#include "app/turn_rules.h"
#include "rules/phase.h"
#include "world/hex_geometry.h"

#include <optional>

struct Game;

// The middle hex (column 15, row 14), where the cursor rests between phases.
inline constexpr int middleHexX = hexgrid::middleHex.x;
inline constexpr int middleHexY = hexgrid::middleHex.y;

// Walks the cursor back to the middle hex, one plain frame and 100 ms a step.
void glideToMiddle(Game& game);

// The status screen, the introduction pages of a first turn and the
// computer's opening phases, up to the player's first movement phase. Answers
// how the game was left, or nothing while it goes on.
std::optional<GameExit> openGame(Game& game, FrontEndChoice choice);

// The opening of the second scenario when a campaign moves on: the first
// introduction page and the computer's opening phases, up to the player's
// first movement phase, with no status screen and no check before them.
std::optional<GameExit> openCampaignScenario(Game& game);

// Phase 4 of one turn to phase 4 of the next: the player's combat, the
// Options phase, the computer's movement and combat and the reinforcements.
// Answers how the game was left, or nothing while it goes on.
std::optional<GameExit> endOfTurn(Game& game);

// How the player has left the game, if they have: the window closed, or the
// game state record's quit flag set.
std::optional<GameExit> exitRequested(Game& game);
