#include "world/hex_geometry.h"
#include "world/map_tile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

struct HexCase {
    int x, y;
    int column, row;
};

} // namespace

TEST(HexAt, ConvertsMapPixelsToColumnAndRow) {
    const HexCase cases[] = {
        {0, 0, 0, 0},     {56, 0, 1, 0},        {55, 56, 0, 0}, // still inside the first tile
        {-28, 57, 0, 1}, // column 0 of an odd row starts half a tile left
        {28, 57, 1, 1},   {1624, 1596, 29, 28}, {1596, 1539, 29, 27},
        {-56, 0, -1, 0},  // left of the map
        {-28, 0, 0, 0},   // truncation toward zero
        {0, -57, 0, -1},  // above the map: row -1 counts as odd
        {1680, 0, 30, 0}, // right of the map
        {0, 1653, 0, 29}, // below the map
    };
    for (const HexCase& c : cases) {
        const TPoint hex = hexAt(c.x, c.y);
        EXPECT_EQ(hex.x, c.column) << c.x << "," << c.y;
        EXPECT_EQ(hex.y, c.row) << c.x << "," << c.y;
    }
}

TEST(HexAt, TilePositionsRoundTrip) {
    for (int row = 0; row < hexgrid::rows; ++row) {
        for (int column = 0; column < hexgrid::columns; ++column) {
            const TPoint hex = hexAt(hexgrid::tileX(column, row), hexgrid::tileY(row));
            ASSERT_EQ(hex.x, column);
            ASSERT_EQ(hex.y, row);
        }
    }
}

TEST(HexAt, ExtremePositionsDoNotOverflow) {
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX};
    for (int x : extremes) {
        for (int y : extremes) {
            const TPoint hex = hexAt(x, y);
            EXPECT_FALSE(hexgrid::onMap(hex.x, hex.y) && (x > 2000 || y > 2000));
        }
    }
    EXPECT_EQ(hexAt(INT_MAX, 57).x, static_cast<int>((std::int64_t{INT_MAX} + 28) / 56));
}

TEST(TileGrid, PositionsOffTheMapFindNoTile) {
    TileGrid grid;
    const HexCase offMap[] = {{-56, 0, 0, 0},  {1680, 0, 0, 0},          {0, -57, 0, 0},
                              {0, 1653, 0, 0}, {INT_MAX, INT_MAX, 0, 0}, {INT_MIN, 0, 0, 0},
                              {1652, 57, 0, 0}};
    for (const HexCase& c : offMap)
        EXPECT_EQ(grid.findAt(c.x, c.y), nullptr) << c.x << "," << c.y;
    EXPECT_EQ(grid.find(30, 0), nullptr);
    EXPECT_EQ(grid.find(0, 29), nullptr);
    EXPECT_EQ(grid.find(-1, 5), nullptr);

    EXPECT_EQ(grid.findAt(1624, 1596), &grid(29, 28));
    EXPECT_EQ(grid.findAt(-28, 57), &grid(0, 1));
    EXPECT_EQ(grid.find(29, 28), &grid(29, 28));
}

TEST(HexGrid, FixedPlacesOfTheMap) {
    EXPECT_EQ(hexgrid::lastColumnX, 1624);
    EXPECT_EQ(hexgrid::lastRowY, 1596);
    EXPECT_EQ(hexgrid::middleHex.x, 840);
    EXPECT_EQ(hexgrid::middleHex.y, 798);
    EXPECT_TRUE(hexgrid::onMapPosition(hexgrid::lastColumnX, hexgrid::lastRowY));
    EXPECT_FALSE(hexgrid::onMapPosition(hexgrid::lastColumnX + 1, 0));
}

// A step in each direction lands on the neighbour the grid names: on an even
// row the diagonals are columns c and c + 1 of the rows above and below, on
// an odd row columns c - 1 and c.
TEST(HexGrid, EveryStepLandsOnTheNeighbouringTile) {
    struct Step {
        Direction direction;
        int evenColumn, oddColumn, row;
    };
    const Step steps[] = {
        {Direction::Left, -1, -1, 0},    {Direction::Right, 1, 1, 0},
        {Direction::UpLeft, 0, -1, -1},  {Direction::UpRight, 1, 0, -1},
        {Direction::DownLeft, 0, -1, 1}, {Direction::DownRight, 1, 0, 1},
    };
    for (const Step& step : steps) {
        for (const int row : {4, 5}) {
            const int column = 10;
            const TPoint offset = hexgrid::neighbourOffset(step.direction);
            const TPoint hex =
                hexAt(hexgrid::tileX(column, row) + offset.x, hexgrid::tileY(row) + offset.y);
            const int expectedColumn = column + (row % 2 == 0 ? step.evenColumn : step.oddColumn);
            EXPECT_EQ(hex.x, expectedColumn) << static_cast<int>(step.direction) << " row " << row;
            EXPECT_EQ(hex.y, row + step.row) << static_cast<int>(step.direction) << " row " << row;
            EXPECT_EQ(hexgrid::tileX(hex.x, hex.y), hexgrid::tileX(column, row) + offset.x);
        }
    }
    const TPoint none = hexgrid::neighbourOffset(Direction::None);
    EXPECT_EQ(none.x + none.y, 0);
}
