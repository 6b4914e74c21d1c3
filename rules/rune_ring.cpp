/*
 * Appends rune rings to the game list, giving each one its list position as its index.
 */
#include "rules/rune_ring.h"

#include "world/game_state.h"

TRuneRing& TRuneRing::Create(GameState& game) {
    TRuneRing& ring = game.runeRings.emplace_back();
    ring.index = static_cast<int>(game.runeRings.size()) - 1;
    return ring;
}
