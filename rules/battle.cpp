/*
 * Adds, removes and clears records in the game's battle list.
 */
#include "rules/battle.h"

#include "world/game_state.h"

TFighting& TFighting::Create(GameState& game) {
    TFighting& battle = game.battles.emplace_back();
    battle.index = static_cast<int>(game.battles.size()) - 1;
    return battle;
}

void TFighting::destroy(GameState& game, int index) {
    if (index < 0 || index >= static_cast<int>(game.battles.size())) return;
    // Later records shift down a place, so their stored index no longer matches.
    game.battles.erase(game.battles.begin() + index);
}

void TFighting::destroyAll(GameState& game) {
    game.battles.clear();
}
