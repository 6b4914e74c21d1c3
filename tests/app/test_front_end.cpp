// The main menu and its screens on the shipped data, driven headless with
// scripted keys through runFrontEnd itself.
#include "app/front_end.h"
#include "app/game.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "tests/support/headless_game.h"
#include "tests/support/screen_script.h"
#include "ui/text_pages.h"
#include "world/saved_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testing_support::headlessMedia;
using testing_support::ScreenScript;
using testing_support::TempDir;

namespace {

using namespace media::key;

// The settings line as the shipped data has it; a screen that changes nothing must write it back
// byte for byte, and the Video Options tests expect only the 800,600 pair or the field just after
// it to differ.
const std::string shippedSettings =
    "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,0,ShadowLords,Galanor,1,0,0,0\r\n";

// A game started up on the shipped data (less `missing`, and with the
// settings line `settings` when given) and driven by `script`.
class FrontEnd {
  public:
    // Files are removed and the settings line is written before startUp reads the directory. The
    // media takes its input from the script, and the script is attached to the game only once
    // startUp has run. Removing a name that is not there throws nothing; it just returns false.
    explicit FrontEnd(ScreenScript& script, const std::vector<std::string>& missing = {},
                      const std::string& settings = {}) {
        dir_.copyShippedData();
        for (const std::string& name : missing)
            std::filesystem::remove(dir_.path() / name);
        // An empty settings argument keeps the copied shipped gameInfo.unit.
        if (!settings.empty()) dir_.write("gameInfo.unit", settings);
        media_ = headlessMedia(dir_.path(), {media::Raster::Discard, script.inputScript()});
        static_cast<media::HeadlessAudio&>(media_->audio()).setMixing(false);
        game_ = std::make_unique<Game>(*media_);
        startUp(*game_);
        script.attach(*game_);
    }

    Game& game() { return *game_; }
    media::Media& media() { return *media_; }
    const TempDir& dir() const { return dir_; }

  private:
    // Members are destroyed in reverse order: the game goes first, then the media, and the
    // temporary directory last.
    TempDir dir_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
};

// The main menu's highlighted item.
std::optional<MainMenuItem> highlighted(const Game& game) {
    // The highlight is worked out against the screen centre, which is why the pointer test aims
    // relative to screenCentreY; an empty result means no row is lit.
    return game.mainMenu.highlighted(game.screenCentreY);
}

// Steps onto `item` from a menu where nothing is highlighted yet.
void downTo(ScreenScript& script, MainMenuItem item) {
    // Takes the enum value plus one presses, because the first press lights the top row
    // (StartGame) and each later one moves one row down. Difficulty, value 2, takes three presses,
    // and Quit, the eighth row, takes eight. downTo(Quit) also works from a lit row, because Down
    // stops at Quit.
    script.tapKey(down, static_cast<int>(item) + 1);
}

} // namespace

TEST(MainMenu, EnterWithNothingHighlightedDoesNothingAndDownStopsAtQuit) {
    ScreenScript script;
    FrontEnd frontEnd(script);
    Game& game = frontEnd.game();
    // Kept to show that the three Enters below did not cycle the difficulty.
    const int level = game.gameSetup.level;
    bool nothingHighlighted = false;
    // Enter while no row is lit; the wait below checks that nothing became highlighted by it.
    script.tapKey(enter, 3);
    script.waitFor("nothing highlighted", [&](const Game& g) {
        nothingHighlighted = !highlighted(g).has_value();
        return true;
    });
    script.tapKey(down, 9); // one more than the eight rows
    script.tapKey(enter);

    EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit);
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    EXPECT_TRUE(nothingHighlighted);
    // Nine downs stop on the last row rather than wrapping round to the first.
    EXPECT_EQ(highlighted(game), MainMenuItem::Quit);
    // Neither the chooser nor the difficulty was touched on the way.
    EXPECT_EQ(game.gameTypeMenu.cursorY, 0);
    EXPECT_EQ(game.gameSetup.level, level);
}

