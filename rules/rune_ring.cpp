#include "rules/rune_ring.h"

#include "app/game.h"

TRuneRing& TRuneRing::Create(Game& game) {
    TRuneRing& ring = game.runeRings.emplace_back();
    ring.index = static_cast<int>(game.runeRings.size()) - 1;
    return ring;
}
