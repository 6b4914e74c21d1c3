// The bot's map reading: the cheapest walks of one unit over the hex map,
// priced by that unit's own terrain costs, around the hexes the enemy holds.
#pragma once

#include "world/hex_geometry.h"

#include <array>
#include <vector>

struct GameState;
struct TSLClass;

// Whether the ShadowLords hold the hex at map position (x, y): one of their
// living units stands there, or a fortress of theirs.
bool enemyHolds(const GameState& game, TPoint hex);

// Every hex's cheapest cost from where the unit stands, and the step that
// reaches it. A walk may end on an enemy-held hex (that step is an attack)
// but never passes through one.
class WalkMap {
  public:
    WalkMap(const GameState& game, const TSLClass& unit);

    // What reaching `hex` costs; `unreachable` when no walk gets there.
    int costTo(TPoint hex) const;
    // The steps from the unit's hex to `hex`, first step first; empty when
    // unreachable or already there.
    std::vector<Direction> stepsTo(TPoint hex) const;

    static constexpr int unreachable = 1 << 20;

  private:
    static constexpr int cells = hexgrid::columns * hexgrid::rows;
    std::array<int, cells> cost_{};
    std::array<Direction, cells> lastStep_{};
};