TEST(MainMenu, DifficultyCyclesThroughTheThreeLevels) {
    ScreenScript script;
    FrontEnd frontEnd(script);
    Game& game = frontEnd.game();
    std::vector<std::pair<int, int>> seen; // level, difficulty name shown
    downTo(script, MainMenuItem::Difficulty);
    for (int i = 0; i < 3; ++i) {
        script.tapKey(enter);
        script.waitFor("level changed", [&, i](const Game& g) {
            // Records each change once: the size check keeps a repeated poll from adding a second
            // entry, and the first change is measured against level 2 from the shipped settings.
            // Trace: 2 becomes 3 with frame 2, then 1 with frame 0, then 2 with frame 1, so the
            // frame is the level less one.
            if (static_cast<int>(seen.size()) == i &&
                (seen.empty() ? 2 : seen.back().first) != g.gameSetup.level)
                seen.emplace_back(g.gameSetup.level, g.mainMenu.diffLevelFrame);
            return static_cast<int>(seen.size()) == i + 1;
        });
    }
    // From Difficulty this taps eight more downs, and the extra ones stop at Quit.
    downTo(script, MainMenuItem::Quit);
    script.tapKey(enter);

    ASSERT_EQ(game.gameSetup.level, 2); // the shipped settings
    EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit);
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    const std::vector<std::pair<int, int>> expected = {{3, 2}, {1, 0}, {2, 1}};
    EXPECT_EQ(seen, expected);
}

TEST(MainMenu, PointerHighlightsTheRowAndAClickActivatesIt) {
    ScreenScript script;
    FrontEnd frontEnd(script);
    Game& game = frontEnd.game();
    const int cy = game.screenCentreY;
    // Ten pixels above the centre lies on the Difficulty row and 240 below lies on Quit; x 400 is
    // the middle of the 800-pixel width.
    script.add("point at Difficulty", [cy](Game&, media::Media& m) {
        m.scriptMouseMove(400, cy - 10);
        return true;
    });
    script.waitFor("Difficulty highlighted",
                   [](const Game& g) { return highlighted(g) == MainMenuItem::Difficulty; });
    script.add("click", [](Game&, media::Media& m) {
        // A press and a release in one step make a full click, which activates the lit row as
        // Enter would and moves the level from 2 to 3.
        m.scriptMouseButton(1, true);
        m.scriptMouseButton(1, false);
        return true;
    });
    script.waitFor("level changed", [](const Game& g) { return g.gameSetup.level == 3; });
    script.add("click Quit", [cy](Game&, media::Media& m) {
        m.scriptMouseMove(400, cy + 240);
        m.scriptMouseButton(1, true);
        m.scriptMouseButton(1, false);
        return true;
    });

    EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit);
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    EXPECT_EQ(game.gameSetup.level, 3);
    EXPECT_TRUE(frontEnd.media().pointerShown());
}

TEST(MainMenu, LoadGameReturnsTheLoadedGameOrStaysAfterTheError) {
    for (const bool saved : {true, false}) {
        ScreenScript script;
        FrontEnd frontEnd(script);
        Game& game = frontEnd.game();
        if (saved) {
            // Saves at turn 5, phase 6, then resets the live values to 1, so a turn of 5
            // afterwards can only have come from the load.
            game.gameSetup.currentTurn = 5;
            game.gameSetup.currentPhase = 6;
            ASSERT_TRUE(saveGame(game));
            game.gameSetup.currentTurn = 1;
            game.gameSetup.currentPhase = 1;
        }
        downTo(script, MainMenuItem::LoadGame);
        script.tapKey(enter);
        if (!saved) {
            // The error text clears from infoBoxTxt once its two seconds are up; only then do six
            // downs take the menu from Load Game down to Quit.
            script.waitFor("back on the menu",
                           [](const Game& g) { return g.gameText.infoBoxTxt.empty(); });
            script.tapKey(down, 6);
            script.tapKey(enter);
        }
        // The clock is read before runFrontEnd so that the message's time on screen falls inside
        // the measured span.
        const std::uint32_t start = frontEnd.media().millisecs();
        EXPECT_EQ(runFrontEnd(game), saved ? FrontEndChoice::LoadedGame : FrontEndChoice::Quit);
        EXPECT_TRUE(script.finished()) << saved << ": " << script.stuckAt();
        EXPECT_EQ(game.gameSetup.currentTurn, saved ? 5 : 1);
        // The failure shows its message for two seconds.
        if (!saved) {
            EXPECT_GE(frontEnd.media().millisecs() - start, 2000u);
        }
        EXPECT_TRUE(game.gameText.infoBoxTxt.empty());
    }
}

