/*
 * Handles the current Galanor unit stepping onto a ShadowLords-held hex, with the checks in a
 * fixed order. First it looks up any enemy unit and enemy fortress there, and an enemy ring only
 * where there is no fortress. An unguarded ring falls at once. An open battle on the hex is
 * joined. An empty fortress is taken. A unit with no troops is lost. Otherwise a new battle opens,
 * with this unit attacking and the hex's holdings defending.
 */
#include "rules/galanor_attack.h"

#include "rules/battle_entries.h"
#include "rules/battle_messages.h"
#include "rules/captures.h"
#include "rules/combat_map.h"
#include "rules/current_pieces.h"
#include "rules/piece_lookups.h"
#include "world/game_state.h"

namespace {

// Passed to the lookups so that only places the ShadowLords hold count.
constexpr int heldByShadowLords = 0;

} // namespace

AttackResult galanorAttack(GameState& game, Presentation& show, int x, int y) {
    TGalanor* attacker = currentGalanor(game);
    if (attacker == nullptr) return AttackResult::NoBattle;
    TGalanor& unit = *attacker;
    TGameSetup& setup = game.gameSetup;

    const int enemy = findShadowRizu(game, x, y);
    const int fortress = findFortress(game, x, y, heldByShadowLords);
    int ring = -1;
    // A fortress on the hex hides any rune ring there from this step.
    if (fortress == -1) {
        ring = findRuneRing(game, x, y, heldByShadowLords);
        // With an enemy unit present the ring is not taken; it goes into the new battle as part of
        // the defence.
        if (ring != -1 && enemy == -1) {
            captureRuneRing(game, show, game.runeRings[static_cast<std::size_t>(ring)],
                            Side::Galanor);
        }
    }
    // A ring taken with nothing else on the hex ends the step without a battle.
    if (enemy == -1 && fortress == -1) return AttackResult::NoBattle;

    // Joining comes before the empty-fortress and empty-unit checks, so a unit with no troops can
    // still be committed here.
    if (const int open = findBattle(game, show, x, y); open != -1) {
        commitAttacker(game, game.battles[static_cast<std::size_t>(open)], unit, Side::Galanor);
        return AttackResult::Engaged;
    }

    if (fortress != -1 && enemy == -1) {
        TFortress& place = game.fortresses[static_cast<std::size_t>(fortress)];
        // A garrison with neither warriors nor riders gives the place up without a fight.
        if (place.warriors == 0 && place.riders == 0) {
            captureFortress(game, show, place, Side::Galanor, TakeOverSound::Play);
            return AttackResult::NoBattle;
        }
    }

    // A unit with no troops dies instead of opening a battle.
    if (unit.warriors == 0 && unit.riders == 0) {
        unit.unitDead(show);
        setup.gUnitsLeft -= 1;
        show.showMessage(infoMessage(galanorEliminated(unit.name, unit.tribe)), eliminatedMs);
        return AttackResult::NoBattle;
    }

    TFighting& battle = TFighting::Create(game);
    battle.x = x;
    battle.y = y;
    battle.GLDefender = 0;
    show.playSound(SoundCue::BattleEngaged);
    commitAttacker(game, battle, unit, Side::Galanor);
    commitDefence(
        game, battle, Side::ShadowLords,
        {.x = x, .y = y, .fortress = fortress, .runeRing = ring, .unitsDefend = enemy != -1});
    return AttackResult::Engaged;
}
