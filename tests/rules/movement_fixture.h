// A headless game on a map of plains, with helpers to change single tiles
// and to place pieces on tiles, for the movement, stacking and glide tests.
#pragma once

#include "tests/world/world_fixture.h"
#include "world/map_reader.h"

#include <string>
#include <vector>

namespace movement_testing {

struct MapTest : world_testing::WorldTest {
    std::vector<std::string> terrain = world_testing::uniformRows('g');

    void SetUp() override { readMap(); }

    // Reads `terrain` as the scenario's map.
    void readMap() {
        dir.write("terrain.map", world_testing::lines(terrain));
        dir.write("region.map", world_testing::lines(world_testing::uniformRows('i')));
        loadMapFiles(game, "terrain.map", "region.map");
    }

    void setTerrain(int column, int row, char letter) {
        terrain[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = letter;
        readMap();
    }

    template <typename Piece> static Piece& placeOn(Piece& piece, int column, int row) {
        piece.x = hexgrid::tileX(column, row);
        piece.y = hexgrid::tileY(row);
        return piece;
    }

    // A living Galanor unit on the map at (x, y).
    TGalanor& galanorAt(int x, int y, int z = 0) {
        TGalanor& unit = TGalanor::Create(game);
        unit.x = x;
        unit.y = y;
        unit.z = z;
        unit.alive = unit.visible = 1;
        unit.name = "Leader" + std::to_string(unit.index);
        unit.tribe = "Imryth";
        return unit;
    }

    TShadowRizu& shadowRizuAt(int x, int y, int z = 0) {
        TShadowRizu& unit = TShadowRizu::Create(game);
        unit.x = x;
        unit.y = y;
        unit.z = z;
        unit.alive = unit.visible = 1;
        return unit;
    }
};

} // namespace movement_testing
