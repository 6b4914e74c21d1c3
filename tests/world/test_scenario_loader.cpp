/*
 * Tests the scenario loader and the piece readers against unit and map files for two scenarios.
 * The fixture writes both sets of files and sets scenario 0, campaign mode and level 2.
 * loadFirstScenario reads the first scenario's pieces and map, and loadSecond calls
 * loadSecondScenario with the second scenario's files and an optional Galanor file name. The tests
 * cover loadGameFiles needing all five files and keeping the best scores, a campaign carrying its
 * living army to one hex, a direct choice reading the second army, a missing file changing
 * nothing, and freshPieceRecords clearing what a finished game left behind.
 */
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/scenario_loader.h"
#include "world/transitions.h"
#include "world_fixture.h"

using world_testing::lines;
using world_testing::numberedRecord;
using world_testing::uniformRows;
using world_testing::WorldTest;

namespace {

// After loading this line, the tests expect turns of 50, which is its fifth field.
const char* const gameInfoLine = "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,0,"
                                 "ShadowLords,Galanor,1,0,0,0";

// The warriors field of the second scenario's ShadowRizu line.
constexpr int secondArmyWarriors = 505;

// A Galanor line at (x, y) with the given flags; other fields 0.
std::string galanorAt(const std::string& name, int x, int y, int visible, int alive) {
    // Unset fields stay "0"; only the positions named here are filled.
    std::vector<std::string> f(34, "0");
    f[0] = "Imryth";
    f[1] = name;
    f[6] = std::to_string(x);
    f[7] = std::to_string(y);
    f[18] = std::to_string(visible);
    f[22] = std::to_string(alive);
    // Joined with commas and no line ending; lines() adds the endings.
    std::string line = f[0];
    for (std::size_t i = 1; i < f.size(); ++i)
        line += "," + f[i];
    return line;
}

struct ScenarioTest : WorldTest {
    ScenarioTest() {
        dir.write("gameInfo.unit", gameInfoLine + std::string("\r\n"));
        // Four Galanors: alive and visible, dead, alive but not yet visible, and alive again.
        dir.write(
            "galanor.unit",
            lines({galanorAt("Alive", 56, 57 * 2, 1, 1), galanorAt("Dead", 112, 0, 0, 0),
                   galanorAt("Waiting", 224, 0, 0, 1), galanorAt("AliveToo", 448, 684, 1, 1)}));
        dir.write("TWarden.unit", lines({numberedRecord("ShadowLords", "First", 44, 0)}));
        dir.write("fortress.unit", "Imryth,Yarthros,10,10,168,0,1,1,0,0\r\n");
        dir.write("runeRing.unit", "Imryth,Stones,336,0,1\r\n");
        std::vector<std::string> plains = uniformRows('g');
        plains[4][6] = 'd';
        dir.write("terrain.map", lines(plains));
        dir.write("region.map", lines(uniformRows('i')));

        dir.write("galanor2.unit", lines({galanorAt("Northern", 56, 0, 1, 1)}));
        dir.write("TWarden2.unit", lines({numberedRecord("ShadowLords", "Second", 44, 500)}));
        dir.write("fortress2.unit", "Imryth,Oberdon,30,30,1624,0,1,1,0,0\r\n");
        dir.write("runeRing2.unit", "Imryth,Ice,280,0,0\r\n");
        std::vector<std::string> snow = uniformRows('t');
        // Puts a single snow tile at column 10, row 10 of the second terrain.
        snow[10][10] = 's';
        dir.write("terrain2.map", lines(snow));
        dir.write("region2.map", lines(uniformRows('s')));

        // This is a campaign at level 2 that starts in scenario 0.
        game.gameSetup.scenario = 0;
        game.gameSetup.campaignMode = 1;
        game.gameSetup.level = 2;
    }

    void loadFirstScenario() {
        readGalanorFile(game, "galanor.unit", 0);
        readShadowRizuFile(game, "TWarden.unit", 0);
        readFortressFile(game, "fortress.unit", 0);
        readRuneRingFile(game, "runeRing.unit", 0);
        loadMapFiles(game, "terrain.map", "region.map");
        buildTransitions(game, "terrain.map");
    }

