// The hex layout of the map: tiles 56 map pixels apart in a row, rows 57 apart,
// odd rows shifted half a tile to the left. Positions of pieces and tiles are
// map pixels; these helpers turn them into columns and rows and back.
#pragma once

struct TPoint {
    int x = 0;
    int y = 0;
};

namespace hexgrid {

inline constexpr int columns = 30;
inline constexpr int rows = 29;
inline constexpr int tileWidth = 56; // xIconSize
inline constexpr int rowHeight = 57; // yIconSize
inline constexpr int halfWidth = 28; // odd rows are shifted this far left

// Map pixel position of the tile at (column, row).
constexpr int tileX(int column, int row) {
    return row % 2 == 0 ? column * tileWidth : column * tileWidth - halfWidth;
}
constexpr int tileY(int row) {
    return row * rowHeight;
}

constexpr bool onMap(int column, int row) {
    return column >= 0 && column < columns && row >= 0 && row < rows;
}

// Whether a piece at map pixel position (x, y) stands on the map. Records a
// scenario keeps out of play stand off it.
constexpr bool onMapPosition(int x, int y) {
    return x >= -halfWidth && x <= (columns - 1) * tileWidth && y >= 0 &&
           y <= (rows - 1) * rowHeight;
}

} // namespace hexgrid

// Column (x) and row (y) of the tile containing map pixel position (x, y).
// Divisions truncate toward zero and the result is not clamped: a position off
// the map gives a column or row outside the grid, which callers test.
TPoint hexAt(int x, int y);
