// A ShadowRizu army: one of the computer's units, with the three goals it
// marches on in turn.
#pragma once

#include "rules/sl_class.h"

struct GameState;

struct TShadowRizu : TSLClass {
    int objective1X = 0; // map pixels
    int objective1Y = 0;
    int objective2X = 0;
    int objective2Y = 0;
    int objective3X = 0;
    int objective3Y = 0;
    int objective1Complete = 0;
    int objective2Complete = 0;
    int objective3Complete = 0;

    // The allowance grows with the difficulty level.
    void checkForWarriors(int level) override;
    // ShadowRizu armies never carry fatigue into the next turn.
    void reset(int level) override;

    std::optional<SoundCue> deathCue() const override { return SoundCue::ShadowRizuDeath; }

    static TShadowRizu& Create(GameState& game);
    friend bool operator==(const TShadowRizu&, const TShadowRizu&) = default;
};
