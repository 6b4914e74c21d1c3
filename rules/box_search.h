// The square searches the ShadowLords look around with: a box of r tile
// widths by r row heights around a position, not a hex distance.
#pragma once

#include "world/hex_geometry.h"

#include <optional>

struct GameState;

// Whether `target` lies within `r` hexes of `centre` by the box: at most r
// tile widths left or right and r row heights up or down.
bool withinBox(const GameState& game, TPoint centre, int r, TPoint target);

// The nearest Galanor-held fortress or citadel, visible living Galanor unit
// or Galanor-held rune ring within `r` of `centre`. The box grows one hex at
// a time from 1 to r; within one box the earliest in its list wins. Nothing
// found gives no position, so a target in the map's corner is still seen.
std::optional<TPoint> nearestGalanorFortress(const GameState& game, TPoint centre, int r);
std::optional<TPoint> nearestGalanorUnit(const GameState& game, TPoint centre, int r);
std::optional<TPoint> nearestGalanorRuneRing(const GameState& game, TPoint centre, int r);
