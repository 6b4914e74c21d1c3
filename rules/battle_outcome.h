// The whole arithmetic of one battle, from the record's numbers and the dice
// to each side's losses, so that the combat phase only draws the dice, shows
// the result and moves the pieces.
#pragma once

#include "rules/battle_losses.h"
#include "rules/battle_multipliers.h"
#include "rules/loss_table.h"
#include "rules/side.h"

#include <optional>

struct TFighting;

// The sizes of the two armies: each side's committed share is measured
// against its own.
struct ArmySizes {
    int gUnits = 0;
    int slUnits = 0;
};

// The rune ring nearest the battle: who holds it and how many rings away.
struct NearestRing {
    Side owner = Side::Galanor;
    int distance = 0;
};

// The two adjustments of the loss percentages, each from -2 to 2.
struct LossRolls {
    int galanor = 0;
    int shadowLords = 0;
};

struct BattleOutcome {
    Sorcery sorcery;
    Multipliers multipliers;
    BattlePowers powers;
    float powerRatio = 0;
    LossPercentages percentages; // after the rolls
    BattleLosses losses;
};

// `battle` carries both sides' luck already.
BattleOutcome fightBattle(const TFighting& battle, const ArmySizes& armies, const NearestRing& ring,
                          const LossRolls& rolls);
// The same where the map may have no rune ring at all: then neither side
// summons any sorcery.
BattleOutcome fightBattle(const TFighting& battle, const ArmySizes& armies,
                          const std::optional<NearestRing>& ring, const LossRolls& rolls);
