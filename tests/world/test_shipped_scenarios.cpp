// The shipped scenario files read through the game's own readers.
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/scenario_loader.h"
#include "world/transitions.h"
#include "world_fixture.h"

using world_testing::WorldTest;

namespace {

struct ShippedScenarioTest : WorldTest {
    ShippedScenarioTest() {
        dir.copyShippedData();
        // Every test in this fixture loads with campaignMode set to 1.
        game.gameSetup.campaignMode = 1;
    }

    // Each tile needs a known terrain letter, a known region letter, a tile picture and an
    // overview cell. ASSERT stops at the first bad tile and names its column and row instead of
    // reporting every tile after it.
    void expectCompleteMap() {
        for (int row = 0; row < hexgrid::rows; ++row) {
            for (int column = 0; column < hexgrid::columns; ++column) {
                const TMap& tile = game.mapTiles(column, row);
                ASSERT_NE(findTerrain(tile.terrainType), nullptr) << column << "," << row;
                ASSERT_NE(findRegion(tile.regionType), nullptr) << column << "," << row;
                ASSERT_TRUE(game.mapPictures.tile(tile, game.gameSetup)) << column << "," << row;
                ASSERT_TRUE(game.mapPictures.overviewCell(game.miniMapTiles(column, row)))
                    << column << "," << row;
            }
        }
    }

    // Every living unit in play has its legion's picture and stands on the map.
    void expectArmiesOnTheMap() {
        for (const TGalanor& unit : game.galanors) {
            // Units whose alive value is anything other than 1 are skipped.
            if (unit.alive != 1) continue;
            EXPECT_TRUE(game.mapPictures.unit(unit, game.gameSetup)) << unit.name;
            // findAt returns non-null only when the unit's position lies on a tile.
            EXPECT_NE(game.mapTiles.findAt(unit.x, unit.y), nullptr) << unit.name;
        }
        // These units are checked for position only, not for a picture.
        for (const TShadowRizu& unit : game.shadowRizus) {
            if (unit.alive == 1) {
                EXPECT_NE(game.mapTiles.findAt(unit.x, unit.y), nullptr) << unit.name;
            }
        }
    }
};

} // namespace

TEST_F(ShippedScenarioTest, TheFirstScenarioReadsIntoAWholeMapAndArmy) {
    // The unit file names here are all lower case, unlike the shipped TWarden.unit and
    // runeRing.unit that the next test names exactly. loadGameFiles must return 1.
    ASSERT_EQ(loadGameFiles(game, "gameInfo.unit", "galanor.unit", "twarden.unit", "fortress.unit",
                            "runering.unit", 0),
              1);
    loadMapFiles(game, "terrain.map", "region.map");
    // Runs after loadMapFiles because it works on the tiles already read, and it reads terrain.map
    // by name.
    buildTransitions(game, "terrain.map");
    expectCompleteMap();
    expectArmiesOnTheMap();
}

TEST_F(ShippedScenarioTest, TheSecondScenarioReadsIntoAWholeMapAndArmy) {
    // The second scenario is loaded on top of the first: the first scenario's files and maps are
    // read, the turn and scenario are set, and then loadSecondScenario reads its own files.
    loadGameFiles(game, "gameInfo.unit", "galanor.unit", "TWarden.unit", "fortress.unit",
                  "runeRing.unit", 0);
    loadMapFiles(game, "terrain.map", "region.map");
    game.gameSetup.currentTurn = 1;
    game.gameSetup.scenario = 1;
    loadSecondScenario(game, "galanor2.unit", "TWarden2.unit", "fortress2.unit", "runeRing2.unit",
                       "terrain2.map", "region2.map");
    expectCompleteMap();
    expectArmiesOnTheMap();
}