TEST(MainMenu, DifficultyCycleRecoversFromALevelOutOfRange) {
    struct Case {
        int level, next;
    };
    // Levels 1, 2 and 3 step round to the next, with 3 wrapping to 1. Anything outside 1 to 3,
    // such as 0, -4 or 7, becomes 1, and diffLevelFrame follows as the new level less one.
    const Case cases[] = {{1, 2}, {2, 3}, {3, 1}, {0, 1}, {-4, 1}, {7, 1}};
    for (const Case& c : cases) {
        TGameSetup setup;
        menuSelector menu;
        setup.level = c.level;
        cycleDifficulty(setup, menu);
        EXPECT_EQ(setup.level, c.next) << c.level;
        EXPECT_EQ(menu.diffLevelFrame, c.next - 1) << c.level;
    }
}

TEST(MainMenu, DefineKeysTakesOnlyFreeLettersInOrder) {
    ScreenScript script;
    FrontEnd frontEnd(script);
    Game& game = frontEnd.game();
    downTo(script, MainMenuItem::DefineKeys);
    script.tapKey(enter);
    // Left: G and g are commands, 5 and Q are not lower-case letters.
    for (int c : {'G', 'g', '5', 'Q', 'q'})
        script.type(c);
    // Up Left: q is taken now, n and t are commands.
    for (int c : {'q', 'n', 't', 'w'})
        script.type(c);
    // The remaining five bindings each take the first free letter typed. In all seven the letter
    // is stored upper-case, so 'q' binds as 'Q'.
    for (int c : {'e', 'r', 'f', 'v', 'd'})
        script.type(c);
    // After the seventh binding a row is lit again, and three downs from there end on Quit.
    script.waitFor("back on the menu", [](const Game& g) { return highlighted(g).has_value(); });
    script.tapKey(down, 3);
    script.tapKey(enter);

    EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit);
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    const TKeyHandler& keys = game.keyHandler;
    // Listed in the order the screen asks for them, which is the order in which the typed letters
    // above fill them.
    const int bound[] = {keys.keyLeft,      keys.keyUpLeft,   keys.keyUpRight, keys.keyRight,
                         keys.keyDownRight, keys.keyDownLeft, keys.keySelect};
    const int expected[] = {'Q', 'W', 'E', 'R', 'F', 'V', 'D'};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(bound[i], expected[i]) << i;
}

