/*
 * Tests the single comma-separated game-info record that fills TGameSetup. It holds 24 numbers,
 * then enemy and own side names, campaign mode, scenario and two scenario scores: 30 fields in
 * all. readGameInfo reads it from a file in the test directory, and applyGameInfoLine parses a
 * line directly. In both, the third argument 1 leaves the stored scores alone. Read numbers are
 * clamped into ranges the rules can use. settingsLine, writeSettings and newBestSettingsLine build
 * lines back from the setup, each resetting different fields.
 */
#include "app/game.h"
#include "media/text.h"
#include "tests/support/headless_game.h"
#include "world/game_info.h"

#include <gtest/gtest.h>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

// Members are initialised in declaration order. The directory must exist before the media is built
// on its path, and the media before the Game that holds a reference to it.
struct GameInfoTest : ::testing::Test {
    TempDir dir;
    std::unique_ptr<media::Media> media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
    Game game{*media};
};

// The 24 numbers are deliberately unlike the shipped opening values, so resets and clamps on write
// show up as changes.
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
    // Streaming the index names the field that differs when a check fails.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(numbers[i], expected[i]) << i;
    EXPECT_EQ(s.enemyName, "Dark Host");
    EXPECT_EQ(s.ourName, "Free Folk");
    EXPECT_EQ(s.campaignMode, 0);
    EXPECT_EQ(s.scenario, 1);
    EXPECT_EQ(s.scenario1Score, 55);
    EXPECT_EQ(s.scenario2Score, 66);
}

TEST_F(GameInfoTest, NumbersAreHeldToWhatTheRulesCanUse) {
    struct Case {
        int field; // 1-based
        const char* written;
        int TGameSetup::*member;
        int held;
    };
    // Ranges traced by these cases: level 1 to 3, turns and current turn 1 to 999, phase 1 to 6.
    // Fortress counts reach at most 31, rune rings 9, own units 23 and enemy units 20. Losses run
    // 0 to 100000000 and scores 0 to 100, and counts never go below 0. Flags become 0 or 1, with 3
    // and -1 read as 1. A scenario of 2 is held at 1. A negative displayHex reads as 1 while 0
    // stays 0.
    const Case cases[] = {
        {1, "-7", &TGameSetup::displayHex, 1},
        {1, "0", &TGameSetup::displayHex, 0},
        {2, "99", &TGameSetup::gUnits, 23},
        {3, "-1", &TGameSetup::slUnits, 0},
        {4, "0", &TGameSetup::level, 1},
        {4, "-5", &TGameSetup::level, 1},
        {4, "4", &TGameSetup::level, 3},
        {4, "2147483647", &TGameSetup::level, 3},
        {4, "2", &TGameSetup::level, 2},
        {5, "0", &TGameSetup::turns, 1},
        {5, "2147483647", &TGameSetup::turns, 999},
        {5, "999", &TGameSetup::turns, 999},
        {6, "2147483647", &TGameSetup::currentTurn, 999},
        {6, "-2147483648", &TGameSetup::currentTurn, 1},
        {7, "0", &TGameSetup::currentPhase, 1},
        {7, "7", &TGameSetup::currentPhase, 6},
        {7, "2147483647", &TGameSetup::currentPhase, 6},
        {8, "99", &TGameSetup::fortresses, 31},
        {9, "-3", &TGameSetup::citadels, 0},
        {11, "32", &TGameSetup::fortressesSL, 31},
        {12, "10", &TGameSetup::runeRings, 9},
        {14, "-1", &TGameSetup::runeRingsSL, 0},
        {15, "24", &TGameSetup::gUnitsLeft, 23},
        {16, "21", &TGameSetup::slUnitsLeft, 20},
        {17, "-1", &TGameSetup::totalGWarriorLosses, 0},
        {20, "2147483647", &TGameSetup::totalSLRiderLosses, 100000000},
        {20, "123456", &TGameSetup::totalSLRiderLosses, 123456},
        {21, "3", &TGameSetup::fullScreen, 1},
        {24, "-1", &TGameSetup::oldTileSet, 1},
        {27, "5", &TGameSetup::campaignMode, 1},
        {28, "2", &TGameSetup::scenario, 1},
        {28, "0", &TGameSetup::scenario, 0},
        {29, "250", &TGameSetup::scenario1Score, 100},
        {30, "-4", &TGameSetup::scenario2Score, 0},
    };
    const std::vector<std::string> shipped = media::splitFields(
        "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,0,ShadowLords,Galanor,1,0,0,0");
    for (const Case& c : cases) {
        std::vector<std::string> fields = shipped;
        // Fields are counted from 1 in the cases, so field 1 replaces element 0 of the shipped
        // line.
        fields[static_cast<std::size_t>(c.field) - 1] = c.written;
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            line += "," + fields[i];
        applyGameInfoLine(game.gameSetup, line, 0);
        EXPECT_EQ(game.gameSetup.*c.member, c.held) << "field " << c.field << " " << c.written;
    }
}

