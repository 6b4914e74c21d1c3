/*
 * Links map tiles and piece lists to the plain combat values. Tile lookups by position feed the
 * terrain and region values. nearestRuneRing leaves its choice in currentRuneRing for the battle
 * that follows, and findBattle marks the battle it finds as current.
 */
#include "rules/combat_map.h"

#include "rules/combat_values.h"
#include "rules/current_pieces.h"
#include "rules/ring_distance.h"
#include "world/game_state.h"

#include <vector>

int terrainCombatValue(const GameState& game, int px, int py) {
    const TMap* tile = game.mapTiles.findAt(px, py);
    return tile == nullptr ? 0 : terrainCombatValue(tile->terrainType);
}

int regionCombatValue(const GameState& game, const TSLClass& unit, Side side) {
    const TMap* tile = game.mapTiles.findAt(unit.x, unit.y);
    // A unit on no tile is valued with an empty region letter rather than given 0 outright.
    if (tile == nullptr) return regionCombatValue("", side, unit.tribe, game.gameSetup.enemyName);
    return regionCombatValue(tile->regionType, side, unit.tribe, game.gameSetup.enemyName);
}

int regionCombatValue(GameState& game, Side side) {
    const TSLClass* unit = nullptr;
    if (side == Side::Galanor) {
        unit = currentGalanor(game);
    } else {
        unit = currentShadowRizu(game);
    }
    return unit == nullptr ? 0 : regionCombatValue(game, *unit, side);
}

std::optional<NearestRing> nearestRuneRing(GameState& game, int x, int y) {
    std::vector<TPoint> places;
    places.reserve(game.runeRings.size());
    for (const TRuneRing& ring : game.runeRings)
        places.push_back({ring.x, ring.y});
    const NearestPlace nearest = nearestPlace({x, y}, places);
    // A negative index means the list was empty, and currentRuneRing is then left as it was.
    if (nearest.index < 0) return std::nullopt;
    const TRuneRing& ring = game.runeRings[static_cast<std::size_t>(nearest.index)];
    // Kept for the battle's later ring transfer, which indexes runeRings by it.
    game.currentRuneRing = nearest.index;
    return NearestRing{ring.galanorOwned == 1 ? Side::Galanor : Side::ShadowLords,
                       nearest.distance};
}

int findBattle(GameState& game, Presentation& show, int x, int y) {
    for (std::size_t i = 0; i < game.battles.size(); ++i) {
        // The first battle on the hex wins, so any later duplicate on the same hex is never found.
        if (game.battles[i].x != x || game.battles[i].y != y) continue;
        show.playSound(SoundCue::BattleEngaged);
        game.currentBattle = static_cast<int>(i);
        return static_cast<int>(i);
    }
    return -1;
}
