// The ends of a game on the shipped scenarios, played through the program's
// own game cycles: the turn limit, a captured citadel, the campaign's step
// into the second scenario, and the best score kept in the settings file.
#include "app/game.h"
#include "app/scenario_start.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "media/file_set_operations.h"
#include "tests/flows/flow_script.h"
#include "tests/flows/shipped_campaign.h"
#include "tests/support/headless_game.h"
#include "world/game_info.h"
#include "world/scenario_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using flows::FlowScript;
using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

constexpr int endPhaseKey = 'O';
// Frames between two presses of the same answer, longer than any glide.
constexpr int framesBetweenPresses = 60;

// The shipped settings line with its difficulty, turn limit and best score of
// the first scenario replaced.
std::string settingsWith(int level, int turns, int firstBest) {
    return "0,22,19," + std::to_string(level) + "," + std::to_string(turns) +
           ",1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,0,ShadowLords,Galanor,1,0," +
           std::to_string(firstBest) + ",0\r\n";
}

// What the screen shows, as far as the game state tells: the status screen
// and the score screen look alike to it, but a new best score is kept in
// memory as the score screen opens.
enum class Moment { Playing, ResultPage, StatusScreen, ScoreScreen, MainMenu };

// Campaigns on the shipped data at Beginner with a short turn limit. The
// front end starts `games` campaigns one after the other, noting how each
// came back to it, then quits. The script plays every turn out: it ends each
// movement phase, goes on from the options menu and answers every other
// screen with Return.
class EndsCampaign {
  public:
    EndsCampaign(int turns, int firstBest, int games = 1) : storedBest_(firstBest), games_(games) {
        dir_.copyShippedData();
        dir_.write("gameInfo.unit", settingsWith(1, turns, firstBest));
        media_ = headlessMedia(dir_.path(), {media::Raster::Discard, script_.inputScript()});
        static_cast<media::HeadlessAudio&>(media_->audio()).setMixing(false);
        game_ = std::make_unique<Game>(*media_);
        startUp(*game_);
        game_->turnRules.frontEnd = [this](Game& game) {
            if (menuVisits_++ > 0) {
                note(Moment::MainMenu);
                atMenu_ = game.state();
                menuArrivals_.push_back(game.state());
            }
            if (menuVisits_ > games_) return FrontEndChoice::Quit;
            return startFirstScenario(game, PlayMode::Campaign) == 1 ? FrontEndChoice::NewGame
                                                                     : FrontEndChoice::Quit;
        };
        script_.add("play on", [this](Game& game, media::Media& m) {
            observe(game);
            const TGameSetup& s = game.gameSetup;
            const bool movement = s.currentPhase == 4 && game.music.musicChoice >= 0;
            if (stopInSecond_ && movement && s.scenario == 1) {
                inSecond_ = game.state();
                return true;
            }
            flows::answerBetweenTurns(game, m);
            if (movement && ++framesSincePress_ > framesBetweenPresses) {
                framesSincePress_ = 0;
                m.scriptKeyDown(endPhaseKey);
                m.scriptKeyUp(endPhaseKey);
            }
            return false;
        });
        script_.attach(*game_);
    }

    // Ends the game at the first movement phase of the second scenario
    // (`inSecondScenario`).
    void stopInSecondScenario() { stopInSecond_ = true; }

    void play() { runGameCycles(*game_); }

    Game& game() { return *game_; }
    TempDir& dir() { return dir_; }
    // Whether the game came back to the main menu, or the script reached its
    // end.
    bool finished() const { return menuVisits_ > games_ || script_.finished(); }
    const FlowScript& script() const { return script_; }
    // Each change of what the screen showed, in order.
    const std::vector<Moment>& moments() const { return moments_; }
    // The game on the first frame of the result page.
    const GameState& atResultPage() const { return atResultPage_; }
    const GameState& atMenu() const { return atMenu_; }
    const std::vector<GameState>& menuArrivals() const { return menuArrivals_; }
    const GameState& inSecondScenario() const { return inSecond_; }
    // The information box's two lines under the result page.
    const std::pair<std::string, std::string>& pageMessage() const { return pageMessage_; }
    // Frames presented from the last one of play to the first the script
    // could answer on the result page.
    std::uint64_t framesBeforePage() const { return framesBeforePage_; }