    // The default name "Not Required" is used as the Galanor file when no other name is given, and
    // the campaign tests expect no Galanor file to be read.
    int loadSecond(const std::string& galanorFile = "Not Required") {
        return loadSecondScenario(game, galanorFile, "TWarden2.unit", "fortress2.unit",
                                  "runeRing2.unit", "terrain2.map", "region2.map");
    }
};

} // namespace

TEST_F(ScenarioTest, LoadGameFilesNeedsAllFiveFiles) {
    const char* files[] = {"gameInfo.unit", "galanor.unit", "TWarden.unit", "fortress.unit",
                           "runeRing.unit"};
    // Each file is removed in turn and restored before the next, so every run lacks exactly one
    // file.
    for (const char* missing : files) {
        const std::string kept = dir.read(missing);
        std::filesystem::remove(dir.path() / missing);
        EXPECT_EQ(loadGameFiles(game, "gameInfo.unit", "galanor.unit", "TWarden.unit",
                                "fortress.unit", "runeRing.unit", 0),
                  0)
            << missing;
        // A failed load leaves the Galanor list empty and turns at 0.
        EXPECT_TRUE(game.galanors.empty());
        EXPECT_EQ(game.gameSetup.turns, 0);
        dir.write(missing, kept);
    }
    EXPECT_EQ(loadGameFiles(game, "gameInfo.unit", "galanor.unit", "TWarden.unit", "fortress.unit",
                            "runeRing.unit", 0),
              1);
    EXPECT_EQ(game.gameSetup.turns, 50);
    // The list holds 23 entries while the file has four lines.
    EXPECT_EQ(game.galanors.size(), 23u);
    EXPECT_EQ(game.galanors[3].name, "AliveToo");
    EXPECT_EQ(game.shadowRizus[0].name, "First");
    EXPECT_EQ(game.fortresses[0].name, "Yarthros");
    EXPECT_EQ(game.runeRings[0].name, "Stones");
}

TEST_F(ScenarioTest, LoadGameFilesKeepsTheBestScores) {
    // The score is set before the load, which must keep it although the file's own line differs.
    game.gameSetup.scenario1Score = 77;
    dir.write("gameInfo.unit", "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,0,"
                               "ShadowLords,Galanor,1,1,9,9\r\n");
    loadGameFiles(game, "gameInfo.unit", "galanor.unit", "TWarden.unit", "fortress.unit",
                  "runeRing.unit", 0);
    EXPECT_EQ(game.gameSetup.scenario1Score, 77);
    // The game line's scenario field is applied here, unlike the best score.
    EXPECT_EQ(game.gameSetup.scenario, 1);
}

