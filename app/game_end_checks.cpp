/*
 * Works out the end-of-scenario conditions from the game state and returns the text to show. Later
 * checks overwrite earlier ones, which sets the priority: the prince's death beats his citadel,
 * and Zaressth's citadel beats the other victories.
 */
#include "app/game_end_checks.h"

#include "world/game_state.h"
#include "world/scenario_facts.h"

#include <algorithm>

namespace {

// True when some piece has this name and meets the condition; an empty list gives false.
template <typename Piece>
bool anyNamed(const std::vector<Piece>& pieces, std::string_view name, auto condition) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const Piece& piece) { return piece.name == name && condition(piece); });
}

// Citadels that are off the map are ignored, and a map with no citadels counts as all held.
bool everyCitadelHeld(const GameState& game) {
    return std::none_of(game.fortresses.begin(), game.fortresses.end(), [](const TFortress& f) {
        return f.citadel == 1 && f.galanorOwned == 0 && hexgrid::onMapPosition(f.x, f.y);
    });
}

// Finds the leader's citadel by the coordinates in the scenario facts, not by name.
bool leaderCitadelTaken(const GameState& game) {
    const TPoint citadel = scenarioFacts(game.gameSetup.scenario).leaderCitadel;
    return std::any_of(game.fortresses.begin(), game.fortresses.end(), [&](const TFortress& f) {
        return f.x == citadel.x && f.y == citadel.y && f.galanorOwned == 1;
    });
}

} // namespace

std::optional<std::string> defeatReason(const GameState& game) {
    const TGameSetup& setup = game.gameSetup;
    // With 40 turns, the game is lost once currentTurn reaches 41.
    if (setup.currentTurn > setup.turns) return "You are out of time!";
    if (setup.gUnitsLeft == 0) return "All Galanor Troops are Defeated!";
    std::optional<std::string> reason;
    if (anyNamed(game.fortresses, galanorPrince,
                 [](const TFortress& f) { return f.galanorOwned == 0; })) {
        reason = "The Yarthros Citadel has fallen!";
    }
    if (anyNamed(game.galanors, galanorPrince, [](const TGalanor& u) { return u.alive == 0; })) {
        reason = "Prince Yarthros has fallen!!";
    }
    return reason;
}

std::optional<std::string> victoryReason(const GameState& game) {
    const TGameSetup& setup = game.gameSetup;
    std::optional<std::string> reason;
    if (setup.scenario == 1 && anyNamed(game.shadowRizus, shadowLordsLeader,
                                        [](const TShadowRizu& u) { return u.alive == 0; })) {
        reason = "Zaressth has been killed!";
    }
    // Tested only when Zaressth is still alive.
    if (!reason && everyCitadelHeld(game))
        reason = "The " + setup.enemyName + " Citadel has fallen!";
    if (leaderCitadelTaken(game)) reason = "Zaressth's Citadel has fallen!";
    return reason;
}
