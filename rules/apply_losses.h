// Taking one side's losses of a battle off its garrison and its units.
#pragma once

#include "rules/battle_losses.h"
#include "rules/presentation.h"
#include "rules/side.h"

struct GameState;

// One side's part in a resolved battle.
struct SideInBattle {
    Side side = Side::Galanor;
    Side defender = Side::Galanor;
    bool wipedOut = false;      // this side lost everything it committed
    bool otherWipedOut = false; // so did the other side
    int x = 0;                  // the contested hex
    int y = 0;
    SideLosses losses;
    bool fortress = false; // this side fought from a fortress or citadel on the hex
    int units = 0;         // units it committed
};

// The garrison takes the losses first, then the committed units from the top
// of the stack down. A unit left with no troops is eliminated (and a
// defending stack closes up over it); a beaten attacker that survives falls
// back to the hex it attacked from; a wiped-out garrison loses its fortress.
void applyLosses(GameState& game, Presentation& show, const SideInBattle& fighting);
