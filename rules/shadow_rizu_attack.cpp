/*
 * Resolves a ShadowRizu attack on hex (x, y). It looks for a Galanor defender (a shown top unit
 * first, then a hidden one) and a Galanor fortress, or a rune ring when there is no fortress. It
 * then joins a battle already open there, takes an empty place outright, or weighs up the attack,
 * and either pulls back or opens a new battle. The lookups also move the current-piece globals.
 */
#include "rules/shadow_rizu_attack.h"

#include "rules/attack_decision.h"
#include "rules/battle_entries.h"
#include "rules/battle_messages.h"
#include "rules/captures.h"
#include "rules/combat_map.h"
#include "rules/current_pieces.h"
#include "rules/piece_lookups.h"
#include "world/game_model.h"

namespace {

constexpr int heldByGalanor = 1;
constexpr int topOfStack = 0;
constexpr int notPickedUp = 0;
constexpr int shown = 1;
constexpr int hidden = 0;

// The product of a roll of 1 to 100 and the difficulty level at or under
// which the unit attacks without weighing it up.
constexpr int headlongAttackLimit = 100;

bool attacksHeadlong(GameModel& game) {
    return game.random.range(1, 100) * game.gameSetup.level <= headlongAttackLimit;
}

} // namespace

AttackResult shadowRizuAttack(GameModel& game, Presentation& show, AttackDecision& decision, int x,
                              int y) {
    TShadowRizu* attacker = currentShadowRizu(game);
    if (attacker == nullptr) return AttackResult::NoBattle;
    TShadowRizu& unit = *attacker;

    int defender = findGalanor(game, x, y, topOfStack, notPickedUp, shown);
    bool defenderHidden = false;
    if (defender == -1) {
        // A hidden defender counts for the battle but is mobilised only if the attack goes ahead.
        defender = findGalanor(game, x, y, topOfStack, notPickedUp, hidden);
        defenderHidden = defender != -1;
    }
    const int fortress = findFortress(game, x, y, heldByGalanor);
    int ring = -1;
    if (fortress == -1) {
        ring = findRuneRing(game, x, y, heldByGalanor);
        // A rune ring is looked at only when there is no fortress. It is taken at once when no
        // unit defends it.
        if (ring != -1 && defender == -1) {
            captureRuneRing(game, show, game.runeRings[static_cast<std::size_t>(ring)],
                            Side::ShadowLords);
        }
    }
    // A lone rune ring has already been captured by this point, so nothing more happens.
    if (defender == -1 && fortress == -1) return AttackResult::NoBattle;

    // An open battle on the hex takes the attacker in before any empty-fortress capture or attack
    // decision.
    if (const int open = findBattle(game, show, x, y); open != -1) {
        commitAttacker(game, game.battles[static_cast<std::size_t>(open)], unit, Side::ShadowLords);
        return AttackResult::Engaged;
    }

    if (fortress != -1 && defender == -1) {
        TFortress& place = game.fortresses[static_cast<std::size_t>(fortress)];
        // A Galanor fortress with no troops and no defending unit is taken without a battle.
        if (place.warriors == 0 && place.riders == 0) {
            captureFortress(game, show, place, Side::ShadowLords, TakeOverSound::Play);
            return AttackResult::NoBattle;
        }
    }

    // A refused attack sends the unit back to the hex it came from with no moves left, ending its
    // movement.
    if (!attacksHeadlong(game) && !decision.decideAttack(game, fortress)) {
        unit.x = unit.previousX;
        unit.y = unit.previousY;
        unit.moves = 0;
        return AttackResult::NoBattle;
    }

    // The hidden unit is raised before the battle is created, so it is among the defenders.
    if (defenderHidden) mobiliseAt(game, show, x, y);

    TFighting& battle = TFighting::Create(game);
    battle.x = x;
    battle.y = y;
    battle.GLDefender = 1;
    show.playSound(SoundCue::BattleEngaged);
    commitAttacker(game, battle, unit, Side::ShadowLords);
    // `fortress` and `ring` stay -1 when there is none; `unitsDefend` is true only when a defender
    // was found.
    commitDefence(
        game, battle, Side::Galanor,
        {.x = x, .y = y, .fortress = fortress, .runeRing = ring, .unitsDefend = defender != -1});
    return AttackResult::Engaged;
}
