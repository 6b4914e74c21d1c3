// The hex layout of the map, the one description of it: tiles 56 map pixels
// apart in a row, rows 57 apart, odd rows shifted half a tile to the left.
// Positions of pieces and tiles are map pixels; these helpers turn them into
// columns and rows and back, and step from a hex to its neighbours.
#pragma once

struct TPoint {
    int x = 0;
    int y = 0;
};

// The six ways to step from a hex.
enum class Direction { None, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

namespace hexgrid {

inline constexpr int columns = 30;
inline constexpr int rows = 29;
inline constexpr int tileWidth = 56;         // xIconSize
inline constexpr int rowHeight = 57;         // yIconSize
inline constexpr int halfWidth = 28;         // odd rows are shifted this far left
inline constexpr int tilePictureHeight = 75; // taller than a row: rows overlap by 18

// Map pixel position of the tile at (column, row).
constexpr int tileX(int column, int row) {
    return row % 2 == 0 ? column * tileWidth : column * tileWidth - halfWidth;
}
constexpr int tileY(int row) {
    return row * rowHeight;
}

// Map x of the last column of an even row (xSize) and map y of the last row
// (ySize): the far edges a piece may stand on.
inline constexpr int lastColumnX = tileX(columns - 1, 0);
inline constexpr int lastRowY = tileY(rows - 1);

// The middle hex (column 15, row 14), where the cursor rests between phases.
inline constexpr TPoint middleHex = {tileX(15, 14), tileY(14)};

constexpr bool onMap(int column, int row) {
    return column >= 0 && column < columns && row >= 0 && row < rows;
}

// Whether a piece at map pixel position (x, y) stands on the map. Records a
// scenario keeps out of play stand off it.
constexpr bool onMapPosition(int x, int y) {
    return x >= -halfWidth && x <= lastColumnX && y >= 0 && y <= lastRowY;
}

// The map pixel offset from a hex to its neighbour in `direction`.
constexpr TPoint neighbourOffset(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return {-tileWidth, 0};
    case Direction::Right:
        return {tileWidth, 0};
    case Direction::UpLeft:
        return {-halfWidth, -rowHeight};
    case Direction::UpRight:
        return {halfWidth, -rowHeight};
    case Direction::DownLeft:
        return {-halfWidth, rowHeight};
    case Direction::DownRight:
        return {halfWidth, rowHeight};
    case Direction::None:
        break;
    }
    return {0, 0};
}

// Every direction a step can take, in the order the walks try them.
inline constexpr Direction directions[] = {Direction::Left,     Direction::Right,
                                           Direction::UpLeft,   Direction::UpRight,
                                           Direction::DownLeft, Direction::DownRight};

} // namespace hexgrid

// Column (x) and row (y) of the tile containing map pixel position (x, y).
// Divisions truncate toward zero and the result is not clamped: a position off
// the map gives a column or row outside the grid, which callers test.
TPoint hexAt(int x, int y);
