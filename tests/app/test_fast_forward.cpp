// Fast-forward of the ShadowLords' turn: holding Space or the left mouse
// button skips the showing, never the rules.
#include "app/game.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

constexpr std::uint32_t fixedSeed = 11;

// The shipped first scenario read by the program's own start-up, ready for
// the ShadowLords' first turn.
struct FastForward : ::testing::Test {
    TempDir dir;
    std::unique_ptr<media::Media> media;
    std::unique_ptr<Game> game;

    void SetUp() override {
        dir.copyShippedData();
        media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
        static_cast<media::HeadlessAudio&>(media->audio()).setMixing(false);
        game = std::make_unique<Game>(*media);
        startUp(*game);
        ASSERT_EQ(game->gameSetup.missingStartupFiles, 0);
    }

    struct Played {
        GameState state;
        std::uint32_t ms = 0;
    };

    // The ShadowLords' march and combat from `start` with the fixed dice,
    // and how long the player watched them.
    Played playComputerTurn(const GameState& start) {
        game->state() = start;
        game->selector.x = hexgrid::middleHex.x;
        game->selector.y = hexgrid::middleHex.y;
        game->random.seed(fixedSeed);
        const std::uint32_t began = media->millisecs();
        game->turnRules.shadowRizuTurn(*game);
        game->turnRules.resolveBattles(*game, Side::ShadowLords);
        return {game->state(), media->millisecs() - began};
    }
};

TEST_F(FastForward, HoldingItShowsTheSameTurnFaster) {
    struct Hold {
        const char* what;
        std::function<void(media::Media&, bool)> set;
    };
    const GameState start = game->state();
    const Played watched = playComputerTurn(start);
    ASSERT_FALSE(watched.state == start); // the ShadowLords did something

    for (const Hold& hold :
         {Hold{"Space",
               [](media::Media&m, bool down) {
                   down ? m.scriptKeyDown(media::key::space) : m.scriptKeyUp(media::key::space);
               }},
          Hold{"left button", [](media::Media&m, bool down) { m.scriptMouseButton(1, down); }}}) {
        SCOPED_TRACE(hold.what);
        hold.set(*media, true);
        const Played skipped = playComputerTurn(start);
        hold.set(*media, false);

        EXPECT_TRUE(skipped.state == watched.state);
        EXPECT_LT(skipped.ms * 10, watched.ms) << skipped.ms << " ms against " << watched.ms;
    }
}

TEST_F(FastForward, TheHoldIsOnlyHeardInTheComputersTurn) {
    media->scriptKeyDown(media::key::space);
    const std::uint32_t began = media->millisecs();
    game->screen.wait(500);
    EXPECT_EQ(media->millisecs() - began, 500u);
}

} // namespace