  private:
    void note(Moment moment) {
        if (moments_.empty() || moments_.back() != moment) moments_.push_back(moment);
    }

    void observe(Game& game) {
        const TGameSetup& s = game.gameSetup;
        if (s.showSLVictory == 1 || s.showGLVictory == 1) {
            if (resultPageFrames_++ == 0) {
                atResultPage_ = game.state();
                pageMessage_ = {game.gameText.infoBoxTxt, game.gameText.infoBoxTxt2};
                framesBeforePage_ = game.media.framesPresented() - framesWhilePlaying_;
            }
            note(Moment::ResultPage);
        } else if (resultPageFrames_ > 0) {
            const int best = s.scenario == 1 ? s.scenario2Score : s.scenario1Score;
            note(best == storedBest_ ? Moment::StatusScreen : Moment::ScoreScreen);
        } else {
            note(Moment::Playing);
            framesWhilePlaying_ = game.media.framesPresented();
        }
    }

    const int storedBest_;
    const int games_;
    TempDir dir_;
    FlowScript script_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
    int menuVisits_ = 0;
    int framesSincePress_ = 0;
    bool stopInSecond_ = false;
    std::vector<Moment> moments_;
    GameState atResultPage_;
    GameState atMenu_;
    std::vector<GameState> menuArrivals_;
    GameState inSecond_;
    int resultPageFrames_ = 0;
    std::uint64_t framesWhilePlaying_ = 0;
    std::uint64_t framesBeforePage_ = 0;
    std::pair<std::string, std::string> pageMessage_;
};

// Where each computer and reinforcement phase ran: turn * 10 + phase.
struct PhaseLog {
    std::vector<int> ran;
    void note(const Game& game) {
        ran.push_back(game.gameSetup.currentTurn * 10 + game.gameSetup.currentPhase);
    }
};

void logPhases(Game& game, PhaseLog& log) {
    game.turnRules.shadowRizuTurn = [&log](Game& g) { log.note(g); };
    game.turnRules.mobiliseReinforcements = [&log](Game& g) { log.note(g); };
}

TFortress& fortressAt(Game& game, TPoint at) {
    for (TFortress& f : game.fortresses)
        if (f.x == at.x && f.y == at.y) return f;
    throw std::logic_error("no fortress there");
}

// The player's combat of turn `turn` takes Zaressth's citadel.
void captureLeaderCitadelIn(Game& game, int turn) {
    auto resolve = game.turnRules.resolveBattles;
    game.turnRules.resolveBattles = [resolve, turn](Game& g, Side side) {
        resolve(g, side);
        if (side == Side::Galanor && g.gameSetup.currentTurn == turn) {
            fortressAt(g, scenarioFacts(g.gameSetup.scenario).leaderCitadel).galanorOwned = 1;
        }
    };
}

// The field of the settings file at `index` (0-based).
std::string settingsField(const std::string& content, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i)
        start = content.find(',', start) + 1;
    return content.substr(start, content.find_first_of(",\r", start) - start);
}

} // namespace

