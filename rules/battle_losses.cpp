/*
 * Turns a battle's multipliers and loss percentages into powers, a ratio and troops lost per side,
 * and spreads losses over groups of troops.
 */
#include "rules/battle_losses.h"

#include "rules/battle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool fortressInBattle(const TFighting& b) {
    return b.GLFortress == 1 || b.SLFortress == 1;
}

float battlePower(int riders, int warriors, float multiplier, bool fortressInBattle) {
    // 100 riders and 200 warriors at multiplier 2: 600 with a fortress, (150 + 200) × 2 = 700
    // without.
    if (fortressInBattle) return static_cast<float>(riders + warriors) * multiplier;
    return (1.5f * static_cast<float>(riders) + static_cast<float>(warriors)) * multiplier;
}

BattlePowers battlePowers(const TFighting& b, const Multipliers& m) {
    const bool fortress = fortressInBattle(b);
    return {battlePower(b.totalGLRiders, b.totalGLWarriors, m.galanor, fortress),
            battlePower(b.totalSLRiders, b.totalSLWarriors, m.shadowLords, fortress)};
}

float powerRatio(const BattlePowers& p) {
    if (!(p.galanor > 0)) return 0.0f;
    if (!(p.shadowLords > 0)) return std::numeric_limits<float>::infinity();
    return p.galanor / p.shadowLords;
}

int withRoll(int percent, int roll) {
    // With a roll of -2, 40 becomes 38; values at or outside 0 and 100 are returned unchanged.
    return percent > 0 && percent < 100 ? percent + roll : percent;
}

int troopLosses(int count, int percent) {
    if (count <= 0 || percent <= 0) return 0;
    // In 64 bits: a huge count from a damaged file must not overflow.
    const std::int64_t lost = std::int64_t{count} * percent / 100;
    // Seven troops at 50% lose 3 (350 / 100); the min keeps a percentage over 100 from losing more
    // than count.
    return static_cast<int>(std::min<std::int64_t>(lost, count));
}

BattleLosses battleLosses(const TFighting& b, const LossPercentages& percentages) {
    BattleLosses losses;
    losses.galanor = {troopLosses(b.totalGLWarriors, percentages.galanor),
                      troopLosses(b.totalGLRiders, percentages.galanor)};
    losses.shadowLords = {troopLosses(b.totalSLWarriors, percentages.shadowLords),
                          troopLosses(b.totalSLRiders, percentages.shadowLords)};
    // A type with nothing committed counts as lost (0 >= 0), so a side with no troops at all is
    // wiped out.
    losses.galanorWipedOut =
        losses.galanor.warriors >= b.totalGLWarriors && losses.galanor.riders >= b.totalGLRiders;
    losses.shadowLordsWipedOut = losses.shadowLords.warriors >= b.totalSLWarriors &&
                                 losses.shadowLords.riders >= b.totalSLRiders;
    return losses;
}

AbsorbedLoss absorbLoss(int count, int loss) {
    // A negative count or loss counts as 0; 80 troops facing a loss of 50 keep 30 and pass 0 on.
    const int had = std::max(count, 0);
    const int taken = std::clamp(loss, 0, had);
    return {had - taken, std::max(loss, 0) - taken};
}
