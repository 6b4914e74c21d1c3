/*
 * Strengthens the ShadowLords by a difficulty step. forLevel maps the level to a step of 0, 2 or
 * 4. applyHandicap passes each ShadowRizu unit's troops and leader values, and each ShadowLords
 * fortress's garrison, through the adjusters, then sets the turn limit.
 */
#include "rules/handicap.h"

#include "world/game_state.h"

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
    if (level <= beginner) return Handicap(0);
    if (level == advanced) return Handicap(advancedStep);
    return Handicap(expertStep);
}

int Handicap::unitTroops(int count) const {
    // At Advanced, 300 warriors become 300 + 125 × 2 = 550; a troop type the unit has none of
    // stays at 0.
    return count > 0 ? count + troopsPerStep * step_ : count;
}

int Handicap::leaderValue(int value) const {
    if (step_ == 0) return value;
    // Half a step by integer division gives +1 at Advanced and +2 at Expert, capped at 9. So 8 at
    // Expert becomes 9, not 10.
    return std::min(value + step_ / 2, highestLeaderValue);
}

int Handicap::garrison(int count) const {
    // Unlike unitTroops, an empty garrison grows too: 0 becomes 500 at Expert.
    return count + troopsPerStep * step_;
}

int Handicap::turnLimit(int turns) const {
    // The fixed limits replace the value read from the file.
    if (step_ == advancedStep) return 45;
    if (step_ == expertStep) return 40;
    return turns;
}

void applyHandicap(GameState& game) {
    const Handicap handicap = Handicap::forLevel(game.gameSetup.level);
    // Beginner returns here, so the turn limit also stays as read.
    if (handicap.step() == 0) return;
    for (TShadowRizu& unit : game.shadowRizus) {
        unit.warriors = handicap.unitTroops(unit.warriors);
        unit.riders = handicap.unitTroops(unit.riders);
        unit.leadership = handicap.leaderValue(unit.leadership);
        unit.sorcery = handicap.leaderValue(unit.sorcery);
        unit.experience = handicap.leaderValue(unit.experience);
    }
    for (TFortress& fortress : game.fortresses) {
        // Fortresses Galanor holds keep their garrisons.
        if (fortress.galanorOwned != 0) continue;
        fortress.warriors = handicap.garrison(fortress.warriors);
        fortress.riders = handicap.garrison(fortress.riders);
    }
    game.gameSetup.turns = handicap.turnLimit(game.gameSetup.turns);
}
