#include "rules/reinforcement_odds.h"

#include "rules/ring_distance.h"

#include <algorithm>

namespace {

constexpr int outright = 75;
constexpr int outerRing = 5;

// The chance a unit `ring` rings away gives, from ring 2 outward.
int band(int ring) {
    return (outerRing + 1 - ring) * 15;
}

// A side's value, or `outright` as soon as one of its units stands within
// one ring.
int sideValue(TPoint unit, std::span<const TPoint> others) {
    int value = 0;
    for (const TPoint other : others) {
        const int ring = ringDistance(unit, other);
        if (ring <= 1) return outright;
        if (ring <= outerRing) value = band(ring);
    }
    return value;
}

} // namespace

int mobilisationChance(TPoint unit, std::span<const TPoint> friends,
                       std::span<const TPoint> enemies) {
    const int friendly = sideValue(unit, friends);
    if (friendly == outright) return outright;
    return std::max(friendly, sideValue(unit, enemies));
}

int leaderBonus(std::string_view name) {
    if (name == "Yarthros") return 20;
    if (name == "Sithrin") return 10;
    if (name == "Khalaz") return 5;
    if (name == "Oberdon") return -20;
    return 0;
}

bool mobilised(int roll, int chance, std::string_view name) {
    return roll <= chance + leaderBonus(name);
}

bool fortressReinforced(int roll, bool citadel) {
    return roll <= (citadel ? 43 : 28);
}