TEST_F(GameInfoTest, TheLastTurnAFileAllowsStillMovesOnCleanly) {
    // Only 16 fields are given. Turns, current turn and phase written as INT_MAX clamp to 999, 999
    // and 6. The next phase then moves to turn 1000 phase 1 with no overflow.
    applyGameInfoLine(game.gameSetup,
                      "0,22,19,2,2147483647,2147483647,2147483647,30,5,22,8,8,8,0,22,19", 1);
    TGameSetup& s = game.gameSetup;
    ASSERT_EQ(s.currentPhase, 6);
    s.nextPhase();
    EXPECT_EQ(s.currentTurn, 1000);
    EXPECT_EQ(s.currentPhase, 1);
    EXPECT_GT(s.currentTurn, s.turns); // so the war is lost, not wrapped round
}

TEST_F(GameInfoTest, SkippingScoresKeepsTheBestScores) {
    game.gameSetup.scenario1Score = 5;
    game.gameSetup.scenario2Score = 6;
    dir.write("gameInfo.sav", fullLine);
    // With the third argument 1 the file's scores of 55 and 66 are skipped, but the other fields,
    // scenario among them, are still read.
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
    // The missing turns field reads as 0 and is clamped up to 1. The missing resolution falls back
    // to 800 by 600.
    EXPECT_EQ(game.gameSetup.turns, 1); // the shortest war there is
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
    // Written against the existing file: display hex becomes 0 and level 2. Turns become 50, turn
    // and phase 1, and the four loss totals 0. Campaign mode becomes 1 and scenario 0. Unit and
    // place counts, full screen, resolution, tile set, names and scores are kept, and the line
    // ends in CRLF.
    writeSettings(game, "GAMEINFO.UNIT"); // the same file, whatever its letter case
    EXPECT_EQ(dir.read("gameInfo.unit"),
              "0,23,20,2,50,1,1,30,5,21,9,8,7,1,18,17,0,0,0,0,1,1024,768,0,"
              "Dark Host,Free Folk,1,0,55,66\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "GAMEINFO.UNIT"));

    // What was written reads back the same.
    TGameSetup before = game.gameSetup;
    readGameInfo(game, "gameInfo.unit", 0);
    // Comparing the rebuilt lines checks every written field at once, not just the ones named.
    EXPECT_EQ(settingsLine(game.gameSetup), settingsLine(before));
}

TEST_F(GameInfoTest, NewBestLineStartsTheFirstScenarioWhateverWasPlayed) {
    // The end of a second-scenario game at Expert, counts and losses far from
    // the opening ones.
    dir.write("gameInfo.unit", fullLine);
    readGameInfo(game, "gameInfo.unit", 0);
    game.gameSetup.scenario = 1;
    game.gameSetup.scenario2Score = 71;
    // Compared with the written settings line, the place and remaining-unit counts also return to
    // the opening values 22,8,8,8,0,22,19. The unit totals 23 and 20, the tile set and the updated
    // score 71 are kept, and no CRLF is appended.
    EXPECT_EQ(newBestSettingsLine(game.gameSetup),
              "0,23,20,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,1,1024,768,1,"
              "Dark Host,Free Folk,1,0,55,71");
}
