// A rune ring: a place of sorcery either side can hold; the nearest one lends
// its holder's leaders strength in battle.
#pragma once

#include "rules/sl_class.h"

struct GameState;

struct TRuneRing : TSLClass {
    int galanorOwned = 0;
    std::string region;

    static TRuneRing& Create(GameState& game);
    friend bool operator==(const TRuneRing&, const TRuneRing&) = default;
};