// Two turns at Beginner: the game is lost once the computer has moved and
// fought in turn 3, even though the player took Zaressth's citadel in that
// very turn's computer combat; nothing more of turn 3 runs. The reason, the
// page, the status screen and the score screen follow in order, then the
// main menu with the first scenario read afresh and the new best score kept.
TEST(GameEndFlow, LostByTimeAfterTheComputersCombatOfTheTurnPastTheLimit) {
    EndsCampaign campaign(2, 0);
    Game& game = campaign.game();
    PhaseLog log;
    logPhases(game, log);
    auto resolve = game.turnRules.resolveBattles;
    game.turnRules.resolveBattles = [resolve](Game& g, Side side) {
        resolve(g, side);
        if (side == Side::ShadowLords && g.gameSetup.currentTurn == 3) {
            fortressAt(g, firstScenarioFacts.leaderCitadel).galanorOwned = 1;
        }
    };
    campaign.play();

    ASSERT_TRUE(campaign.finished()) << "stuck at: " << campaign.script().stuckAt();
    EXPECT_EQ(log.ran, (std::vector<int>{11, 13, 21, 23, 31})) << "turn * 10 + phase";
    const GameState& ended = campaign.atResultPage();
    EXPECT_EQ(ended.gameSetup.currentTurn, 3);
    EXPECT_EQ(ended.gameSetup.currentPhase, 2);
    EXPECT_EQ(ended.gameSetup.showSLVictory, 1);
    EXPECT_EQ(ended.gameSetup.showGLVictory, 0);
    // No unit had been worked on: the defeat sequence has no death cry to
    // play and must not look one up.
    EXPECT_EQ(ended.currentUnit, -1);
    EXPECT_EQ(campaign.pageMessage(), std::make_pair(std::string("You are out of time!"),
                                                     std::string("The ShadowRizu is victorious!")));
    // Nothing could answer the page before it had faded in (0.02 a frame).
    EXPECT_EQ(ended.gameSetup.alphaValue, 1.0f);
    EXPECT_GE(campaign.framesBeforePage(), 50u);

    const std::vector<Moment> expected = {Moment::Playing, Moment::ResultPage, Moment::StatusScreen,
                                          Moment::ScoreScreen, Moment::MainMenu};
    EXPECT_EQ(campaign.moments(), expected);

    const GameState& menu = campaign.atMenu();
    EXPECT_EQ(menu.gameSetup.currentTurn, 1);
    EXPECT_EQ(menu.gameSetup.currentPhase, 1);
    EXPECT_EQ(menu.gameSetup.showSLVictory, 0);
    EXPECT_EQ(menu.gameSetup.alphaValue, 1.0f);
    EXPECT_EQ(menu.gameSetup.winGame, 0);
    // The citadel back in enemy hands.
    EXPECT_EQ(fortressAt(game, firstScenarioFacts.leaderCitadel).galanorOwned, 0);
    const int best = menu.gameSetup.scenario1Score;
    EXPECT_GT(best, 0);
    EXPECT_EQ(campaign.dir().read("gameInfo.unit"), newBestSettingsLine(menu.gameSetup) + "\r\n");
}

// Zaressth's citadel taken in the player's combat of turn 1 wins the first
// scenario of the campaign at the check after the Options phase; the army
// marches on into turn 1 of the second scenario, every survivor and reserve
// stacked on the entry hex, with no losses counted.
TEST(GameEndFlow, CampaignWonInTheFirstScenarioGoesOnToTheSecond) {
    EndsCampaign campaign(50, 0);
    Game& game = campaign.game();
    PhaseLog log;
    logPhases(game, log);
    captureLeaderCitadelIn(game, 1);
    // Losses and a fallen unit from the first scenario.
    auto resolve = game.turnRules.resolveBattles;
    game.turnRules.resolveBattles = [resolve](Game& g, Side side) {
        resolve(g, side);
        if (side == Side::Galanor && g.gameSetup.scenario == 0) {
            g.gameSetup.totalGWarriorLosses = 120;
            g.gameSetup.totalSLRiderLosses = 80;
            g.galanors[1].alive = 0;
        }
    };
    campaign.stopInSecondScenario();
    campaign.play();

    ASSERT_TRUE(campaign.finished()) << "stuck at: " << campaign.script().stuckAt();
    const GameState& won = campaign.atResultPage();
    EXPECT_EQ(won.gameSetup.showGLVictory, 1);
    EXPECT_EQ(won.gameSetup.currentTurn, 1);
    EXPECT_EQ(won.gameSetup.currentPhase, 6);
    EXPECT_EQ(campaign.pageMessage(), std::make_pair(std::string("Zaressth's Citadel has fallen!"),
                                                     std::string("Galanor is victorious!")));

    const GameState& second = campaign.inSecondScenario();
    const TGameSetup& s = second.gameSetup;
    EXPECT_EQ(s.scenario, 1);
    EXPECT_EQ(s.currentTurn, 1);
    EXPECT_EQ(s.currentPhase, 4);
    EXPECT_EQ(s.totalGWarriorLosses + s.totalGRiderLosses + s.totalSLWarriorLosses +
                  s.totalSLRiderLosses,
              0);
    // The second scenario's computer phases and reinforcements ran once.
    EXPECT_EQ(std::vector<int>(log.ran.end() - 2, log.ran.end()), (std::vector<int>{11, 13}));
    std::vector<int> stack;
    for (const TGalanor& unit : second.galanors) {
        if (unit.alive == 0) {
            EXPECT_FALSE(unit.x == secondScenarioEntry.x && unit.y == secondScenarioEntry.y)
                << unit.name << " fell in the first scenario";
            continue;
        }
        EXPECT_EQ(unit.x, secondScenarioEntry.x) << unit.name;
        EXPECT_EQ(unit.y, secondScenarioEntry.y) << unit.name;
        stack.push_back(unit.z);
    }
    std::sort(stack.begin(), stack.end());
    for (std::size_t i = 0; i < stack.size(); ++i)
        EXPECT_EQ(stack[i], static_cast<int>(i)) << "one place in the stack each";
    EXPECT_FALSE(game.media.channelPlaying(game.musicChannels[victoryChannel]));
}

