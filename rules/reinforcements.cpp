#include "rules/reinforcements.h"

#include "rules/mobilisation_notice.h"
#include "rules/reinforcement_odds.h"
#include "world/game_model.h"
#include "world/visibility.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int unitNoticeMs = 2500;
constexpr int fortressNoticeMs = 2000;

int percentRoll(GameModel& game) {
    return game.random.range(1, 100);
}

// The Galanor units that make a dormant unit's mobilisation likelier: those
// on the map other than itself, not themselves mobilised this turn.
std::vector<TPoint> friendsAround(const GameModel& game, int dormantIndex) {
    std::vector<TPoint> places;
    for (const TGalanor& unit : game.galanors) {
        if (unit.visible == 1 && unit.alive == 1 && unit.mobilisedThisTurn == 0 &&
            unit.index != dormantIndex) {
            places.push_back({unit.x, unit.y});
        }
    }
    return places;
}

std::vector<TPoint> enemiesOnTheMap(const GameModel& game) {
    std::vector<TPoint> places;
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (unit.visible == 1 && unit.alive == 1) places.push_back({unit.x, unit.y});
    }
    return places;
}

// The cursor glides to `place` with the notice up, `join` brings the troops
// in, and the notice stays while the reinforcement sound plays.
template <typename Join>
void announce(Presentation& show, TPoint place, const MobilisationNotice& notice, Join join) {
    show.approachMobilisation(place, notice);
    join();
    show.playSound(SoundCue::Reinforcements);
    show.showMobilisation(notice);
}

void mobiliseDormantUnits(GameModel& game, Presentation& show) {
    for (TGalanor& unit : game.galanors) {
        if (unit.alive != 1 || unit.visible == 1) continue;
        // Recounted for every unit: one raised this turn no longer helps.
        const int chance = mobilisationChance({unit.x, unit.y}, friendsAround(game, unit.index),
                                              enemiesOnTheMap(game));
        if (!mobilised(percentRoll(game), chance, unit.name)) continue;
        MobilisationNotice notice =
            mobilisationNotice(unit.name, unit.tribe, unit.warriors, unit.riders);
        notice.ms = unitNoticeMs;
        notice.markCursorHex = true;
        announce(show, {unit.x, unit.y}, notice, [&] {
            unit.mobiliseUnit();
            refreshVisibility(game);
        });
    }
}

// A fortress sends for troops only while its leader is in the field, and
// not in the turn the leader was raised.
bool leaderInTheField(const GameModel& game, const TFortress& fortress) {
    return std::any_of(game.galanors.begin(), game.galanors.end(), [&](const TGalanor& unit) {
        return unit.name == fortress.name && unit.mobilised == 1 && unit.mobilisedThisTurn == 0;
    });
}

void reinforceFortresses(GameModel& game, Presentation& show) {
    for (TFortress& fortress : game.fortresses) {
        if (fortress.galanorOwned != 1 || !leaderInTheField(game, fortress)) continue;
        if (!fortressReinforced(percentRoll(game), fortress.citadel == 1)) continue;
        fortress.warriors += fortress.warriorReinforcements;
        fortress.riders += fortress.RiderReinforcements;
        MobilisationNotice notice = reinforcedNotice(fortress.name, fortress.warriorReinforcements,
                                                     fortress.RiderReinforcements);
        notice.ms = fortressNoticeMs;
        notice.markCursorHex = true;
        announce(show, {fortress.x, fortress.y}, notice, [] {});
    }
}

} // namespace

void mobiliseReinforcements(GameModel& game, Presentation& show) {
    mobiliseDormantUnits(game, show);
    reinforceFortresses(game, show);
}
