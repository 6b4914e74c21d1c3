// Transition overlays: small pictures on a tile's right, top-right and
// bottom-right edges that blend it into a neighbour of different terrain.
#pragma once

#include <string_view>

struct GameModel;

// Gives every tile of the main map the overlays its neighbours call for,
// from the terrain letters already on the tiles. Nothing happens when
// `terrainFileName` does not exist. Returns 0.
int buildTransitions(GameModel& game, std::string_view terrainFileName);

// Gives one edge ("r", "tr" or "br") of the tile at (column, row) the strip
// for `own` next to `other`, drawing one of its two variants. The "Old" tile
// set shows none, nor does a pair without a strip. Returns 0.
int setTransition(GameModel& game, std::string_view edge, std::string_view own,
                  std::string_view other, int column, int row);

// Whether a strip blends ground `own` into neighbouring ground `other` (both
// folded letters).
bool blendStripExists(std::string_view own, std::string_view other);

// Drops every overlay of the main map. Returns 0.
int clearTransitions(GameModel& game);