// Outside a campaign a victory ends at the main menu with the first scenario
// read afresh; the settings file keeps a best score the game did not reach
// and takes one it equals or beats.
TEST(GameEndFlow, VictoryOutsideACampaignKeepsOrReplacesTheBestScore) {
    struct Case {
        int storedBest;
        bool rewritten;
    };
    for (const Case c : {Case{0, true}, Case{100, false}}) {
        EndsCampaign campaign(50, c.storedBest);
        Game& game = campaign.game();
        captureLeaderCitadelIn(game, 1);
        auto resolve = game.turnRules.resolveBattles;
        game.turnRules.resolveBattles = [resolve](Game& g, Side side) {
            g.gameSetup.campaignMode = 0;
            resolve(g, side);
        };
        const std::string before = campaign.dir().read("gameInfo.unit");
        campaign.play();

        ASSERT_TRUE(campaign.finished()) << "stuck at: " << campaign.script().stuckAt();
        const TGameSetup& menu = campaign.atMenu().gameSetup;
        EXPECT_EQ(menu.scenario, 0);
        EXPECT_EQ(fortressAt(game, firstScenarioFacts.leaderCitadel).galanorOwned, 0);
        EXPECT_FALSE(game.media.channelPlaying(game.musicChannels[victoryChannel]));
        const std::string after = campaign.dir().read("gameInfo.unit");
        if (c.rewritten) {
            // A won first turn: C = 100, T = 100 and the rest from the
            // shipped opening.
            EXPECT_GE(menu.scenario1Score, 50);
            EXPECT_EQ(settingsField(after, 28), std::to_string(menu.scenario1Score));
            EXPECT_EQ(after, newBestSettingsLine(menu) + "\r\n");
        } else {
            EXPECT_EQ(menu.scenario1Score, 100);
            EXPECT_EQ(after, before);
        }
    }
}

namespace {

// The real file operations, except that writing the settings file's
// temporary stops halfway, as on a full disk.
class HalfWritingOperations : public media::FileSetOperations {
  public:
    std::unique_ptr<media::OutputFile> create(const std::filesystem::path& path) override {
        auto file = real_->create(path);
        if (!file) return file;
        return std::make_unique<HalfWrittenFile>(std::move(file));
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return real_->rename(from, to);
    }
    bool remove(const std::filesystem::path& path) override { return real_->remove(path); }
    bool syncFolder(const std::filesystem::path& folder) override {
        return real_->syncFolder(folder);
    }
    bool exists(const std::filesystem::path& path) override { return real_->exists(path); }
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t limit) override {
        return real_->read(path, limit);
    }
    std::vector<std::string> list(const std::filesystem::path& folder) override {
        return real_->list(folder);
    }