TEST(MainMenu, MissingFilesLeaveOnlyQuitAndEndAfterTheError) {
    // missing names the one file removed; pressQuit says whether the script ends the menu itself;
    // quitsBeforeTheTitleIsIn picks which timing bound applies.
    struct Case {
        const char* missing;
        bool pressQuit;
        bool quitsBeforeTheTitleIsIn;
    };
    const Case cases[] = {
        {"terrain.map", false, false},
        {"TWarden.unit", true, true},
    };
    for (const Case& c : cases) {
        ScreenScript script;
        FrontEnd frontEnd(script, {c.missing});
        Game& game = frontEnd.game();
        // Either file counts as one missing startup file, yet startUp still completes and the menu
        // runs.
        ASSERT_EQ(game.gameSetup.missingStartupFiles, 1) << c.missing;
        // Start Game and Difficulty are inert.
        script.tapKey(down);
        script.tapKey(enter);
        script.tapKey(down, 2);
        script.tapKey(enter);
        if (c.pressQuit) {
            script.tapKey(down, 6);
            script.tapKey(enter);
        } else {
            // Nothing more: the menu ends by itself.
            script.waitFor("the error ends the menu", [](const Game&) { return false; });
        }
        // The span covers the title's fade-in and the error's display, so the bounds below tell
        // the two endings apart.
        const std::uint32_t start = frontEnd.media().millisecs();
        EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit) << c.missing;
        const std::uint32_t took = frontEnd.media().millisecs() - start;
        // With terrain.map gone, the never-true wait stays pending and the script is unfinished,
        // yet stuckAt is still expected to be empty.
        EXPECT_EQ(script.finished(), c.pressQuit) << c.missing;
        EXPECT_EQ(script.stuckAt(), "") << c.missing;
        EXPECT_EQ(game.gameTypeMenu.cursorY, 0) << c.missing;
        EXPECT_EQ(game.gameSetup.level, 2) << c.missing;
        if (c.quitsBeforeTheTitleIsIn) {
            // Pressing Quit ends the menu before the fade-in and the error's two seconds could
            // both have run.
            EXPECT_LT(took, 4000u) << c.missing;
        } else {
            // The title fades in from its first fortieth, 100 ms a step,
            // then the error shows for two seconds.
            EXPECT_GE(took, 3900u + 2000u) << c.missing;
            EXPECT_LT(took, 6500u) << c.missing;
        }
        EXPECT_TRUE(game.gameText.infoBoxTxt.empty()) << c.missing;
    }
}

TEST(MainMenu, ScenarioThatCannotBeReadEndsWithTheMissingFilesError) {
    ScreenScript script;
    FrontEnd frontEnd(script, {"terrain2.map"});
    Game& game = frontEnd.game();
    // terrain2.map is not a startup file, so it is only counted once the scenario that needs it is
    // chosen.
    ASSERT_EQ(game.gameSetup.missingStartupFiles, 0);
    downTo(script, MainMenuItem::StartGame);
    script.tapKey(enter);
    script.tapKey(down); // Scenario
    script.tapKey(enter);
    // Typing 2 picks the second scenario. Its map cannot be read, so the count rises to 1 and the
    // menu ends with Quit.
    script.type('2');

    EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit);
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    EXPECT_EQ(game.gameSetup.missingStartupFiles, 1);
}

TEST(VideoOptions, TileSetAloneAppliesAtOnceAndKeepsTheSettings) {
    ScreenScript script;
    FrontEnd frontEnd(script);
    Game& game = frontEnd.game();
    downTo(script, MainMenuItem::GraphicOptions);
    script.tapKey(enter);
    script.tapKey(down, 2); // from Full Screen to Tile Set
    script.tapKey(enter);
    script.tapKey(down);
    script.tapKey(enter); // Return: no prompt, straight back to the menu
    script.tapKey(down, 4);
    script.tapKey(enter);

    EXPECT_EQ(runFrontEnd(game), FrontEndChoice::Quit);
    EXPECT_TRUE(script.finished()) << script.stuckAt();
    // The switch sets oldTileSet at once, and the settings file is rewritten with only the field
    // after 800,600 changed from 0 to 1.
    EXPECT_EQ(game.gameSetup.oldTileSet, 1);
    EXPECT_EQ(frontEnd.dir().read("gameInfo.unit"),
              "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,1,"
              "ShadowLords,Galanor,1,0,0,0\r\n");
}

