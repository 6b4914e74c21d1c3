// A rune ring: a place of sorcery either side can hold; the nearest one lends
// its holder's leaders strength in battle.
#pragma once

#include "rules/sl_class.h"

struct Game;

struct TRuneRing : TSLClass {
    int galanorOwned = 0;
    std::string region;
    // The ring's own map picture, replaced when the ring changes hands. It
    // stands in for the base record's picture, which stays unused.
    media::Image picture;

    static TRuneRing& Create(Game& game);
};
