// Lookups over the class-wide piece lists. All take map pixel positions and
// walk their list in creation order; the first match wins. A "find" leaves
// every piece it visits in its current-piece global, so after a miss the
// global names the last piece of the list.
#pragma once

#include "rules/presentation.h"

struct GameState;

// Visible living Galanor units at (x, y); with stopAtTwo 1 the count stops at
// 2. Counted units with a negative stack place are put back on top (z 0).
int galanorsAt(GameState& game, int x, int y, int stopAtTwo);
int shadowLordsAt(GameState& game, int x, int y, int stopAtTwo);

// The first living Galanor unit at (x, y) with this stack place, `active` and
// `visible`: its index, or -1. Sets `currentUnit`.
int findGalanor(GameState& game, int x, int y, int z, int active, int visible);
// The first visible living ShadowRizu unit at (x, y). Sets `currentEnemy`.
int findShadowRizu(GameState& game, int x, int y);
// The first fortress or citadel at (x, y) held by `owner` (1 Galanor, 0 the
// ShadowLords). Sets `currentFortress`.
int findFortress(GameState& game, int x, int y, int owner);
// The first rune ring at (x, y) held by `owner`. Sets `currentRuneRing`.
int findRuneRing(GameState& game, int x, int y, int owner);

// A hidden, inactive Galanor unit waiting on top of (x, y) joins the army:
// it is mobilised, what it sees comes into sight, the reinforcement sound
// plays and the player is told. In every case `currentUnit` is left at the
// active visible unit on top of the hex, if there is one. Returns 0.
int mobiliseAt(GameState& game, Presentation& show, int x, int y);