TEST_F(ScenarioTest, CampaignCarriesTheLivingArmyToTheEntryHex) {
    loadFirstScenario();
    game.gameSetup.currentTurn = 17;
    game.gameSetup.currentPhase = 6;
    game.gameSetup.totalGWarriorLosses = 40;
    game.gameSetup.totalSLRiderLosses = 12;
    game.gameSetup.gUnitsLeft = 2;
    game.gameSetup.winGame = 1;
    game.galanors[0].warriors = 321;
    game.mapTiles(3, 3).visited = 1;
    // The first map's strip on (5, 4) is in place, so the check below shows that it is removed.
    ASSERT_EQ(game.mapTiles(5, 4).tranRImage, 1);

    EXPECT_EQ(loadSecond(), 0);
    const TGameSetup& s = game.gameSetup;
    EXPECT_EQ(s.currentTurn, 1);
    EXPECT_EQ(s.currentPhase, 1);
    EXPECT_EQ(s.scenario, 1);
    EXPECT_EQ(s.winGame, 0);
    // Losses are reset for the new scenario.
    EXPECT_EQ(s.totalGWarriorLosses + s.totalSLRiderLosses, 0);
    EXPECT_EQ(s.gUnitsLeft, 2); // carried over unchanged
    EXPECT_EQ(s.citadels, 3);
    EXPECT_EQ(s.fortressesG, 4);
    EXPECT_EQ(s.fortressesSL, 26);
    EXPECT_EQ(s.runeRingsG, 3);
    EXPECT_EQ(s.runeRingsSL, 5);
    EXPECT_EQ(s.slUnitsLeft, 19);

    // The survivors stack on (168, 1596) in list order; the dead stay put.
    const TGalanor& first = game.galanors[0];
    const TGalanor& second = game.galanors[3];
    EXPECT_EQ(first.x, 168);
    EXPECT_EQ(first.y, 1596);
    // The z values 0, 1 and 2 follow list order within the shared hex.
    EXPECT_EQ(first.z, 0);
    EXPECT_EQ(second.x, 168);
    EXPECT_EQ(second.y, 1596);
    EXPECT_EQ(second.z, 1);
    // The value set before the move stays because no Galanor file is read.
    EXPECT_EQ(first.warriors, 321); // the Galanor file is not read
    EXPECT_EQ(first.name, "Alive");
    // The dead Galanor keeps its old x of 112.
    EXPECT_EQ(game.galanors[1].x, 112);
    // A reserve never raised follows the army, still dormant, on top of the
    // stack: its old place may be water or enemy land on the new map.
    const TGalanor& reserve = game.galanors[2];
    EXPECT_EQ(reserve.x, 168);
    EXPECT_EQ(reserve.y, 1596);
    EXPECT_EQ(reserve.z, 2);
    EXPECT_EQ(reserve.visible, 0);

    EXPECT_EQ(game.shadowRizus[0].name, "Second");
    EXPECT_EQ(game.fortresses[0].name, "Oberdon");
    EXPECT_EQ(game.runeRings[0].name, "Ice");
    EXPECT_EQ(game.mapTiles(0, 0).terrainType, "t");
    EXPECT_EQ(game.mapTiles(10, 10).terrainType, "s");
    EXPECT_EQ(game.mapTiles(0, 0).regionType, "s");
    // Advanced level: the new map starts unexplored.
    EXPECT_EQ(game.mapTiles(3, 3).visited, 0);
    // The old overlays are gone; snow folds to icy wastes, which blends
    // into water.
    EXPECT_EQ(game.mapTiles(5, 4).tranRImage, 0);
    // Tile (9, 10) is beside the snow tile at (10, 10).
    EXPECT_EQ(game.mapTiles(9, 10).tranRImage, 1);
    // The ShadowLords just read are strengthened for Advanced.
    EXPECT_EQ(game.gameSetup.turns, 45);
    // The extra 250 is the Advanced strengthening applied to the value read from the file.
    EXPECT_EQ(game.shadowRizus[0].warriors, secondArmyWarriors + 250);
}

TEST_F(ScenarioTest, BeginnerCampaignRevealsTheNewMap) {
    loadFirstScenario();
    game.gameSetup.level = 1;
    game.gameSetup.currentTurn = 9;
    loadSecond();
    EXPECT_EQ(game.mapTiles(20, 20).visited, 1);
    EXPECT_EQ(game.mapTiles(20, 20).canBeSeen, 1);
}

TEST_F(ScenarioTest, ChosenDirectlyItReadsTheSecondArmy) {
    loadFirstScenario();
    game.gameSetup.currentTurn = 1;
    game.gameSetup.scenario = 1;
    game.gameSetup.campaignMode = 0;
    game.gameSetup.totalGWarriorLosses = 5;
    // Not a campaign, so the named Galanor file replaces the army instead of carrying it over.
    EXPECT_EQ(loadSecond("galanor2.unit"), 0);
    EXPECT_EQ(game.galanors[0].name, "Northern");
    EXPECT_EQ(game.galanors[0].x, 56);
    EXPECT_EQ(game.galanors[3].name, ""); // past the end of the file
    EXPECT_EQ(game.gameSetup.gUnitsLeft, 11);
    EXPECT_EQ(game.gameSetup.fortressesSL, 26);
    // Losses keep their value in a direct choice.
    EXPECT_EQ(game.gameSetup.totalGWarriorLosses, 5);
    EXPECT_EQ(game.shadowRizus[0].name, "Second");
    EXPECT_EQ(game.mapTiles(0, 0).terrainType, "t");
    // The game driver strengthens the ShadowLords after the chooser.
    EXPECT_EQ(game.shadowRizus[0].warriors, secondArmyWarriors);
}

