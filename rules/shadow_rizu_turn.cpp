#include "rules/shadow_rizu_turn.h"

#include "rules/box_search.h"
#include "rules/current_pieces.h"
#include "rules/movement.h"
#include "rules/shadow_rizu_attack.h"
#include "rules/stacking.h"
#include "world/game_model.h"

#include <optional>

namespace {

// The unit moved without first showing the player where it started.
constexpr const char* unannouncedUnitName = "ShadowRizuL";

constexpr int startGlideStepMs = 75;
constexpr int startPauseMs = 150;
constexpr int unitGlideStepMs = 100;
constexpr int stepPauseMs = 350;
// Within this many hexes of its objective a unit no longer turns aside.
constexpr int objectiveNearRange = 4;

constexpr int stackMakeRoom = 0;
constexpr int stackCloseGap = 1;

bool isLeader(const TShadowRizu& unit) {
    return unit.name == shadowLeaderName;
}

bool standsOn(const TShadowRizu& unit, TPoint place) {
    return unit.x == place.x && unit.y == place.y;
}

// A unit that starts where its last objective is guards its home and never
// leaves it to chase an enemy.
bool isHomeGuard(const TShadowRizu& unit) {
    return unit.initialX == unit.objective3X && unit.initialY == unit.objective3Y;
}

// The unit's points are spent: it rests on top of its hex.
UnitTurn endUnitTurn(GameState& game, TShadowRizu& unit) {
    unit.moves = 0;
    shiftShadowRizuStack(game, unit.x, unit.y, unit.index, stackMakeRoom);
    return UnitTurn::Over;
}

// A step that ends on the objective the unit marches on without a battle
// completes it and ends the unit's march for the turn. A unit still marching
// on its first objective that ends a step on its third (its home) completes
// that one instead and goes hunting.
void completeObjective(TShadowRizu& unit, AttackResult attack) {
    if (attack != AttackResult::NoBattle) return;
    const TPoint first{unit.objective1X, unit.objective1Y};
    const TPoint second{unit.objective2X, unit.objective2Y};
    const TPoint third{unit.objective3X, unit.objective3Y};
    const bool goalIsFirst = unit.objective1Complete == 0;
    const bool goalIsSecond = !goalIsFirst && unit.objective2Complete == 0;
    if (goalIsFirst && standsOn(unit, first)) {
        unit.objective1Complete = 1;
        unit.moves = 0;
    } else if (goalIsSecond && standsOn(unit, second)) {
        unit.objective2Complete = 1;
        unit.moves = 0;
    } else if (!goalIsSecond && standsOn(unit, third)) {
        unit.objective3Complete = 1;
        unit.moves = 0;
    }
}

// A Galanor place or army close enough to turn aside for: fortresses first,
// then armies, then rune rings, which are looked for one hex less far.
std::optional<TPoint> targetNearby(const GameState& game, TPoint at) {
    const int level = game.gameSetup.level;
    if (auto fortress = nearestGalanorFortress(game, at, level + 1)) return fortress;
    if (auto unit = nearestGalanorUnit(game, at, level + 1)) return unit;
    return nearestGalanorRuneRing(game, at, level);
}

// Hunt mode: the objectives are done; the unit chases the nearest Galanor
// army, or goes home when there is none. Returns whether it took a step.
bool huntStep(GameModel& game, Presentation& show, TShadowRizu& unit) {
    const TPoint at{unit.x, unit.y};
    const TPoint home{unit.objective3X, unit.objective3Y};
    const std::optional<TPoint> prey = nearestGalanorUnit(game, at, game.gameSetup.level + 1);
    if (prey) {
        if (isHomeGuard(unit) || isLeader(unit)) return false;
        stepToward(game, show, unit, *prey);
        return true;
    }
    if (standsOn(unit, home)) return false;
    stepToward(game, show, unit, home);
    return true;
}

} // namespace

TPoint currentObjective(const TShadowRizu& unit) {
    if (unit.objective1Complete == 0) return {unit.objective1X, unit.objective1Y};
    if (unit.objective2Complete == 0) return {unit.objective2X, unit.objective2Y};
    return {unit.objective3X, unit.objective3Y};
}

StepTaken stepToward(GameModel& game, Presentation& show, TShadowRizu& unit, TPoint target) {
    const Direction direction = stepDirection(unit.x, unit.y, target.x, target.y);
    StepTaken taken = StepTaken::NoDirection;
    if (direction != Direction::None) {
        const int cost = stepCost(game, unit, direction);
        // A cost of nothing or less would let a unit step for ever.
        if (cost > 0 && cost <= unit.moves) {
            unit.moves -= cost;
            moveInDirection(unit, game.gameSetup, direction);
            show.glideCursorTo({unit.x, unit.y}, {.frames = GlideFrames::None});
            taken = StepTaken::Moved;
        } else {
            unit.moves = 0;
            taken = StepTaken::Blocked;
        }
    }
    show.drawFrame({});
    if (taken != StepTaken::Blocked) {
        show.playSound(SoundCue::ShadowRizuMovement);
        show.wait(stepPauseMs);
    }
    return taken;
}

UnitTurn shadowRizuStep(GameModel& game, Presentation& show, AttackDecision& decision) {
    TShadowRizu* current = currentShadowRizu(game);
    if (current == nullptr) return UnitTurn::Over;
    // The step creates battles, never units, so the reference stays good.
    TShadowRizu& unit = *current;
    const TPoint before{unit.x, unit.y};
    const int movesBefore = unit.moves;

    if (unit.objective3Complete == 1) {
        if (!huntStep(game, show, unit)) return endUnitTurn(game, unit);
        shadowRizuAttack(game, show, decision, unit.x, unit.y);
    } else {
        const TPoint goal = currentObjective(unit);
        const TPoint at{unit.x, unit.y};
        std::optional<TPoint> target;
        if (!isLeader(unit) && !withinBox(game, at, objectiveNearRange, goal))
            target = targetNearby(game, at);
        stepToward(game, show, unit, target.value_or(goal));
        completeObjective(unit, shadowRizuAttack(game, show, decision, unit.x, unit.y));
    }
    // The attack's lookups move `currentEnemy`; the march goes on with this unit.
    game.currentEnemy = unit.index;
    const bool changedNothing =
        unit.x == before.x && unit.y == before.y && unit.moves == movesBefore;
    if (unit.moves <= 0 || changedNothing) return endUnitTurn(game, unit);
    return UnitTurn::GoesOn;
}

void shadowRizuTurn(GameModel& game, Presentation& show, AttackDecision& decision) {
    const int count = static_cast<int>(game.shadowRizus.size());
    for (int index = 0; index < count; ++index) {
        TShadowRizu& unit = game.shadowRizus[static_cast<std::size_t>(index)];
        if (unit.alive != 1 || unit.visible != 1) continue;
        game.currentEnemy = index;
        if (unit.name != unannouncedUnitName) {
            show.glideCursorTo({unit.initialX, unit.initialY}, {.stepDelayMs = startGlideStepMs});
            show.wait(startPauseMs);
        }
        unit.z = 0;
        shiftShadowRizuStack(game, unit.x, unit.y, unit.index, stackCloseGap);
        show.glideCursorTo({unit.x, unit.y}, {.stepDelayMs = unitGlideStepMs});
        unit.checkForWarriors(game.gameSetup.level);
        while (shadowRizuStep(game, show, decision) == UnitTurn::GoesOn) {
        }
    }
}
