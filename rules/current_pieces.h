// The pieces the current-piece globals name. The globals are indices that a
// lookup may have left at -1 (nothing found in an empty list) or that a
// damaged save may carry, so every use goes through these checks.
#pragma once

struct GameState;
struct TGalanor;
struct TShadowRizu;

// The Galanor unit `currentUnit` names, or nullptr when it names none.
TGalanor* currentGalanor(GameState& game);
// The ShadowRizu unit `currentEnemy` names, or nullptr when it names none.
TShadowRizu* currentShadowRizu(GameState& game);
