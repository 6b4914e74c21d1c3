// When a scenario ends: the conditions of defeat and of victory, each with
// the reason the player is told. Defeat is always tested before victory.
#pragma once

#include <optional>
#include <string>

struct GameState;

// Why the game is lost as it stands, or nothing. Out of time comes first,
// then the whole army gone, then the prince's citadel and the prince himself
// (his death is the reason shown when both have fallen).
std::optional<std::string> defeatReason(const GameState& game);

// Why the game is won as it stands, or nothing: Zaressth killed (second
// scenario only), every citadel on the map held, and above all the capture of
// Zaressth's own citadel, which wins even while other citadels hold out.
std::optional<std::string> victoryReason(const GameState& game);
