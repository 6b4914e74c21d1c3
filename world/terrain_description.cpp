/*
 * Turns a map position into what the player reads about its hex, or into the terrain or region
 * value of that hex. describeTerrain either returns a value looked up from the tile's terrain and
 * region types, or hands the two lines from terrainDescription to the HUD.
 */
#include "world/terrain_description.h"

#include "world/game_state.h"

namespace {

constexpr const char* unknownTerrain = "Terrain: Unknown!";

// The line under the terrain name: " in " + region, pushed right by `spaces`.
std::string regionLine(int spaces, const std::string& regionName) {
    // A negative count from the callers' arithmetic gives no padding rather than a bad length.
    return std::string(spaces > 0 ? static_cast<std::size_t>(spaces) : 0, ' ') + " in " +
           regionName;
}

// Takes the first fortress at exactly (x, y); with none the name is empty and the line ends in "
// of ".
std::string fortressNameAt(const GameState& game, int x, int y) {
    for (const TFortress& fortress : game.fortresses) {
        if (fortress.x == x && fortress.y == y) return fortress.name;
    }
    return "";
}

} // namespace

int describeTerrain(GameState& game, Presentation& show, int x, int y, int wantTerrainValue,
                    int wantRegionValue) {
    const TMap* tile = game.mapTiles.findAt(x, y);
    // The terrain flag is checked first, so with both flags set the terrain value is returned; off
    // the map either value is 0.
    if (wantTerrainValue == 1) {
        const TerrainKind* terrain = tile ? findTerrain(tile->terrainType) : nullptr;
        return terrain ? terrain->value : 0;
    }
    if (wantRegionValue == 1) {
        const RegionKind* region = tile ? findRegion(tile->regionType) : nullptr;
        return region ? region->value : 0;
    }
    show.showTerrainDescription(terrainDescription(game, x, y));
    return 0;
}

TerrainDescription terrainDescription(const GameState& game, int x, int y) {
    const TMap* tile = game.mapTiles.findAt(x, y);
    // At level 1 every tile is described; at other levels only tiles with visited 1.
    if (tile == nullptr || (tile->visited != 1 && game.gameSetup.level != 1)) {
        return {unknownTerrain, ""};
    }
    const TerrainKind* terrain = findTerrain(tile->terrainType);
    const RegionKind* region = findRegion(tile->regionType);
    const std::string terrainName = terrain ? terrain->name : "";
    const std::string regionName = region ? region->name : "";
    // The length of " in " plus the region name, which is how long regionLine's text is before
    // padding.
    const int regionWidth = static_cast<int>(regionName.size()) + 4;

    TerrainDescription description;
    if (terrainName == "Fortress" || terrainName == "Citadel") {
        description.txt1 = "Terrain: " + terrainName + " of " + fortressNameAt(game, x, y);
        // Ends the region line one column past txt1: "Terrain: Fortress of Ard" (24) with region
        // "North" (9) gives 16 spaces, a line of 25.
        const int spaces = static_cast<int>(description.txt1.size()) - regionWidth + 1;
        description.txt2 = regionLine(spaces, regionName);
    } else if (terrainName == "Water") {
        description.txt1 = "Terrain: Water";
    } else {
        description.txt1 = "Terrain: " + terrainName;
        // Roughly centres under txt1: "Terrain: Forest" (15) with "North" (9) gives (15 - 9) / 2 +
        // 1 = 4 spaces.
        const int spaces = (static_cast<int>(description.txt1.size()) - regionWidth) / 2 + 1;
        description.txt2 = regionLine(spaces, regionName);
    }
    return description;
}
