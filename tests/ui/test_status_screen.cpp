/*
 * Tests the status screen: where the fortress list places each entry, which inputs close the
 * screen, which background it draws before and after play begins, and which fortresses and rune
 * rings it counts. Most tests build headless media over a temporary directory, put a Game on it,
 * open 800x600 graphics and call showStatusScreen, which blocks until a closing input arrives.
 * Inputs are injected by the media's script callback, keyed on how many frames have been
 * presented. So the frame count on return shows when the screen closed.
 */
#include "app/startup.h"
#include "tests/ui/screen_fixture.h"
#include "ui/status_screen.h"

#include <gtest/gtest.h>

using namespace screen_test;

// Entries fill a column of eleven rows, 20 pixels apart, before moving 100 pixels right. Entry 10
// is the last row of the first column (-80 + 10 * 20 = 120). Entry 11 starts the second column at
// x -225 back at y -80. Entry 19 is eight rows into it (y 80), and entry 22 opens the third column
// at x -125.
TEST(StatusScreen, FortressListFillsElevenRowsThenStartsANewColumn) {
    struct Case {
        int i;
        TPoint place;
    };
    for (const Case c : {Case{0, {-325, -80}}, Case{1, {-325, -60}}, Case{10, {-325, 120}},
                         Case{11, {-225, -80}}, Case{19, {-225, 80}}, Case{22, {-125, -80}}}) {
        SCOPED_TRACE(c.i);
        const TPoint p = fortressListPosition(c.i);
        EXPECT_EQ(p.x, c.place.x);
        EXPECT_EQ(p.y, c.place.y);
    }
}

namespace {

// A status screen whose input script sends `input` once `afterFrames` frames
// have been shown; returns how many frames the screen showed.
std::uint64_t framesUntilClosed(const std::function<void(media::Media&)>& input,
                                std::uint64_t afterFrames) {
    // The sent flag lets the script inject the input only once, however often it is called after
    // the frame threshold is reached.
    testing_support::TempDir dir;
    bool sent = false;
    media::HeadlessOptions options;
    options.raster = media::Raster::Discard;
    options.script = [&](media::Media& m) {
        if (!sent && m.framesPresented() >= afterFrames) {
            sent = true;
            input(m);
        }
    };
    auto media = testing_support::headlessMedia(dir.path(), std::move(options));
    Game game(*media);
    media->openGraphics(800, 600, 0, 60, 0);
    showStatusScreen(game);
    // Whichever input closes the screen, the mouse pointer must be hidden again on return.
    EXPECT_FALSE(media->pointerShown());
    return media->framesPresented();
}

} // namespace

TEST(StatusScreen, ClosesOnATypedCharacterFromNineUpAClickOrJoystickButtonZero) {
    struct Case {
        const char* name;
        std::function<void(media::Media&)> input;
    };
    const Case cases[] = {
        {"tab", [](media::Media& m) { m.scriptType(9); }},
        {"letter", [](media::Media& m) { m.scriptType('x'); }},
        {"left click",
         [](media::Media& m) {
             m.scriptMouseButton(1, true);
             m.scriptMouseButton(1, false);
         }},
        {"joystick button 0", [](media::Media& m) { m.scriptJoyButton(0, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly three frames means the screen closed on the very input sent after the third
        // frame and presented no further frame.
        EXPECT_EQ(framesUntilClosed(c.input, 3), 3u);
    }
}

TEST(StatusScreen, BackspaceDoesNotCloseIt) {
    testing_support::TempDir dir;
    int pumps = 0;
    media::HeadlessOptions options;
    options.raster = media::Raster::Discard;
    options.script = [&](media::Media& m) {
        ++pumps;
        // The pumps guard sends backspace on the first call only, even if the script runs again
        // while one frame is still shown. Enter at frame 4 then closes the screen, so reaching
        // four frames proves backspace alone did not.
        if (m.framesPresented() == 1 && pumps == 1) m.scriptType(8);
        if (m.framesPresented() == 4) m.scriptType(13);
    };
    auto media = testing_support::headlessMedia(dir.path(), std::move(options));
    Game game(*media);
    media->openGraphics(800, 600, 0, 60, 0);
    showStatusScreen(game);
    EXPECT_GE(media->framesPresented(), 4u);
}

TEST(StatusScreen, ShowsTheMenuBeforePlayBeginsAndTheMapAfterwards) {
    struct Case {
        int turn, phase;
        bool menu;
    };
    // Turn 1 phase 1 and turn 0 count as before play and show the menu. Turn 1 phase 2 and any
    // phase of turn 2 count as in play and show the map's top bar.
    for (const Case c :
         {Case{1, 1, true}, Case{0, 4, true}, Case{1, 2, false}, Case{2, 1, false}}) {
        // The trace label packs turn and phase into one number, e.g. turn 2 phase 1 gives 21.
        SCOPED_TRACE(c.turn * 10 + c.phase);
        testing_support::TempDir dir;
        media::HeadlessOptions options;
        options.script = [](media::Media& m) { m.scriptType(13); };
        auto media = testing_support::headlessMedia(dir.path(), std::move(options));
        Game game(*media);
        media->openGraphics(800, 600, 0, 60, 0);
        media->setBlend(3);
        game.screenCentreX = 400;
        game.screenCentreY = 300;
        game.gameSetup.currentTurn = c.turn;
        game.gameSetup.currentPhase = c.phase;
        showStatusScreen(game);
        // Above the panel, in the top bar of the map or on the menu's
        // backdrop.
        const Rgba backdrop = overBlack(imagePixel(game.mainMenu.background, 100, 10), 1.0f);
        const Rgba hud = overBlack(imagePixel(game.gameText.hud, 100, 10), 0.75f);
        const Rgba shown = unpack(media->pixel(100, 10));
        // The backdrop is expected fully opaque and the bar at 0.75 alpha, each over black. A
        // tolerance of 2 per channel allows for blending rounding.
        EXPECT_RGB_NEAR(shown, c.menu ? backdrop : hud, 2);
    }
}

TEST(StatusScreen, PlacesKeptOffTheMapAreNotListedOrCounted) {
    testing_support::TempDir dir;
    dir.copyShippedData();
    auto media = testing_support::headlessMedia(dir.path(), {media::Raster::Discard, {}});
    Game game(*media);
    startUp(game);
    ASSERT_EQ(game.fortresses.size(), 31u);
    // The shipped first scenario keeps one fortress and one rune ring record
    // out of play, off the left edge of the map.
    const std::vector<FortressControl> listed = fortressControl(game);
    // 31 fortress records load but only 30 are listed. The sum of galanorOwned over the listed
    // ones must then match the setup's own-side count, as the ring counts must.
    EXPECT_EQ(listed.size(), 30u);
    int held = 0;
    for (const FortressControl& f : listed)
        held += f.galanorOwned;
    EXPECT_EQ(held, game.gameSetup.fortressesG);
    const RuneRingControl rings = runeRingControl(game);
    EXPECT_EQ(rings.own, game.gameSetup.runeRingsG);
    EXPECT_EQ(rings.enemy, game.gameSetup.runeRingsSL);

    // Moving a listed fortress to x -83, left of the map, drops it from the list as well.
    game.fortresses[0].x = -83;
    EXPECT_EQ(fortressControl(game).size(), 29u);
}
