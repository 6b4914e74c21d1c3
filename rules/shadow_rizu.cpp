/*
 * Sets a ShadowRizu unit's move allowance from the difficulty level and appends new units to the
 * game list.
 */
#include "rules/shadow_rizu.h"

#include "world/game_state.h"

void TShadowRizu::checkForWarriors(int level) {
    // At level 2 a unit with warriors gets 4 + 2 - 1 = 5 moves, and one without gets 7.
    moves = (warriors > 0 ? 4 : 6) + level - 1;
}

void TShadowRizu::reset(int level) {
    fighting = 0;
    moves = level + 3;
    fatigue = 0;
}

TShadowRizu& TShadowRizu::Create(GameState& game) {
    TShadowRizu& unit = game.shadowRizus.emplace_back();
    unit.index = static_cast<int>(game.shadowRizus.size()) - 1;
    return unit;
}
