/*
 * Computes both sides' battle multipliers from a battle record. baseMultipliers sums the scaled
 * entries; battleMultipliers then adds the ring sorcery from ringSorcery, the defender's advantage
 * for the side defendingSide gives and the bonus numbersBonus finds for numbersRatio.
 */
#include "rules/battle_multipliers.h"

#include "rules/battle.h"

#include <algorithm>

namespace {

constexpr float defenderAdvantage = 1.5f;
constexpr float sorceryCap = 10.0f;

// The share of its army a side committed; nothing when the army size is not
// positive.
float committedShare(float units, int armySize) {
    return armySize > 0 ? units / static_cast<float>(armySize) : 0.0f;
}

// Troops with riders counted one and a half times.
float weightedTroops(int riders, int warriors) {
    return 1.5f * static_cast<float>(riders) + static_cast<float>(warriors);
}

} // namespace

Multipliers baseMultipliers(const TFighting& b, int gUnits, int slUnits) {
    Multipliers m;
    // Each entry is read on a scale of 9: a leadership of 9 adds 2.85, and 3 units committed of an
    // army of 6 add 0.5 × 1.75 = 0.875.
    m.galanor = 4.0f * b.GLFortress + b.GLLeadership / 9.0f * 2.85f +
                committedShare(b.GLUnits, gUnits) * 1.75f + b.GLTerrain / 9.0f * 2.75f +
                b.GLRegion / 9.0f * 2.5f + b.GLLuck / 9.0f * 1.5f + b.GLExperience / 9.0f * 2.5f -
                b.GLFatigue / 9.0f * 2.25f;
    m.shadowLords = 4.0f * b.SLFortress + b.SLLeadership / 9.0f * 2.85f +
                    committedShare(b.SLUnits, slUnits) * 1.75f + b.SLTerrain / 9.0f * 2.75f +
                    b.SLRegion / 9.0f * 2.5f + b.SLLuck / 9.0f * 1.5f +
                    b.SLExperience / 9.0f * 2.5f;
    return m;
}

int ringSorceryModifier(int ringDistance) {
    if (ringDistance <= 0) return 2;
    if (ringDistance <= 2) return 1;
    // Distance 3 gives 0, 4 gives -1 and 5 gives -2; a negative distance counts as the ring's own
    // hex.
    if (ringDistance >= 6) return -3;
    return 3 - ringDistance;
}

Sorcery ringSorcery(const TFighting& b, Side ringOwner, int ringDistance) {
    Sorcery sorcery;
    sorcery.side = ringOwner;
    const float leader = ringOwner == Side::Galanor ? b.GLSorcery : b.SLSorcery;
    // Capped above at 10 only; a leader of 9 on the ring's hex reaches 10 and a bonus of 10 / 9 ×
    // 3.2, about 3.56.
    sorcery.level =
        std::min(leader + static_cast<float>(ringSorceryModifier(ringDistance)), sorceryCap);
    if (sorcery.summoned()) sorcery.multiplierBonus = sorcery.level / 9.0f * 3.2f;
    return sorcery;
}

Side defendingSide(const TFighting& b) {
    // Any value other than 1 makes the ShadowLords the defender.
    return b.GLDefender == 1 ? Side::Galanor : Side::ShadowLords;
}

float numbersRatio(const TFighting& b) {
    const int glTroops = b.totalGLRiders + b.totalGLWarriors;
    if (glTroops <= 0) return 4.0f;
    if (b.GLFortress == 1 || b.SLFortress == 1)
        return static_cast<float>((b.totalSLRiders + b.totalSLWarriors) / glTroops);
    const float glWeighted = weightedTroops(b.totalGLRiders, b.totalGLWarriors);
    if (glWeighted <= 0) return 4.0f;
    return weightedTroops(b.totalSLRiders, b.totalSLWarriors) / glWeighted;
}

NumbersBonus numbersBonus(float n) {
    if (n > 3.0f) return {Side::ShadowLords, 1.25f};
    if (n > 2.0f) return {Side::ShadowLords, 1.0f};
    if (n > 1.5f) return {Side::ShadowLords, 0.75f};
    if (n > 1.0f) return {Side::ShadowLords, 0.5f};
    if (n < 0.34f) return {Side::Galanor, 1.25f};
    if (n < 0.5f) return {Side::Galanor, 1.0f};
    if (n < 0.67f) return {Side::Galanor, 0.75f};
    if (n < 1.0f) return {Side::Galanor, 0.5f};
    // A ratio of exactly 1 adds a bonus of 0 to Galanor, which changes nothing.
    return {};
}

Multipliers battleMultipliers(const TFighting& b, int gUnits, int slUnits, const Sorcery& sorcery) {
    Multipliers m = baseMultipliers(b, gUnits, slUnits);
    if (sorcery.summoned()) m.of(sorcery.side) += sorcery.multiplierBonus;
    m.of(defendingSide(b)) += defenderAdvantage;
    const NumbersBonus numbers = numbersBonus(numbersRatio(b));
    m.of(numbers.side) += numbers.bonus;
    return m;
}
