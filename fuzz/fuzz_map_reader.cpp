// Feeds arbitrary bytes to the map reader as the terrain and region files,
// then builds the transitions and describes hexes at positions taken from the
// input, on and off the map.
#include "fuzz_world.h"
#include "ui/tile_drawing.h"
#include "world/map_reader.h"
#include "world/terrain_description.h"
#include "world/transitions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzWorld world("fuzz-map-reader");
    Game& game = world.game();
    QuietPresentation quiet;
    if (size == 0) return 0;

    // The first byte picks the settings; the rest is split into the two files.
    const std::uint8_t settings = data[0];
    game.gameSetup.oldTileSet = settings & 1;
    game.gameSetup.campaignMode = (settings >> 1) & 1;
    game.gameSetup.scenario = (settings >> 2) & 1;
    game.gameSetup.level = 1 + ((settings >> 3) & 3);
    const std::uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    const std::size_t half = restSize / 2;
    world.write("terrain.map", rest, half);
    world.write("region.map", rest + half, restSize - half);

    loadMapFiles(game, "terrain.map", "region.map");
    clearTransitions(game);
    buildTransitions(game, "terrain.map");

    for (std::size_t offset = 0; offset + 8 <= restSize && offset < 64; offset += 8) {
        const int x = fuzzing::intAt(rest, restSize, offset);
        const int y = fuzzing::intAt(rest, restSize, offset + 4);
        describeTerrain(game, quiet, x, y, 1, 0);
        describeTerrain(game, quiet, x, y, 0, 1);
        terrainDescription(game, x, y);
    }
    for (int row = 0; row < hexgrid::rows; ++row) {
        for (int column = 0; column < hexgrid::columns; ++column) {
            const TMap& tile = game.mapTiles(column, row);
            drawTile(game, tile, 0, 70);
            drawTileTransitions(game, tile, 0, 70);
            terrainDescription(game, tile.x, tile.y);
        }
    }
    return 0;
}
