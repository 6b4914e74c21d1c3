// A fortress or citadel. Its own warriors and riders are the garrison, which
// fights when the place is attacked; either side can hold it.
#pragma once

#include "rules/sl_class.h"

struct GameState;

struct TFortress : TSLClass {
    int galanorOwned = 0; // 1 held by Galanor, 0 by the ShadowLords
    int citadel = 0;      // 1 citadel, 0 fortress
    // Troops added to the garrison when the place is reinforced.
    int warriorReinforcements = 0;
    int RiderReinforcements = 0;

    static TFortress& Create(GameState& game);
    friend bool operator==(const TFortress&, const TFortress&) = default;
};
