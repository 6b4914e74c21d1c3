// From multipliers to losses: each side's battle power, their ratio, the loss
// table's percentages with the two random adjustments, the troops lost per
// type, whether a side is wiped out, and how losses fall on a garrison and
// then down a stack.
#pragma once

#include "rules/battle_multipliers.h"
#include "rules/loss_table.h"

struct TFighting;

// Whether a fortress or citadel fights on either side: then riders count as
// much as warriors, no more.
bool fortressInBattle(const TFighting& battle);

// Troops times multiplier, riders counting one and a half unless a fortress
// is in the battle.
float battlePower(int riders, int warriors, float multiplier, bool fortressInBattle);

struct BattlePowers {
    float galanor = 0;
    float shadowLords = 0;
};

BattlePowers battlePowers(const TFighting& battle, const Multipliers& multipliers);

// Galanor's power over the ShadowLords'. 0 when Galanor has no power; above
// every bound of the loss table (infinity) when only Galanor has any, so
// nothing is ever divided by a side with no troops.
float powerRatio(const BattlePowers& powers);

// A percentage strictly between 0 and 100 moves by `roll` (-2 to 2); 0 and
// 100 are certain and stay.
int withRoll(int percent, int roll);

// `count` troops losing `percent` of their number, rounded down; a count of 0
// or less loses nothing.
int troopLosses(int count, int percent);

struct SideLosses {
    int warriors = 0;
    int riders = 0;
    bool operator==(const SideLosses&) const = default;
};

struct BattleLosses {
    SideLosses galanor;
    SideLosses shadowLords;
    bool galanorWipedOut = false;
    bool shadowLordsWipedOut = false;
};

// The losses of both sides at `percentages`. A side is wiped out when it loses
// at least all it committed of both types. The losses never exceed the troops
// committed, so they can be taken off as they are.
BattleLosses battleLosses(const TFighting& battle, const LossPercentages& percentages);

// One group of troops of one type (a garrison or a unit in a stack) taking a
// loss: it loses what it can and passes the rest on to the next group.
struct AbsorbedLoss {
    int count = 0;    // what is left of the group, never below 0
    int lossLeft = 0; // what the group could not take
    bool operator==(const AbsorbedLoss&) const = default;
};

AbsorbedLoss absorbLoss(int count, int loss);
