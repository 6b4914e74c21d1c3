// A Galanor army: one of the player's units.
#pragma once

#include "rules/sl_class.h"

struct GameState;

struct TGalanor : TSLClass {
    int sight = 2;       // hexes seen on level ground
    int sightAdjust = 0; // height of the hex stood on: forest -1 .. mountains 2

    // Appends a new unit to the game's Galanor list and returns it. Its map
    // picture follows its legion (`tribe`), read from the scenario file.
    std::optional<SoundCue> deathCue() const override { return SoundCue::GalanorDeath; }

    static TGalanor& Create(GameState& game);
    friend bool operator==(const TGalanor&, const TGalanor&) = default;
};
