/*
 * Runs a battle's arithmetic as a chain: ring sorcery, multipliers from the army sizes, powers,
 * their ratio, the loss-table row, each side's roll on its own percentage, and last the losses.
 * Each stage reads what the earlier ones stored in the outcome, so the steps must stay in this
 * order.
 */
#include "rules/battle_outcome.h"

BattleOutcome fightBattle(const TFighting& battle, const ArmySizes& armies, const NearestRing& ring,
                          const LossRolls& rolls) {
    return fightBattle(battle, armies, std::optional<NearestRing>(ring), rolls);
}

BattleOutcome fightBattle(const TFighting& battle, const ArmySizes& armies,
                          const std::optional<NearestRing>& ring, const LossRolls& rolls) {
    BattleOutcome outcome;
    // With no ring the sorcery keeps its default value, which the multipliers then see.
    if (ring) outcome.sorcery = ringSorcery(battle, ring->owner, ring->distance);
    outcome.multipliers = battleMultipliers(battle, armies.gUnits, armies.slUnits, outcome.sorcery);
    outcome.powers = battlePowers(battle, outcome.multipliers);
    outcome.powerRatio = powerRatio(outcome.powers);
    const LossPercentages table = lossPercentages(outcome.powerRatio);
    outcome.percentages = {withRoll(table.galanor, rolls.galanor),
                           withRoll(table.shadowLords, rolls.shadowLords)};
    outcome.losses = battleLosses(battle, outcome.percentages);
    return outcome;
}
