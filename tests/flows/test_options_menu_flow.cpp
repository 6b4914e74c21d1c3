// The in-game options menu of the Options phase, played through the
// program's own game cycles on the shipped first scenario: going on, saving,
// loading, quitting, and what each leaves behind.
#include "app/game.h"
#include "tests/flows/flow_script.h"
#include "tests/flows/shipped_campaign.h"
#include "world/map_reader.h"
#include "world/saved_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using flows::actUntil;
using flows::answerBetweenTurns;
using flows::answerOpeningScreens;
using flows::clickAt;
using flows::FlowScript;
using flows::optionsMenuShows;
using flows::pressUntil;
using flows::ShippedCampaign;
using flows::typeUntil;

namespace {

constexpr int olphid = 0;

constexpr const char* quitQuestion = "Are you sure you want to quit (y/n)?: ";

// The menu line's words at 800 x 600: the information box's top-left corner
// is at (200, 263), the words span y 288 to 301.
constexpr int wordY = 295;
constexpr int contX = 460;

// The player's first movement phase ends and the options menu opens.
void openOptionsMenu(FlowScript& script) {
    answerOpeningScreens(script);
    script.add("end phase", pressUntil('O', optionsMenuShows));
}

// Answers what waits between the turns until the second turn's movement
// phase has begun.
void playOnToTurnTwo(FlowScript& script) {
    script.add("turn 2", [](Game& g, media::Media& m) {
        if (g.gameSetup.currentTurn == 2 && g.gameSetup.phase() == Phase::PlayerMovement &&
            g.music.musicChoice == 1) {
            return true;
        }
        answerBetweenTurns(g, m);
        return false;
    });
}

constexpr const char* menuLine = "1 load, 2 Save, 3 quit, 4 cont";

// Sets `ranOn` when the turn sequence goes on after the Options phase.
void watchTheTurnRunningOn(Game& game, bool& ranOn) {
    game.turnRules.checkDefeat = [&ranOn](Game& g) -> std::optional<GameExit> {
        if (g.gameSetup.phase() == Phase::Options) ranOn = true;
        return std::nullopt;
    };
}

// Every information-box message shown from the first opening of the options
// menu on, once per showing.
class ShownMessages {
  public:
    explicit ShownMessages(FlowScript& script) {
        script.watch([this](const Game& g) {
            const std::string& line = g.gameText.infoBoxTxt;
            if (shown.empty() && line != menuLine) return;
            if (line.empty()) {
                last_.clear();
            } else if (line != last_) {
                shown.push_back(line);
                last_ = line;
            }
            if (line == quitQuestion) ++questionFrames;
        });
    }
    bool contains(const std::string& line) const {
        return std::find(shown.begin(), shown.end(), line) != shown.end();
    }
    // The first `count` messages.
    std::vector<std::string> first(std::size_t count) const {
        return {shown.begin(),
                shown.begin() + static_cast<std::ptrdiff_t>(std::min(count, shown.size()))};
    }
    // Whether anything but the menu line itself was shown.
    bool onlyTheMenu() const {
        for (const char* line :
             {"Saving game, please wait ....", "Loading game, please wait ....", quitQuestion}) {
            if (contains(line)) return false;
        }
        return contains(menuLine);
    }

    std::vector<std::string> shown;
    // Frames presented while the quit question was up.
    int questionFrames = 0;

  private:
    std::string last_;
};

bool slotFileExists(ShippedCampaign& campaign, std::string_view name) {
    return std::filesystem::exists(campaign.dir().path() / std::string(name));
}

// Each read of a map draws which picture of its terrain every tile shows, and
// which drawing of each blending strip, afresh at random; everything else of
// a game must come back as it was.
GameState withoutDrawings(GameState state) {
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row) {
            TMap& tile = state.mapTiles(column, row);
            tile.variant = 0;
            tile.blendBR.variant = 0;
            tile.blendTR.variant = 0;
            tile.blendR.variant = 0;
        }
    }
    return state;
}

// ---- Going on ----

struct GoOnCase {
    const char* what;
    std::function<void(media::Media&)> answer;
};

void PrintTo(const GoOnCase& c, std::ostream* out) {
    *out << c.what;
}

class OptionsMenuGoesOn : public ::testing::TestWithParam<GoOnCase> {};