TEST_F(ScenarioTest, CampaignWonInItsFirstTurnStillCarriesTheArmy) {
    loadFirstScenario();
    game.gameSetup.currentTurn = 1;
    game.gameSetup.totalGWarriorLosses = 5;
    loadSecond();
    EXPECT_EQ(game.gameSetup.scenario, 1);
    // Turn 1 in campaign mode still carries the army; a Galanor file is used only when the game is
    // chosen directly.
    EXPECT_EQ(game.galanors[0].name, "Alive"); // no Galanor file read
    EXPECT_EQ(game.galanors[0].x, 168);
    EXPECT_EQ(game.galanors[0].y, 1596);
    // Losses are reset, as in any campaign move.
    EXPECT_EQ(game.gameSetup.totalGWarriorLosses, 0);
    EXPECT_EQ(game.shadowRizus[0].warriors, secondArmyWarriors + 250); // strengthened
}

TEST_F(ScenarioTest, AnyMissingFileChangesNothing) {
    loadFirstScenario();
    game.gameSetup.currentTurn = 8;
    const char* files[] = {"TWarden2.unit", "fortress2.unit", "runeRing2.unit", "terrain2.map",
                           "region2.map"};
    // Each file of the second scenario is removed in turn; every check below must still see the
    // first scenario.
    for (const char* missing : files) {
        const std::string kept = dir.read(missing);
        std::filesystem::remove(dir.path() / missing);
        EXPECT_EQ(loadSecond(), 0);
        EXPECT_EQ(game.gameSetup.currentTurn, 8) << missing;
        EXPECT_EQ(game.galanors[0].x, 56) << missing;
        EXPECT_EQ(game.mapTiles(0, 0).terrainType, "g") << missing;
        dir.write(missing, kept);
    }
    game.gameSetup.currentTurn = 1;
    // A Galanor file that does not exist, with turn 1 and campaign mode.
    loadSecond("galanor3.unit");
    // Living Galanors, second army and turns are all checked after a Galanor file that does not
    // exist.
    EXPECT_EQ(game.gameSetup.gUnitsLeft, 0);
    EXPECT_EQ(game.shadowRizus[0].name, "First");
    EXPECT_EQ(game.gameSetup.turns, 0);
}

// What a finished game leaves in the records and the files do not hold is
// gone once the next game reads its scenario.
TEST_F(ScenarioTest, FreshRecordsLeaveNothingOfTheLastGameBehindARead) {
    loadFirstScenario();
    // The snapshot of a fresh read is what a second read after freshPieceRecords must reproduce.
    const GameState firstRead = game.state();
    game.galanors[0].experience = 7;
    game.galanors[3].sightAdjust = 2;
    game.galanors[3].fighting = 1;
    game.shadowRizus[0].experience = 5;
    game.fortresses[0].warriors = 0;
    // currentUnit, currentFortress and battles are game state outside the files; they must be
    // reset too.
    game.currentUnit = 3;
    game.currentFortress = 0;
    game.battles.emplace_back();

    freshPieceRecords(game);
    // Each record's index equals its place in the list.
    for (std::size_t i = 0; i < game.galanors.size(); ++i) {
        EXPECT_EQ(game.galanors[i].index, static_cast<int>(i));
    }
    loadFirstScenario();
    // The ShadowRizu leaders are drawn afresh on every read.
    for (std::size_t i = 0; i < game.shadowRizus.size(); ++i) {
        game.shadowRizus[i].leadership = firstRead.shadowRizus[i].leadership;
        game.shadowRizus[i].sorcery = firstRead.shadowRizus[i].sorcery;
    }
    // The rest of every record equals the first read, so none of the changed values survived.
    EXPECT_TRUE(game.galanors == firstRead.galanors);
    EXPECT_TRUE(game.shadowRizus == firstRead.shadowRizus);
    EXPECT_TRUE(game.fortresses == firstRead.fortresses);
    EXPECT_TRUE(game.battles.empty());
    EXPECT_EQ(game.currentUnit, -1);
    EXPECT_EQ(game.currentFortress, -1);
}
