#include "world/map_reader.h"

#include "world/game_model.h"

#include <memory>
#include <string>

namespace {

// Letter `column` of a map line, or "" past its end.
std::string letterAt(const std::string& line, int column) {
    const auto at = static_cast<std::size_t>(column);
    return at < line.size() ? line.substr(at, 1) : std::string();
}

void placeTiles(const GameModel& game, TMap& tile, TMap& overviewTile, int column, int row) {
    tile = TMap::Create();
    overviewTile = TMap::Create();
    tile.indexX = overviewTile.indexX = column;
    tile.indexY = overviewTile.indexY = row;
    tile.x = hexgrid::tileX(column, row);
    tile.y = hexgrid::tileY(row);
    // The overview sits right of the screen centre, 4 x 3 pixels per tile.
    const int overviewLeft = game.gameSetup.xRes / 2 + 65;
    overviewTile.x = column * 4 - (row % 2 == 0 ? 0 : 2) + overviewLeft;
    overviewTile.y = row * 2 + 5;
}

} // namespace

int loadMapFiles(GameModel& game, std::string_view terrainFileName,
                 std::string_view regionFileName) {
    media::FileSystem& files = game.files;
    if (files.type(terrainFileName) != media::FileType::File ||
        files.type(regionFileName) != media::FileType::File) {
        return 0;
    }
    std::unique_ptr<media::Stream> terrainFile = files.open(terrainFileName, true, false);
    std::unique_ptr<media::Stream> regionFile = files.open(regionFileName, true, false);
    if (!terrainFile || !regionFile) return 0;

    // A new campaign lays the tiles out afresh; so does the first read of the
    // run, whatever the settings say, since until then no tile has a place.
    const TGameSetup& setup = game.gameSetup;
    const bool freshTiles =
        (setup.scenario == 0 && setup.campaignMode == 1) || !game.mapTiles.placed;

    for (int row = 0; row < hexgrid::rows; ++row) {
        const std::string terrainLine = terrainFile->readLine();
        const std::string regionLine = regionFile->readLine();
        for (int column = 0; column < hexgrid::columns; ++column) {
            TMap& tile = game.mapTiles(column, row);
            TMap& overviewTile = game.miniMapTiles(column, row);
            if (freshTiles) placeTiles(game, tile, overviewTile, column, row);
            applyTerrain(game, tile, overviewTile, letterAt(terrainLine, column));
            tile.regionType = overviewTile.regionType = letterAt(regionLine, column);
        }
    }
    game.mapTiles.placed = game.miniMapTiles.placed = true;
    return 0;
}
