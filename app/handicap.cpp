/*
 * Turns a difficulty level into a step of 0, 2 or 4; each adjustment scales by that step.
 */
#include "app/handicap.h"

#include <algorithm>

namespace {

constexpr int beginner = 1;
constexpr int advanced = 2;
constexpr int advancedStep = 2;
constexpr int expertStep = 4; // Expert is twice as hard as Advanced, not half again
constexpr int troopsPerStep = 125;
constexpr int highestLeaderValue = 9;

} // namespace

Handicap Handicap::forLevel(int level) {
    // Level 0 or less counts as Beginner, and any level above 2 counts as Expert.
    if (level <= beginner) return Handicap(0);
    if (level == advanced) return Handicap(advancedStep);
    return Handicap(expertStep);
}

int Handicap::unitTroops(int count) const {
    // On Advanced, 300 troops become 550; an empty unit stays empty.
    return count > 0 ? count + troopsPerStep * step_ : count;
}

int Handicap::leaderValue(int value) const {
    if (step_ == 0) return value;
    // Adds half the step (1 on Advanced, 2 on Expert), capped at 9.
    return std::min(value + step_ / 2, highestLeaderValue);
}

int Handicap::garrison(int count) const {
    // Unlike unitTroops, this adds troops even to a garrison of 0.
    return count + troopsPerStep * step_;
}

int Handicap::turnLimit(int turns) const {
    // The scenario's own turn count is kept only on Beginner.
    if (step_ == advancedStep) return 45;
    if (step_ == expertStep) return 40;
    return turns;
}
