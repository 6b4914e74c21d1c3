/*
 * Appends a Galanor unit and records its position in the list as its index.
 */
#include "rules/galanor.h"

#include "world/game_state.h"

TGalanor& TGalanor::Create(GameState& game) {
    TGalanor& unit = game.galanors.emplace_back();
    unit.index = static_cast<int>(game.galanors.size()) - 1;
    return unit;
}
