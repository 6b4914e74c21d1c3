// How the ShadowLords weigh an attack: troop counts only, the attacker's
// warriors and weighted riders against the defenders', with other ShadowRizu
// units counted in when they could reach the hex this turn.
#pragma once

#include "rules/attack_decision.h"
#include "world/hex_geometry.h"

struct GameModel;
struct GameState;
struct TShadowRizu;

// The weight of a rider against a warrior and the share of the attacker's
// riders that count.
struct TroopWeights {
    float riderWeight = 1.0f;
    float attackerRiderFactor = 1.0f;
};

// aW + aR * weight * factor >= bW + bR * weight.
bool strongEnough(float aW, float aR, TroopWeights weights, float bW, float bR);

// Whether the walk of a unit in hunt mode may run on for its whole allowance
// or ends after two steps.
enum class HuntLimit { WholeAllowance, TwoSteps };

// A dry run of the greedy walk from `from` to `to` with `moves` points,
// priced by `pricedBy`'s own terrain costs. A step that cannot be paid ends
// the walk, and so does one that costs nothing, so every walk ends.
bool canReach(const GameState& game, const TShadowRizu& pricedBy, int moves, TPoint from, TPoint to,
              HuntLimit limit);

// Counts other ShadowRizu units, nearest box first (up to six hexes), into
// the strength of `currentEnemy` until it is strong enough against (bW, bR).
// Every unit counted is marked (fatigue -1) and is not counted again until
// the ShadowLords' refresh; the supporters themselves do not move.
bool gatherSupport(GameState& game, float bW, float bR, TroopWeights weights);

// Whether `currentEnemy`, standing on the hex it stepped onto, attacks it;
// `fortress` is the Galanor fortress there, or -1.
bool decideAttack(GameModel& game, int fortress);

// The judgement the ShadowLords use in play.
class TroopOddsDecision final : public AttackDecision {
  public:
    bool decideAttack(GameModel& game, int fortress) override;
};
