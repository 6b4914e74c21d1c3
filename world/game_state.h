// The game in progress as a plain value: the counters and settings of the
// game state record, the two tile grids, the piece lists, the open battles and
// the current-piece indices. It holds no picture, font, sound or device
// handle, so it can be copied, compared, saved and restored as it is; the
// screen resolves pictures from what the pieces and tiles record (kind,
// legion, variant, owner) when it draws them.
#pragma once

#include "rules/battle.h"
#include "rules/fortress.h"
#include "rules/galanor.h"
#include "rules/rune_ring.h"
#include "rules/shadow_rizu.h"
#include "world/game_setup.h"
#include "world/map_tile.h"

#include <vector>

struct GameState {
    TGameSetup gameSetup;

    // The hex map and the overview map, [column][row].
    TileGrid mapTiles;
    TileGrid miniMapTiles;

    // The class-wide piece lists, in creation order. Records are created once
    // and overwritten in place by every later read; none is ever removed.
    std::vector<TGalanor> galanors;
    std::vector<TShadowRizu> shadowRizus;
    std::vector<TFortress> fortresses;
    std::vector<TRuneRing> runeRings;
    // Open battles, from the step that opens one until it is resolved.
    std::vector<TFighting> battles;

    // The pieces the lookups and rule loops last worked on: indices into the
    // lists above (currentBattle into the battle list), -1 for none.
    int currentUnit = -1;
    int currentEnemy = -1;
    int currentFortress = -1;
    int currentRuneRing = -1;
    int currentBattle = -1;

    // Field by field, every piece and tile included.
    friend bool operator==(const GameState&, const GameState&) = default;
};
