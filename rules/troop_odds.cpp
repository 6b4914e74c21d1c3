#include "rules/troop_odds.h"

#include "rules/combat_map.h"
#include "rules/current_pieces.h"
#include "rules/movement.h"
#include "rules/piece_lookups.h"
#include "world/game_model.h"

#include <cstdlib>

namespace {

// In the open a rider is worth one and a half warriors and only half the
// attacker's riders count; against walls riders count as warriors and the
// attacker's count for more when the nearest rune ring lends no help to the
// defence.
constexpr TroopWeights openField{1.5f, 0.5f};
constexpr TroopWeights againstShadowRing{1.0f, 0.66f};
constexpr TroopWeights againstGalanorRing{1.0f, 0.85f};

// How far, in boxes of hexes, support is looked for.
constexpr int supportRange = 6;
// A supporting unit in hunt mode counts only if it arrives within two steps.
constexpr int huntStepLimit = 3;
// The mark of a unit already counted as support.
constexpr int countedAsSupport = -1;

struct Troops {
    float warriors = 0.0f;
    float riders = 0.0f;
};

// The Galanor troops defending the hex `attacker` stands on, without any
// garrison. One unit or none: the defender the attack found, when it is still
// there; a garrisoned fortress with no unit has no defender but its garrison.
// Several: the first that many visible living units on the hex.
Troops defendingUnits(GameState& game, const TShadowRizu& attacker) {
    const int onHex = galanorsAt(game, attacker.x, attacker.y, 0);
    Troops troops;
    if (onHex <= 1) {
        const TGalanor* defender = currentGalanor(game);
        if (defender != nullptr && defender->alive == 1 && defender->x == attacker.x &&
            defender->y == attacker.y) {
            troops.warriors = static_cast<float>(defender->warriors);
            troops.riders = static_cast<float>(defender->riders);
        }
        return troops;
    }
    int counted = 0;
    for (const TGalanor& unit : game.galanors) {
        if (counted == onHex) break;
        if (unit.visible != 1 || unit.alive != 1 || unit.x != attacker.x || unit.y != attacker.y)
            continue;
        troops.warriors += static_cast<float>(unit.warriors);
        troops.riders += static_cast<float>(unit.riders);
        ++counted;
    }
    return troops;
}

bool attackerStrongEnough(GameState& game, const TShadowRizu& attacker, Troops defence,
                          TroopWeights weights) {
    return strongEnough(static_cast<float>(attacker.warriors), static_cast<float>(attacker.riders),
                        weights, defence.warriors, defence.riders) ||
           gatherSupport(game, defence.warriors, defence.riders, weights);
}

} // namespace

bool strongEnough(float aW, float aR, TroopWeights weights, float bW, float bR) {
    return aW + aR * weights.riderWeight * weights.attackerRiderFactor >=
           bW + bR * weights.riderWeight;
}

bool canReach(const GameState& game, const TShadowRizu& pricedBy, int moves, TPoint from, TPoint to,
              HuntLimit limit) {
    TPoint at = from;
    int steps = 0;
    while ((at.x != to.x || at.y != to.y) && moves > 0) {
        const TPoint offset = hexgrid::neighbourOffset(stepDirection(at.x, at.y, to.x, to.y));
        const TPoint next{at.x + offset.x, at.y + offset.y};
        const int cost = terrainMoveCost(game.mapTiles, pricedBy, next.x, next.y);
        if (cost > 0 && cost <= moves) {
            at = next;
            moves -= cost;
        } else {
            moves = 0;
        }
        ++steps;
        if (steps == huntStepLimit && limit == HuntLimit::TwoSteps) return false;
    }
    return at.x == to.x && at.y == to.y;
}

bool gatherSupport(GameState& game, float bW, float bR, TroopWeights weights) {
    const TShadowRizu* deciding = currentShadowRizu(game);
    if (deciding == nullptr) return false;
    const TShadowRizu& u = *deciding;
    Troops strength{static_cast<float>(u.warriors), static_cast<float>(u.riders)};
    const TGameSetup& setup = game.gameSetup;
    for (int box = 0; box <= supportRange; ++box) {
        const int d = box * setup.xIconSize;
        const int e = box * setup.yIconSize;
        for (TShadowRizu& v : game.shadowRizus) {
            if (v.alive != 1 || v.visible != 1 || v.fatigue == countedAsSupport ||
                v.index == u.index || std::abs(v.x - u.x) > d || std::abs(v.y - u.y) > e ||
                v.moves < box || v.moves <= 0)
                continue;
            const HuntLimit limit =
                v.objective3Complete == 1 ? HuntLimit::TwoSteps : HuntLimit::WholeAllowance;
            if (!canReach(game, u, v.moves, {v.x, v.y}, {u.x, u.y}, limit)) continue;
            strength.riders += static_cast<float>(v.riders);
            strength.warriors += static_cast<float>(v.warriors);
            v.fatigue = countedAsSupport;
            if (strongEnough(strength.warriors, strength.riders, weights, bW, bR)) return true;
        }
    }
    return false;
}

bool decideAttack(GameModel& game, int fortress) {
    const TShadowRizu* deciding = currentShadowRizu(game);
    if (deciding == nullptr) return false;
    const TShadowRizu& attacker = *deciding;
    Troops defence = defendingUnits(game, attacker);
    if (fortress == -1) return attackerStrongEnough(game, attacker, defence, openField);

    const TFortress* walls = fortress >= 0 && fortress < static_cast<int>(game.fortresses.size())
                                 ? &game.fortresses[static_cast<std::size_t>(fortress)]
                                 : nullptr;
    if (walls == nullptr) return false;
    defence.warriors += static_cast<float>(walls->warriors);
    defence.riders += static_cast<float>(walls->riders);
    const std::optional<NearestRing> ring = nearestRuneRing(game, attacker.x, attacker.y);
    if (!ring) return false;
    const TroopWeights weights =
        ring->owner == Side::ShadowLords ? againstShadowRing : againstGalanorRing;
    return attackerStrongEnough(game, attacker, defence, weights);
}

bool TroopOddsDecision::decideAttack(GameModel& game, int fortress) {
    return ::decideAttack(game, fortress);
}
