/*
 * Appends a fortress to the game's list and records its position there as its index.
 */
#include "rules/fortress.h"

#include "world/game_state.h"

TFortress& TFortress::Create(GameState& game) {
    TFortress& fortress = game.fortresses.emplace_back();
    fortress.index = static_cast<int>(game.fortresses.size()) - 1;
    return fortress;
}
