// The fog of war: which tiles the player has explored and which are in sight.
// Marking a tile sets both its `visited` and its `canBeSeen` to 1.
#pragma once

#include <array>

struct GameState;
class TileGrid;

// At the Beginner level the whole map is explored and in sight; at the other
// levels nothing is. Called when a game starts and when the campaign moves on
// to the second scenario. Returns 0.
int revealAllForBeginner(GameState& game);

// Nothing is in sight: clears `canBeSeen` on every tile. Returns 0.
int clearCanBeSeen(GameState& game);

// Marks what the player's side sees now: each Galanor fortress its own tile
// (and its neighbours while it holds troops), each Galanor rune ring its own
// tile, each living Galanor unit every tile within sight + sightAdjust hexes.
// Returns 0.
int computeVisibility(GameState& game);

// Brings what is in sight up to date after pieces moved, appeared or changed
// hands: below the Beginner level, clears `canBeSeen` and marks what the
// player's side sees now; at the Beginner level everything stays in sight.
void refreshVisibility(GameState& game);

// Marks the six tiles around (column, row) and, while range > 0, everything
// the same rule marks from each neighbouring position one range lower: in
// all, every tile within range + 1 hexes. (x, y) is the map pixel position of
// the tile at (column, row). Walks the neighbouring positions breadth first,
// visiting each one once, so the work stays small for any range. Returns 0.
int revealAround(GameState& game, int column, int row, int range, int x, int y);

// The pieces of fog laid over one tile, as offsets from the tile's screen
// position.
enum class FogImage {
    NotVisited,
    Visited,
    Right,
    TopRight,
    BottomRight,
    Left,
    TopLeft,
    BottomLeft
};

struct FogPiece {
    FogImage image;
    int dx;
    int dy;
    friend bool operator==(const FogPiece&, const FogPiece&) = default;
};

struct FogCover {
    std::array<FogPiece, 7> pieces{};
    int count = 0;
};

// What covers the tile at (column, row): a dark hex when it was never
// explored, a veil when it was explored but is out of sight, plus a soft edge
// towards each neighbour that is in sight (column 0 never gets left edges,
// column 29 never right ones). A tile in sight gets nothing.
FogCover fogCover(const TileGrid& tiles, int column, int row);