TEST_P(OptionsMenuGoesOn, BackToTheGameWhichPlaysOnToTheNextTurn) {
    const GoOnCase c = GetParam();
    FlowScript script;
    ShippedCampaign campaign(script);
    ShownMessages messages(script);
    openOptionsMenu(script);
    script.add("answer", actUntil([&](const Game&, media::Media& m) { c.answer(m); },
                                  [](const Game& g) { return !optionsMenuShows(g); }));
    playOnToTurnTwo(script);
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    EXPECT_FALSE(slotFileExists(campaign, savedGameInfoFile));
    EXPECT_TRUE(messages.onlyTheMenu());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OptionsMenuGoesOn,
    ::testing::Values(GoOnCase{"4", [](media::Media& m) { m.scriptType('4'); }},
                      GoOnCase{"Escape", [](media::Media& m) { m.scriptType(media::key::escape); }},
                      GoOnCase{"click on cont", [](media::Media& m) { clickAt(m, contX, wordY); }}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(OptionsMenu, ClicksBesideTheWordsChooseNothing) {
    FlowScript script;
    ShippedCampaign campaign(script);
    ShownMessages messages(script);
    openOptionsMenu(script);
    // The gaps between the words, either end of the line, and just above and
    // below "load".
    const TPoint beside[] = {{338, wordY}, {389, wordY}, {436, wordY}, {294, wordY},
                             {482, wordY}, {300, 287},   {300, 302}};
    for (const TPoint p : beside) {
        auto framesLeft = std::make_shared<int>(10);
        script.add("click " + std::to_string(p.x) + "," + std::to_string(p.y),
                   [p, framesLeft](Game& g, media::Media& m) {
                       if (*framesLeft == 10) clickAt(m, p.x, p.y);
                       EXPECT_TRUE(optionsMenuShows(g)) << p.x << "," << p.y;
                       return --*framesLeft == 0;
                   });
    }
    script.add("go on", typeUntil('4', [](const Game& g) { return !optionsMenuShows(g); }));
    playOnToTurnTwo(script);
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    EXPECT_TRUE(messages.onlyTheMenu());
    EXPECT_FALSE(slotFileExists(campaign, savedGameInfoFile));
}

// ---- Quitting ----

struct QuitCase {
    const char* what;
    std::string typed; // all typed at once while the question waits
    bool abandoned;
};

void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.what;
}

class QuitConfirmation : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitConfirmation, OnlyYOrNAnswers) {
    const QuitCase c = GetParam();
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    ShownMessages messages(script);
    const int shippedWarriors = game.galanors[olphid].warriors;
    bool turnRanOn = false;
    watchTheTurnRunningOn(game, turnRanOn);
    std::vector<std::string> firstMapLetters;
    openOptionsMenu(script);
    script.add("quit", [&](Game& g, media::Media& m) {
        for (int column = 0; column < hexgrid::columns; ++column) {
            for (int row = 0; row < hexgrid::rows; ++row)
                firstMapLetters.push_back(g.mapTiles(column, row).terrainType);
        }
        g.galanors[olphid].warriors = 1;
        // As if the campaign had gone on into the second scenario: leaving
        // the game must bring back the first scenario's map as well.
        loadMapFiles(g, "terrain2.map", "region2.map");
        g.gameSetup.scenario = 1;
        m.scriptType('3');
        return true;
    });
    script.add("answer", [&](Game& g, media::Media& m) {
        if (g.gameText.infoBoxTxt != quitQuestion) return false;
        for (const char character : c.typed)
            m.scriptType(static_cast<unsigned char>(character));
        return true;
    });
    if (!c.abandoned) playOnToTurnTwo(script);
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    // The question waits without drawing again.
    EXPECT_EQ(messages.questionFrames, 1);
    if (c.abandoned) {
        // Back to the top of the game cycle, the start-up files read again.
        EXPECT_FALSE(turnRanOn);
        EXPECT_EQ(campaign.frontEndRuns(), 2);
        EXPECT_EQ(game.galanors[olphid].warriors, shippedWarriors);
        EXPECT_EQ(game.gameSetup.scenario, 0);
        EXPECT_EQ(game.gameSetup.currentTurn, 1);
        std::vector<std::string> letters;
        for (int column = 0; column < hexgrid::columns; ++column) {
            for (int row = 0; row < hexgrid::rows; ++row)
                letters.push_back(game.mapTiles(column, row).terrainType);
        }
        EXPECT_TRUE(letters == firstMapLetters);
        EXPECT_EQ(game.mouseControls.oFrame, 0);
        EXPECT_FALSE(game.media.channelPlaying(game.musicChannels[0]));
    } else {
        EXPECT_TRUE(turnRanOn);
        EXPECT_EQ(game.galanors[olphid].warriors, 1);
        EXPECT_EQ(game.gameSetup.currentTurn, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitConfirmation,
                         ::testing::Values(QuitCase{"others then y", "xQ14\x1b\ry", true},
                                           QuitCase{"others then Y", "a3Y", true},
                                           QuitCase{"others then N",
                                                    "x\x1b"
                                                    "4\rN",
                                                    false},
                                           QuitCase{"n", "n", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(OptionsMenu, ClosingTheWindowDuringTheQuitQuestionEndsTheProgram) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    openOptionsMenu(script);
    script.add("quit", [](Game&, media::Media& m) {
        m.scriptType('3');
        return true;
    });
    // The question draws one frame and then only reads the keyboard.
    std::uint64_t framesAtClose = 0;
    script.add("close the window", [&](Game& g, media::Media& m) {
        if (g.gameText.infoBoxTxt != quitQuestion) return false;
        framesAtClose = m.framesPresented();
        m.scriptWindowClose();
        return true;
    });
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    // The cycles ended at once: no front end again, nothing drawn after.
    EXPECT_EQ(campaign.frontEndRuns(), 1);
    EXPECT_EQ(game.media.framesPresented(), framesAtClose);
    EXPECT_EQ(game.gameSetup.quit, 1);
    EXPECT_EQ(game.gameSetup.currentTurn, 1);
}

// ---- Saving and loading ----

TEST(OptionsMenu, SaveThenLoadGivesBackTheSavedGameWhoseTurnStartsAfresh) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    ShownMessages messages(script);
    std::vector<std::string> calls;
    const auto log = [&](const Game& g, const std::string& what) {
        calls.push_back(what + " " + std::to_string(g.gameSetup.currentTurn) + "." +
                        std::to_string(g.gameSetup.currentPhase));
    };
    TurnRules& rules = game.turnRules;
    rules.shadowRizuTurn = [&](Game& g) { log(g, "opponent"); };
    rules.mobiliseReinforcements = [&](Game& g) { log(g, "reinforcements"); };
    rules.checkDefeat = [&](Game& g) -> std::optional<GameExit> {
        log(g, "defeat?");
        return std::nullopt;
    };
    std::optional<GameState> loaded;
    rules.optionsMenu = [&, menu = rules.optionsMenu](Game& g, bool pointerOnMenu) {
        log(g, "options");
        std::optional<GameExit> exit = menu(g, pointerOnMenu);
        if (exit == GameExit::LoadGame) loaded = g.state();
        return exit;
    };

    std::optional<GameState> saved;
    openOptionsMenu(script);
    script.add("save", [&](Game& g, media::Media& m) {
        saved = g.state();
        m.scriptType('2');
        return true;
    });
    script.add("change and load", [&](Game& g, media::Media& m) {
        if (!messages.contains("Game saved successfully ...") || !optionsMenuShows(g)) {
            return false;
        }
        // Everything the load must put back.
        g.galanors[olphid].warriors += 7;
        g.galanors[olphid].fatigue = 3;
        g.shadowRizus[0].alive = 0;
        g.fortresses[0].galanorOwned = 1 - g.fortresses[0].galanorOwned;
        g.gameSetup.totalSLWarriorLosses = 99;
        g.gameSetup.currentTurn = 9;
        g.mapTiles(3, 3).visited = 1 - g.mapTiles(3, 3).visited;
        calls.clear();
        m.scriptType('1');
        return true;
    });
    playOnToTurnTwo(script);
    int frontEndRunsInTurnTwo = 0;
    bool onlyTheSecondTrackPlays = false;
    script.add("turn 2 begun", [&](Game& g, media::Media& m) {
        frontEndRunsInTurnTwo = campaign.frontEndRuns();
        onlyTheSecondTrackPlays = g.music.musicChoice == 1 &&
                                  !m.channelPlaying(g.musicChannels[0]) &&
                                  m.channelPlaying(g.musicChannels[1]);
        return true;
    });
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    ASSERT_TRUE(saved && loaded);
    EXPECT_TRUE(withoutDrawings(*loaded) == withoutDrawings(*saved));
    const std::vector<std::string> expectedMessages = {
        menuLine, "Saving game, please wait ....",  "Game saved successfully ...",
        menuLine, "Loading game, please wait ....", "Game loaded successfully ..."};
    EXPECT_EQ(messages.first(expectedMessages.size()), expectedMessages);

    // The loaded game was saved in the Options phase of turn 1: it starts
    // with the computer's phases of turn 2, as a game loaded from the main
    // menu does, without the main menu and with nothing of the turn it left.
    const std::vector<std::string> afterTheLoad = {"defeat? 2.1", "opponent 2.1",
                                                   "reinforcements 2.3"};
    EXPECT_EQ(calls, afterTheLoad);
    EXPECT_EQ(frontEndRunsInTurnTwo, 1);
    // The playlist goes on: the turn that was left took its track with it.
    EXPECT_TRUE(onlyTheSecondTrackPlays);
}

struct FailedLoadCase {
    const char* what;
    // Leaves the slot as the case needs it.
    std::function<void(Game&, const testing_support::TempDir&)> prepare;
};

void PrintTo(const FailedLoadCase& c, std::ostream* out) {
    *out << c.what;
}

class FailedLoad : public ::testing::TestWithParam<FailedLoadCase> {};

TEST_P(FailedLoad, ShowsItsErrorAndAbandonsToTheTopOfTheGameCycle) {
    const FailedLoadCase c = GetParam();
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    ShownMessages messages(script);
    const int shippedWarriors = game.galanors[olphid].warriors;
    bool turnRanOn = false;
    watchTheTurnRunningOn(game, turnRanOn);
    openOptionsMenu(script);
    script.add("load", [&](Game& g, media::Media& m) {
        c.prepare(g, campaign.dir());
        g.galanors[olphid].warriors = 1;
        m.scriptType('1');
        return true;
    });
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    EXPECT_TRUE(messages.contains("Loading game, please wait ...."));
    EXPECT_TRUE(messages.contains("Error: failed trying to load game ..."));
    EXPECT_FALSE(messages.contains("Game loaded successfully ..."));
    // Nothing of the turn ran on: the front end came next, with the game
    // reset from the start-up files.
    EXPECT_FALSE(turnRanOn);
    EXPECT_EQ(campaign.frontEndRuns(), 2);
    EXPECT_EQ(game.galanors[olphid].warriors, shippedWarriors);
    EXPECT_EQ(game.gameSetup.currentTurn, 1);
    EXPECT_EQ(game.mouseControls.oFrame, 0);
    EXPECT_FALSE(game.media.channelPlaying(game.musicChannels[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, FailedLoad,
    ::testing::Values(FailedLoadCase{"empty slot", [](Game&, const testing_support::TempDir&) {}},
                      FailedLoadCase{"damaged slot",
                                     [](Game& g, const testing_support::TempDir& dir) {
                                         ASSERT_TRUE(saveGame(g));
                                         dir.write("galanors.sav", "rubbish\r\n");
                                     }}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(OptionsMenu, AFailedSaveShowsItsErrorAndLeavesTheGameAsItWas) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    ShownMessages messages(script);
    std::optional<GameState> before;
    std::optional<GameState> after;
    openOptionsMenu(script);
    script.add("save", [&](Game& g, media::Media& m) {
        // At the Advanced level the save writes the explored tiles too, and a
        // folder stands where that file belongs.
        std::filesystem::create_directory(campaign.dir().path() / "mapInfo.sav");
        before = g.state();
        m.scriptType('2');
        return true;
    });
    script.add("menu again", [&](Game& g, media::Media&) {
        if (!messages.contains("Error: failed trying to save game...") || !optionsMenuShows(g)) {
            return false;
        }
        after = g.state();
        return true;
    });
    script.add("go on", typeUntil('4', [](const Game& g) { return !optionsMenuShows(g); }));
    playOnToTurnTwo(script);
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    const std::vector<std::string> expected = {menuLine, "Saving game, please wait ....",
                                               "Error: failed trying to save game...", menuLine};
    EXPECT_EQ(messages.first(expected.size()), expected);
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(*after == *before);
    EXPECT_FALSE(slotFileExists(campaign, savedGameInfoFile));
    EXPECT_EQ(game.gameSetup.currentTurn, 2);
}

} // namespace
