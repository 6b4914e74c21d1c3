/*
 * Checks startUp against a temporary data folder. Any one required file removed sets
 * gameSetup.missingStartupFiles, while an empty file or one named in another letter case does not.
 * The settings file picks the display size, centre and button shift. The splash ends after four
 * seconds or on certain inputs, and a missing file makes the game cycles quit. The headless
 * media's virtual clock times each wait.
 */
#include "app/game.h"
#include "app/startup.h"
#include "media/image_loader.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <functional>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

// A readable settings line whose 800,600 fields choose the display; later tests reuse its prefix
// with other resolutions spliced in.
const char* const settings800 = "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,800,600,0,"
                                "ShadowLords,Galanor,1,0,0,0\r\n";

// gameInfo.unit is written last so a readable settings line replaces the placeholder the loop gave
// it.
void writeStartupFiles(const TempDir& dir) {
    for (const char* name : startupFiles)
        dir.write(name, "x\r\n");
    dir.write("gameInfo.unit", settings800);
}

} // namespace

class StartupFiles : public ::testing::TestWithParam<const char*> {};

// Removing any single name in startupFiles sets the flag to 1.
TEST_P(StartupFiles, OneMissingFileSetsTheFlag) {
    TempDir dir;
    writeStartupFiles(dir);
    std::filesystem::remove(dir.path() / GetParam());
    auto media = headlessMedia(dir.path());
    Game game(*media);
    startUp(game);
    EXPECT_EQ(game.gameSetup.missingStartupFiles, 1);
}

TEST_P(StartupFiles, OneEmptyFileDoesNotSetTheFlag) {
    TempDir dir;
    writeStartupFiles(dir);
    // The settings file keeps its line; every other file, emptied, still counts as present.
    if (std::string(GetParam()) != "gameInfo.unit") dir.write(GetParam(), "");
    auto media = headlessMedia(dir.path());
    Game game(*media);
    startUp(game);
    EXPECT_EQ(game.gameSetup.missingStartupFiles, 0);
}

INSTANTIATE_TEST_SUITE_P(EachFile, StartupFiles, ::testing::ValuesIn(startupFiles));

TEST(Startup, FileNamesMatchInAnyLetterCase) {
    TempDir dir;
    writeStartupFiles(dir);
    std::filesystem::rename(dir.path() / "TWarden.unit", dir.path() / "twarden.UNIT");
    auto media = headlessMedia(dir.path());
    Game game(*media);
    startUp(game);
    EXPECT_EQ(game.gameSetup.missingStartupFiles, 0);
}