  private:
    class HalfWrittenFile : public media::OutputFile {
      public:
        explicit HalfWrittenFile(std::unique_ptr<media::OutputFile> file)
            : file_(std::move(file)) {}
        bool write(std::string_view bytes) override {
            file_->write(bytes.substr(0, bytes.size() / 2));
            return false;
        }
        bool sync() override { return file_->sync(); }
        bool close() override { return file_->close(); }

      private:
        std::unique_ptr<media::OutputFile> file_;
    };

    std::unique_ptr<media::FileSetOperations> real_ = media::systemFileOperations();
};

} // namespace

// A new best score whose write fails halfway leaves the old settings file
// whole and nothing beside it; the game goes on to the main menu.
TEST(GameEndFlow, AFailedSettingsWriteKeepsTheOldFile) {
    EndsCampaign campaign(1, 0);
    Game& game = campaign.game();
    game.files.useOperations(std::make_shared<HalfWritingOperations>());
    const std::string before = campaign.dir().read("gameInfo.unit");
    campaign.play();

    ASSERT_TRUE(campaign.finished()) << "stuck at: " << campaign.script().stuckAt();
    EXPECT_GT(campaign.atMenu().gameSetup.scenario1Score, 0) << "no new best to write";
    EXPECT_EQ(campaign.dir().read("gameInfo.unit"), before);
    for (const auto& entry : std::filesystem::directory_iterator(campaign.dir().path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
}

// Without the second scenario's files the campaign ends with the first
// scenario's victory, back at the main menu, as a single scenario would.
TEST(GameEndFlow, CampaignWithoutTheSecondScenarioEndsAtTheMainMenu) {
    EndsCampaign campaign(50, 0);
    Game& game = campaign.game();
    captureLeaderCitadelIn(game, 1);
    std::filesystem::remove(campaign.dir().path() / "fortress2.unit");
    campaign.stopInSecondScenario();
    campaign.play();

    ASSERT_TRUE(campaign.finished()) << "stuck at: " << campaign.script().stuckAt();
    const TGameSetup& menu = campaign.atMenu().gameSetup;
    EXPECT_EQ(menu.scenario, 0);
    EXPECT_EQ(menu.currentTurn, 1);
    EXPECT_EQ(fortressAt(game, firstScenarioFacts.leaderCitadel).galanorOwned, 0);
    EXPECT_GT(menu.scenario1Score, 0);
}

// Game after game lost by time (no new best, so the settings file keeps its
// turn limit of 1) comes back to the main menu each time with the first
// scenario whole again: the driver loops, it never nests a game in the last.
TEST(GameEndFlow, ManyLostGamesInARowEachStartAfresh) {
    constexpr int games = 6;
    EndsCampaign campaign(1, 100, games);
    Game& game = campaign.game();
    PhaseLog log;
    logPhases(game, log);
    campaign.play();

    ASSERT_TRUE(campaign.finished()) << "stuck at: " << campaign.script().stuckAt();
    ASSERT_EQ(campaign.menuArrivals().size(), static_cast<std::size_t>(games));
    for (const GameState& menu : campaign.menuArrivals()) {
        EXPECT_EQ(menu.gameSetup.currentTurn, 1);
        EXPECT_EQ(menu.gameSetup.currentPhase, 1);
        EXPECT_EQ(menu.gameSetup.turns, 1);
        EXPECT_EQ(menu.galanors.size(), 23u);
        EXPECT_EQ(menu.galanors[0].x, 448);
    }
    // Each game: the opening's computer turn and reinforcements, then turn
    // 2's computer turn, after whose combat the game is lost.
    std::vector<int> eachGame;
    for (int i = 0; i < games; ++i)
        eachGame.insert(eachGame.end(), {11, 13, 21});
    EXPECT_EQ(log.ran, eachGame);
}
