#include "app/game.h"
#include "tests/support/headless_game.h"
#include "world/game_info.h"

#include <gtest/gtest.h>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

struct GameInfoTest : ::testing::Test {
    TempDir dir;
    std::unique_ptr<media::Media> media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
    Game game{*media};
};

const char* const fullLine = "1,23,20,3,40,7,6,30,5,21,9,8,7,1,18,17,11,12,13,14,1,1024,768,1,"
                             "Dark Host,Free Folk,0,1,55,66\r\n";

} // namespace

TEST_F(GameInfoTest, ReadsEveryFieldInOrder) {
    dir.write("gameInfo.unit", fullLine);
    readGameInfo(game, "gameInfo.unit", 0);
    const TGameSetup& s = game.gameSetup;
    const int numbers[] = {s.displayHex,
                           s.gUnits,
                           s.slUnits,
                           s.level,
                           s.turns,
                           s.currentTurn,
                           s.currentPhase,
                           s.fortresses,
                           s.citadels,
                           s.fortressesG,
                           s.fortressesSL,
                           s.runeRings,
                           s.runeRingsG,
                           s.runeRingsSL,
                           s.gUnitsLeft,
                           s.slUnitsLeft,
                           s.totalGWarriorLosses,
                           s.totalGRiderLosses,
                           s.totalSLWarriorLosses,
                           s.totalSLRiderLosses,
                           s.fullScreen,
                           s.xRes,
                           s.yRes,
                           s.oldTileSet};
    const int expected[] = {1, 23, 20, 3,  40, 7,  6,  30, 5, 21,   9,   8,
                            7, 1,  18, 17, 11, 12, 13, 14, 1, 1024, 768, 1};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(numbers[i], expected[i]) << i;
    EXPECT_EQ(s.enemyName, "Dark Host");
    EXPECT_EQ(s.ourName, "Free Folk");
    EXPECT_EQ(s.campaignMode, 0);
    EXPECT_EQ(s.scenario, 1);
    EXPECT_EQ(s.scenario1Score, 55);
    EXPECT_EQ(s.scenario2Score, 66);
}

TEST_F(GameInfoTest, SkippingScoresKeepsTheBestScores) {
    game.gameSetup.scenario1Score = 5;
    game.gameSetup.scenario2Score = 6;
    dir.write("gameInfo.sav", fullLine);
    readGameInfo(game, "gameInfo.sav", 1);
    EXPECT_EQ(game.gameSetup.scenario1Score, 5);
    EXPECT_EQ(game.gameSetup.scenario2Score, 6);
    EXPECT_EQ(game.gameSetup.scenario, 1);
}

TEST_F(GameInfoTest, ShortDamagedOrMissingFiles) {
    // A short line reads its missing fields as 0 or empty.
    dir.write("short.unit", "0,22,19");
    readGameInfo(game, "short.unit", 0);
    EXPECT_EQ(game.gameSetup.slUnits, 19);
    EXPECT_EQ(game.gameSetup.turns, 0);
    EXPECT_EQ(game.gameSetup.enemyName, "");
    EXPECT_EQ(game.gameSetup.xRes, 800);

    // Binary bytes give numbers of 0 and never an unusable display.
    dir.write("binary.unit", std::string("\xff\x01\x00,\x80\x80,9", 9));
    readGameInfo(game, "binary.unit", 0);
    EXPECT_EQ(game.gameSetup.xRes, 800);
    EXPECT_EQ(game.gameSetup.yRes, 600);

    // A missing file changes nothing.
    game.gameSetup.turns = 42;
    readGameInfo(game, "absent.unit", 0);
    EXPECT_EQ(game.gameSetup.turns, 42);
}

TEST_F(GameInfoTest, SettingsLineKeepsSettingsAndResetsNewGameFields) {
    dir.write("gameInfo.unit", fullLine);
    readGameInfo(game, "gameInfo.unit", 0);
    game.gameSetup.oldTileSet = 0;
    writeSettings(game, "GAMEINFO.UNIT"); // the same file, whatever its letter case
    EXPECT_EQ(dir.read("gameInfo.unit"),
              "0,23,20,2,50,1,1,30,5,21,9,8,7,1,18,17,0,0,0,0,1,1024,768,0,"
              "Dark Host,Free Folk,1,0,55,66\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "GAMEINFO.UNIT"));

    // What was written reads back the same.
    TGameSetup before = game.gameSetup;
    readGameInfo(game, "gameInfo.unit", 0);
    EXPECT_EQ(settingsLine(game.gameSetup), settingsLine(before));
}

TEST_F(GameInfoTest, NewBestLineStartsTheFirstScenarioWhateverWasPlayed) {
    // The end of a second-scenario game at Expert, counts and losses far from
    // the opening ones.
    dir.write("gameInfo.unit", fullLine);
    readGameInfo(game, "gameInfo.unit", 0);
    game.gameSetup.scenario = 1;
    game.gameSetup.scenario2Score = 71;
    EXPECT_EQ(newBestSettingsLine(game.gameSetup),
              "0,23,20,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,1,1024,768,1,"
              "Dark Host,Free Folk,1,0,55,71");
}