TEST(Startup, SettingsDecideTheDisplay) {
    struct Case {
        const char* resolution;
        int width, height, centreX, centreY, buttonShift;
    };
    // 640,480 and an empty resolution both fall back to 800 x 600; the centre is half the size,
    // and only 1024 x 768 shifts the buttons, by 60.
    const Case cases[] = {{"800,600", 800, 600, 400, 300, 0},
                          {"1024,768", 1024, 768, 512, 384, 60},
                          // A damaged file cannot open a display the screens cannot fill.
                          {"640,480", 800, 600, 400, 300, 0},
                          {"", 800, 600, 400, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        TempDir dir;
        writeStartupFiles(dir);
        dir.write("gameInfo.unit",
                  std::string("0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,") + c.resolution +
                      ",0,ShadowLords,Galanor,1,0,12,34\r\n");
        auto media = headlessMedia(dir.path());
        Game game(*media);
        startUp(game);
        EXPECT_EQ(media->graphicsWidth(), c.width);
        EXPECT_EQ(media->graphicsHeight(), c.height);
        EXPECT_EQ(game.screenCentreX, c.centreX);
        EXPECT_EQ(game.screenCentreY, c.centreY);
        EXPECT_EQ(game.buttonShift, c.buttonShift);
        EXPECT_FALSE(media->pointerShown());
    }
}

// With no files at all the flag is set and the defaults stay: an 800-wide display and 0 turns.
TEST(Startup, MissingSettingsFileKeepsTheDefaults) {
    TempDir dir;
    auto media = headlessMedia(dir.path());
    Game game(*media);
    startUp(game);
    EXPECT_EQ(game.gameSetup.missingStartupFiles, 1);
    EXPECT_EQ(media->graphicsWidth(), 800);
    EXPECT_EQ(game.gameSetup.turns, 0);
}

namespace {

// Runs the splash with `act` called on every pump; returns how long it lasted.
std::uint32_t splashDuration(const std::function<void(media::Media&)>& act) {
    TempDir dir;
    writeStartupFiles(dir);
    // act is passed as the headless input script; the clock is read after startUp, so only
    // showSplash is timed.
    auto media = headlessMedia(dir.path(), {media::Raster::Discard, act});
    Game game(*media);
    startUp(game);
    const std::uint32_t start = media->millisecs();
    showSplash(game);
    return media->millisecs() - start;
}

// Does `press` once the clock reaches `atMs`.
std::function<void(media::Media&)> at(std::uint32_t atMs,
                                      std::function<void(media::Media&)> press) {
    // The lambda is not mutable and may be copied into several std::function objects, so the flag
    // sits behind a shared pointer that all copies see, and press runs once.
    auto done = std::make_shared<bool>(false);
    return [=](media::Media& m) {
        if (!*done && m.millisecs() >= atMs) {
            *done = true;
            press(m);
        }
    };
}

} // namespace

TEST(Splash, EndsByItselfAfterFourSeconds) {
    const std::uint32_t lasted = splashDuration({});
    // The upper bound leaves 20 ms of slack past the four seconds.
    EXPECT_GE(lasted, 4000u);
    EXPECT_LE(lasted, 4020u);
}

TEST(Splash, EndsOnCharactersFromNineUpButNotBelow) {
    struct Case {
        int character;
        bool ends;
    };
    // Characters 1 and 8 leave the full four seconds; 9, 13, 27 and 'a', typed at 500 ms, end it
    // within 100 ms.
    const Case cases[] = {{8, false}, {1, false}, {9, true}, {13, true}, {27, true}, {'a', true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        const std::uint32_t lasted =
            splashDuration(at(500, [&](media::Media& m) { m.scriptType(c.character); }));
        if (c.ends) {
            EXPECT_LT(lasted, 600u);
        } else {
            EXPECT_GE(lasted, 4000u);
        }
    }
}

TEST(Splash, EndsOnLeftClickOrJoystickButtonZero) {
    EXPECT_LT(splashDuration(at(300,
                                [](media::Media& m) {
                                    m.scriptMouseButton(1, true);
                                    m.scriptMouseButton(1, false);
                                })),
              400u);
    // Button 0 is only pressed, never released, and still ends the splash before 400 ms.
    EXPECT_LT(splashDuration(at(300, [](media::Media& m) { m.scriptJoyButton(0, true); })), 400u);
    // Another joystick button does not end it.
    EXPECT_GE(splashDuration(at(300, [](media::Media& m) { m.scriptJoyButton(1, true); })), 4000u);
}

TEST(Splash, ShowsThePictureOfTheResolution) {
    for (const char* resolution : {"800,600", "1024,768"}) {
        SCOPED_TRACE(resolution);
        TempDir dir;
        writeStartupFiles(dir);
        dir.write("gameInfo.unit",
                  std::string("0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,") + resolution +
                      ",0,ShadowLords,Galanor,1,0,0,0\r\n");
        // The software raster keeps the frame's pixels for reading back, and Return typed at 100
        // ms ends the splash early.
        auto media =
            headlessMedia(dir.path(), {media::Raster::Software,
                                       at(100, [](media::Media& m) { m.scriptType(13); })});
        Game game(*media);
        startUp(game);
        showSplash(game);
        const media::Image& expected = game.gameSetup.xRes == 800 ? game.mainMenu.splashScreen800
                                                                  : game.mainMenu.splashScreen1024;
        ASSERT_EQ(expected.width(), media->graphicsWidth());
        ASSERT_EQ(expected.height(), media->graphicsHeight());
        // The frame shows the picture's pixels at its corners and middle.
        const media::ImageData* data = expected.data();
        for (auto [x, y] : {std::pair{0, 0},
                            {data->width - 1, data->height - 1},
                            {data->width / 2, data->height / 2}}) {
            // Four bytes per pixel; the first three go into the top three bytes, and the frame
            // pixel's low byte is masked off so only those three are compared.
            const std::uint8_t* p = &media::pixelsOf(*data)[(y * data->width + x) * 4];
            const std::uint32_t rgb = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                      (std::uint32_t{p[2]} << 8);
            EXPECT_EQ(media->pixel(x, y) & 0xFFFFFF00u, rgb) << x << "," << y;
        }
    }
}

TEST(GameCycle, MissingFilesQuitCloseTheDisplayAndStopTheTitleMusic) {
    TempDir dir;
    writeStartupFiles(dir);
    // With terrain.map gone the flag is set, and the cycles then set quit, put the music choice at
    // -1 and leave musicChannels[1] silent.
    std::filesystem::remove(dir.path() / "terrain.map");
    auto media = headlessMedia(dir.path());
    Game game(*media);
    startUp(game);
    runGameCycles(game);
    EXPECT_EQ(game.gameSetup.quit, 1);
    EXPECT_EQ(game.music.musicChoice, -1);
    EXPECT_FALSE(media->channelPlaying(game.musicChannels[1]));
}

TEST(Startup, ReadsTheFirstScenarioOnlyWhenEveryFileIsThere) {
    TempDir dir;
    dir.copyShippedData();
    {
        auto media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
        Game game(*media);
        startUp(game);
        EXPECT_EQ(game.gameSetup.missingStartupFiles, 0);
        EXPECT_EQ(game.galanors.size(), 23u);
        EXPECT_EQ(game.shadowRizus.size(), 20u);
        EXPECT_EQ(game.fortresses.size(), 31u);
        EXPECT_EQ(game.runeRings.size(), 9u);
        EXPECT_FALSE(game.mapTiles(0, 0).terrainType.empty());
        EXPECT_EQ(game.gameSetup.gUnits, 22);
    }
    // The first media and game were destroyed when the block closed; without region.map no Galanor
    // unit is read.
    std::filesystem::remove(dir.path() / "region.map");
    auto media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
    Game game(*media);
    startUp(game);
    EXPECT_EQ(game.gameSetup.missingStartupFiles, 1);
    EXPECT_TRUE(game.galanors.empty());
}
