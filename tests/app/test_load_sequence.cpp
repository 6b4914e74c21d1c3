// The load sequence the options menu and the main menu share: its messages,
// its waits, and a failed load that changes nothing.
#include "app/game.h"
#include "app/load_sequence.h"
#include "app/startup.h"
#include "tests/support/headless_game.h"
#include "ui/frame_renderer.h"
#include "world/saved_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LoadCase {
    const char* what;
    LoadOrigin origin;
    std::vector<std::string> messages;
    // How long the sequence waits, besides drawing its frames.
    std::uint32_t waitMs;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.what;
}

class LoadSequence : public ::testing::TestWithParam<LoadCase> {
  protected:
    LoadSequence() {
        dir.copyShippedData();
        media::HeadlessOptions options;
        options.raster = media::Raster::Discard;
        options.watch = [this](media::Media&) {
            if (game && !game->gameText.infoBoxTxt.empty()) {
                shown.push_back(game->gameText.infoBoxTxt);
            }
        };
        media = testing_support::headlessMedia(dir.path(), std::move(options));
        game = std::make_unique<Game>(*media);
        startUp(*game);
    }

    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media;
    std::unique_ptr<Game> game;
    std::vector<std::string> shown;
};

TEST_P(LoadSequence, LoadsTheSlotWithItsMessagesAndWaits) {
    const LoadCase c = GetParam();
    game->galanors[0].warriors = 123;
    ASSERT_TRUE(saveGame(*game));
    game->galanors[0].warriors = 1;

    const std::uint32_t start = media->millisecs();
    EXPECT_TRUE(runLoadSequence(*game, c.origin));
    const std::uint32_t elapsed = media->millisecs() - start;

    EXPECT_EQ(game->galanors[0].warriors, 123);
    EXPECT_EQ(shown, c.messages);
    // Each message frame waits at most one refresh for its turn.
    EXPECT_GE(elapsed, c.waitMs);
    EXPECT_LE(elapsed, c.waitMs + 17 * static_cast<std::uint32_t>(c.messages.size()));
    // The box is empty again afterwards.
    EXPECT_TRUE(game->gameText.infoBoxTxt.empty());
}

TEST_P(LoadSequence, AFailedLoadChangesNothingAndSaysNothingOfSuccess) {
    const LoadCase c = GetParam();
    ASSERT_TRUE(saveGame(*game));
    dir.write("shadowLords.sav", "rubbish\r\n");
    // A frame works out what is in sight; the state is taken as the player
    // sees it.
    drawFrame(*game, {});
    const GameState before = game->state();

    EXPECT_FALSE(runLoadSequence(*game, c.origin));
    EXPECT_TRUE(game->state() == before);
    for (const std::string& line : shown)
        EXPECT_NE(line, "Game loaded successfully ...");
}

// The main menu shows "Loading game, please wait ...." over its own screen
// before it asks for the load.
INSTANTIATE_TEST_SUITE_P(
    Origins, LoadSequence,
    ::testing::Values(
        LoadCase{"options menu",
                 LoadOrigin::OptionsMenu,
                 {"Loading game, please wait ....", "Game loaded successfully ..."},
                 350 + 750},
        LoadCase{"main menu", LoadOrigin::MainMenu, {"Game loaded successfully ..."}, 1000 + 750}),
    [](const auto& info) {
        return info.param.origin == LoadOrigin::MainMenu ? "MainMenu" : "OptionsMenu";
    });

} // namespace
