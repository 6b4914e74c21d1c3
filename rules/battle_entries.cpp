/*
 * Writes one side's share of a battle into its record through entriesOf, whose fields are
 * references into that record. commitAttacker adds an attacking unit; commitDefence sets the rune
 * ring and garrison, then adds the defending stack through commitStack.
 */
#include "rules/battle_entries.h"

#include "rules/combat_map.h"
#include "world/game_state.h"

#include <vector>

SideEntries entriesOf(TFighting& b, Side side) {
    if (side == Side::Galanor) {
        return {b.totalGLWarriors, b.totalGLRiders, b.GLUnits,    b.GLLeadership,
                b.GLSorcery,       b.GLFortress,    b.GLRuneRing, b.GLTerrain,
                b.GLRegion,        b.GLExperience,  b.GLFatigue};
    }
    // The fields must stay in SideEntries' order, since they are bound by position.
    return {b.totalSLWarriors, b.totalSLRiders, b.SLUnits,    b.SLLeadership,
            b.SLSorcery,       b.SLFortress,    b.SLRuneRing, b.SLTerrain,
            b.SLRegion,        b.SLExperience,  b.SLFatigue};
}

void commitAttacker(GameState& game, TFighting& battle, TSLClass& unit, Side side) {
    SideEntries entries = entriesOf(battle, side);
    entries.warriors += unit.warriors;
    entries.riders += unit.riders;
    entries.leadership = static_cast<float>(unit.leadership);
    entries.sorcery = static_cast<float>(unit.sorcery);
    entries.units += 1;
    // Terrain is read at the hex the unit attacked from, not at the contested one.
    entries.terrain = static_cast<float>(terrainCombatValue(game, unit.previousX, unit.previousY));
    entries.region = static_cast<float>(regionCombatValue(game, unit, side));
    entries.experience = static_cast<float>(unit.experience);
    entries.fatigue = static_cast<float>(unit.fatigue);
    unit.fight();
}

namespace {

template <typename Unit>
void commitStack(GameState& game, std::vector<Unit>& units, int& current, TFighting& battle,
                 Side side, const DefendedHex& hex) {
    SideEntries entries = entriesOf(battle, side);
    for (Unit& unit : units) {
        if (unit.x != hex.x || unit.y != hex.y || unit.visible != 1 || unit.alive != 1) continue;
        current = unit.index;
        // Only the unit at level 0 sets leader, sorcery, terrain and region, while each unit
        // overwrites experience, so the last one's experience stays.
        if (unit.z == 0) {
            entries.leadership = static_cast<float>(unit.leadership);
            entries.sorcery = static_cast<float>(unit.sorcery);
            entries.terrain = static_cast<float>(terrainCombatValue(game, hex.x, hex.y));
            entries.region = static_cast<float>(regionCombatValue(game, unit, side));
        }
        entries.units += 1;
        entries.experience = static_cast<float>(unit.experience);
        // fight() runs before the troops are counted, so the counts added are those the unit has
        // after it.
        unit.fight();
        entries.riders += unit.riders;
        entries.warriors += unit.warriors;
    }
}

} // namespace

void commitDefence(GameState& game, TFighting& battle, Side side, const DefendedHex& hex) {
    SideEntries entries = entriesOf(battle, side);
    if (hex.runeRing != -1) entries.runeRing = 1;
    if (hex.fortress != -1) {
        const TFortress& fortress = game.fortresses[static_cast<std::size_t>(hex.fortress)];
        entries.fortress = 1;
        // The garrison replaces the side's troop counts rather than adding to them; the stack's
        // troops are then added on top.
        entries.riders = fortress.riders;
        entries.warriors = fortress.warriors;
    }
    // Without units on the hex only the ring and garrison defend, and no piece becomes current.
    if (!hex.unitsDefend) return;
    if (side == Side::Galanor) {
        commitStack(game, game.galanors, game.currentUnit, battle, side, hex);
    } else {
        commitStack(game, game.shadowRizus, game.currentEnemy, battle, side, hex);
    }
}
