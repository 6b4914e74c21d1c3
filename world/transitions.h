// Transition overlays: small pictures on a tile's right, top-right and
// bottom-right edges that blend it into a neighbour of different terrain.
#pragma once

#include <string_view>

struct Game;

// Gives every tile of the main map the overlays its neighbours call for,
// from the terrain letters already on the tiles. Nothing happens when
// `terrainFileName` does not exist. Returns 0.
int buildTransitions(Game& game, std::string_view terrainFileName);

// Loads the overlay for `own` next to `other` into one edge ("r", "tr" or
// "br") of the tile at (column, row). The "Old" tile set shows none. Returns 0.
int setTransition(Game& game, std::string_view edge, std::string_view own, std::string_view other,
                  int column, int row);

// Drops every overlay of the main map. Returns 0.
int clearTransitions(Game& game);
