// What a battle reads from the map and the piece lists: the combat value of
// the ground a unit fights on, what its home region is worth to it, the rune
// ring nearest a battle and the open battle on a hex.
#pragma once

#include "rules/battle_outcome.h"
#include "rules/presentation.h"
#include "rules/side.h"

#include <optional>

struct GameState;
struct TSLClass;

// The combat value of the terrain of the hex containing map pixel (px, py);
// 0 off the map.
int terrainCombatValue(const GameState& game, int px, int py);

// What the region under `unit` is worth to it, fighting for `side`.
int regionCombatValue(const GameState& game, const TSLClass& unit, Side side);

// The region value of the side's current piece: `currentUnit` for Galanor,
// `currentEnemy` for the ShadowLords; 0 when that names no unit.
int regionCombatValue(GameState& game, Side side);

// The rune ring nearest map position (x, y), left in `currentRuneRing`, with
// its holder and how many rings away it is. None when the map has no rune
// ring, so the search always ends.
std::optional<NearestRing> nearestRuneRing(GameState& game, int x, int y);

// The first open battle at (x, y): its place in the list, or -1. A battle
// found becomes `currentBattle` and sounds its engagement.
int findBattle(GameState& game, Presentation& show, int x, int y);
