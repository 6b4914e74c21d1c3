// From the main menu into a game, through the program's own game cycles on
// the shipped data: a campaign, the second scenario on its own, and Quit.
#include "app/front_end.h"
#include "app/game.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "tests/support/headless_game.h"
#include "tests/support/screen_script.h"

#include <gtest/gtest.h>

using testing_support::headlessMedia;
using testing_support::ScreenScript;
using testing_support::TempDir;

namespace {

using namespace media::key;

// The shipped game at its settings (800 x 600, Advanced), played through
// runGameCycles. The real main menu runs for the first game; the cycle after
// it, once the script has left that game, quits.
class ShippedProgram {
  public:
    explicit ShippedProgram(ScreenScript& script) {
        dir_.copyShippedData();
        media_ = headlessMedia(dir_.path(), {media::Raster::Discard, script.inputScript()});
        static_cast<media::HeadlessAudio&>(media_->audio()).setMixing(false);
        game_ = std::make_unique<Game>(*media_);
        startUp(*game_);
        game_->turnRules.frontEnd = [this](Game& game) {
            return ++menus_ == 1 ? runFrontEnd(game) : FrontEndChoice::Quit;
        };
        script.attach(*game_);
    }

    void play() { runGameCycles(*game_); }
    Game& game() { return *game_; }
    int menus() const { return menus_; }

  private:
    TempDir dir_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
    int menus_ = 0;
};

// What a new game looked like once the player's command loop had started it.
struct Started {
    bool seen = false;
    int scenario = -1;
    int campaignMode = -1;
    int level = -1;
    int currentTurn = -1;
    int gUnitsLeft = -1;
};

// Answers every page (instructions, status, introductions) with Return
// until the command loop starts the turn's music, and notes the game then.
void answerPagesUntilPlay(ScreenScript& script, Started& started) {
    auto wait = std::make_shared<int>(0);
    script.add("pages until play", [&started, wait](Game& game, media::Media& m) {
        if (game.music.musicChoice == 0) {
            const TGameSetup& s = game.gameSetup;
            started = {true, s.scenario, s.campaignMode, s.level, s.currentTurn, s.gUnitsLeft};
            return true;
        }
        // Every other frame, so each press is read on a fresh page; the
        // text pages read the key, the others the character it types.
        if ((*wait)++ % 2 == 0) {
            ScreenScript::tap(m, enter);
            m.scriptType(enter);
        }
        return false;
    });
}

} // namespace

TEST(FrontEndFlow, MenuStartsACampaign) {
    ScreenScript script;
    ShippedProgram program(script);
    Started started;
    script.tapKey(down, 3); // Difficulty
    script.tapKey(enter);   // Advanced to Expert
    script.tapKey(up, 2);   // Start Game
    script.tapKey(enter);
    script.tapKey(enter); // Campaign, highlighted when the chooser opens
    answerPagesUntilPlay(script, started);

    program.play();
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    ASSERT_TRUE(started.seen);
    EXPECT_EQ(started.scenario, 0);
    EXPECT_EQ(started.campaignMode, 1);
    EXPECT_EQ(started.level, 3);
    EXPECT_EQ(started.currentTurn, 1);
    EXPECT_EQ(program.menus(), 2);
}

TEST(FrontEndFlow, ScenarioPickerStartsTheSecondScenario) {
    ScreenScript script;
    ShippedProgram program(script);
    Started started;
    script.tapKey(down);
    script.tapKey(enter);
    script.tapKey(down); // Scenario
    script.tapKey(enter);
    script.type('2');
    answerPagesUntilPlay(script, started);

    program.play();
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    ASSERT_TRUE(started.seen);
    EXPECT_EQ(started.scenario, 1);
    EXPECT_EQ(started.campaignMode, 0);
    EXPECT_EQ(started.level, 2);
    EXPECT_EQ(started.currentTurn, 1);
    // The second scenario's own army, not the first's.
    EXPECT_EQ(started.gUnitsLeft, 11);
    EXPECT_EQ(program.game().gameSetup.scenario, 1);
}

TEST(FrontEndFlow, MenuQuitEndsTheProgram) {
    ScreenScript script;
    ShippedProgram program(script);
    script.tapKey(down, 8);
    script.tapKey(enter);

    program.play();
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    EXPECT_EQ(program.menus(), 1);
    EXPECT_EQ(program.game().gameSetup.quit, 1);
    // No game was played.
    EXPECT_EQ(program.game().music.musicChoice, -1);
}