TEST(VideoOptions, ResolutionChangeAsksBeforeEndingTheProgram) {
    struct Case {
        int answer;
        FrontEndChoice choice;
        int xRes;
        std::string settings;
    };
    // Answering n keeps the shipped line and an 800 width. Answering Y writes 1024,768 and ends
    // the menu with Quit without any more keys.
    const Case cases[] = {
        {'n', FrontEndChoice::Quit, 800, shippedSettings},
        {'Y', FrontEndChoice::Quit, 1024,
         "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,1024,768,0,"
         "ShadowLords,Galanor,1,0,0,0\r\n"},
    };
    for (const Case& c : cases) {
        ScreenScript script;
        FrontEnd frontEnd(script);
        Game& game = frontEnd.game();
        downTo(script, MainMenuItem::GraphicOptions);
        script.tapKey(enter);
        script.tapKey(down); // Resolution
        script.tapKey(enter);
        // Two rows down in the resolution list is the 1024 by 768 choice, as the settings written
        // in the Y case show.
        script.tapKey(down, 2);
        script.tapKey(enter);
        script.type('x'); // not an answer
        script.type(c.answer);
        if (c.answer == 'n') {
            // Back on the menu, still highlighting Graphic Options.
            script.waitFor("menu", [](const Game& g) {
                return highlighted(g) == MainMenuItem::GraphicOptions;
            });
            script.tapKey(down, 4);
            script.tapKey(enter);
        }

        EXPECT_EQ(runFrontEnd(game), c.choice) << c.answer;
        EXPECT_TRUE(script.finished()) << c.answer << ": " << script.stuckAt();
        EXPECT_EQ(game.gameSetup.xRes, c.xRes) << c.answer;
        EXPECT_EQ(frontEnd.dir().read("gameInfo.unit"), c.settings) << c.answer;
    }
}

TEST(TextPages, OnePagePerConfirmationAndNoEmptyLastPage) {
    struct Case {
        int lines;
        int resolution;
        int pages;
    };
    // Pages hold 27 lines at 800 wide and 22 at 1024. No lines still make one page, and 54 lines
    // fill exactly two pages with no empty third. At 1024, 60 lines split into 22, 22 and 16 for
    // three pages.
    const Case cases[] = {
        {0, 800, 1},  {27, 800, 1},  {28, 800, 2},  {54, 800, 2},
        {60, 800, 3}, {22, 1024, 1}, {23, 1024, 2}, {60, 1024, 3},
    };
    for (const Case& c : cases) {
        const std::string settings =
            c.resolution == 800 ? shippedSettings
                                : "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,1024,768,0,"
                                  "ShadowLords,Galanor,1,0,0,0\r\n";
        ScreenScript script;
        FrontEnd frontEnd(script, {}, settings);
        std::string text;
        for (int i = 0; i < c.lines; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        frontEnd.dir().write("pages.txt", text);
        int turns = 0;
        // Every confirmation is read before the next frame: one per page.
        for (int i = 0; i < 10; ++i) {
            // Ten Enters are queued, but showTextPages returns after its last page, so turns
            // counts only the ones it read.
            script.add("turn", [&turns](Game&, media::Media& m) {
                ScreenScript::tap(m, enter);
                ++turns;
                return true;
            });
            script.waitFor("page drawn", [](const Game&) { return true; });
        }
        showTextPages(frontEnd.game(), "pages.txt");
        EXPECT_EQ(turns, c.pages) << c.lines << " lines at " << c.resolution;
    }
}

TEST(TextPages, JoystickButtonTurnsThePage) {
    // Nothing else on a joystick can leave the pages.
    ScreenScript script;
    FrontEnd frontEnd(script);
    // Forty empty lines at 800 wide make two pages, 27 lines then 13, so only two of the four
    // queued presses happen.
    frontEnd.dir().write("pages.txt", std::string(40, '\n'));
    int presses = 0;
    for (int i = 0; i < 4; ++i) {
        script.add("press", [&presses](Game&, media::Media& m) {
            m.scriptJoyButton(0, true);
            ++presses;
            return true;
        });
        script.add("release", [](Game&, media::Media& m) {
            m.scriptJoyButton(0, false);
            return true;
        });
    }
    showTextPages(frontEnd.game(), "pages.txt");
    EXPECT_EQ(presses, 2);
}

TEST(TextPages, MissingFileShowsNothing) {
    ScreenScript script;
    FrontEnd frontEnd(script);
    // Neither call may present a frame when its files are absent.
    const std::uint64_t frames = frontEnd.media().framesPresented();
    showTextPages(frontEnd.game(), "absent.txt");
    showInstructions(frontEnd.game(), "absent.txt", "also-absent.txt");
    EXPECT_EQ(frontEnd.media().framesPresented(), frames);
}
