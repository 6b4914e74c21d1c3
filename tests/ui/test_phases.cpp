/*
 * Checks phase and difficulty names, how TGameSetup::nextPhase advances the phase and the turn,
 * and the status lines that refreshStatusText writes. Phase names take the side names from the
 * setup. The enemy plays phases 1 and 2, and the status line names our side from phase 3 on.
 */
#include "app/game.h"
#include "tests/support/headless_game.h"
#include "ui/phases.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order: the directory, then media inside it, then the game on
// that media. Reordering them would build a member from one not yet made.
struct PhaseGame {
    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media = [this] {
        media::HeadlessOptions options;
        // The headless media is given the Discard raster option.
        options.raster = media::Raster::Discard;
        return testing_support::headlessMedia(dir.path(), std::move(options));
    }();
    Game game{*media};

    // The side names are set here because phase names and status lines are built from them.
    PhaseGame() {
        game.gameSetup.ourName = "Galanor";
        game.gameSetup.enemyName = "ShadowLords";
    }
};

} // namespace

TEST(Phases, NamesFollowTheSides) {
    PhaseGame g;
    // Phases 1 and 2 carry the enemy name and 4 and 5 ours. Phases 0 and 7, and -1 as checked
    // below, give an empty name.
    const char* expected[] = {"",
                              "ShadowLords Movement",
                              "ShadowLords Combat",
                              "Reinforcements",
                              "Galanor Movement",
                              "Galanor Combat",
                              "Options",
                              ""};
    for (int phase = 0; phase <= 7; ++phase)
        EXPECT_EQ(phaseName(g.game, static_cast<Phase>(phase)), expected[phase]) << phase;
    EXPECT_EQ(phaseName(g.game, static_cast<Phase>(-1)), "");
}

TEST(Phases, DifficultyNames) {
    // Only levels 1 to 3 have names; 0 and 4 give an empty string.
    const char* expected[] = {"", "Beginner", "Advanced", "Expert", ""};
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(difficultyName(level), expected[level]) << level;
}

TEST(Phases, NextPhaseWrapsOnlyAfterOptions) {
    struct Case {
        int turn, phase, nextTurn, nextPhase;
    };
    // Only phase 6 rolls over, to phase 1 of the next turn. Every other phase just adds one and
    // keeps the turn, for example 12/3 becomes 12/4.
    const Case cases[] = {{12, 6, 13, 1},
                          {12, 3, 12, 4},
                          {1, 1, 1, 2},
                          {1, 5, 1, 6},
                          // No other check: a phase out of range just counts on.
                          {3, 7, 3, 8},
                          {3, 0, 3, 1}};
    for (const Case& c : cases) {
        // Each case starts from a fresh setup, so no turn or phase carries over between cases.
        TGameSetup setup;
        setup.currentTurn = c.turn;
        setup.currentPhase = c.phase;
        setup.nextPhase();
        EXPECT_EQ(setup.currentTurn, c.nextTurn) << c.turn << "/" << c.phase;
        EXPECT_EQ(setup.currentPhase, c.nextPhase) << c.turn << "/" << c.phase;
    }
}

TEST(Phases, StatusTextNamesWhoseTurnItIs) {
    PhaseGame g;
    TGameSetup& setup = g.game.gameSetup;
    setup.currentTurn = 7;
    struct Case {
        int phase;
        const char* player;
        const char* line;
    };
    // The player line follows the side playing the phase: the enemy for 1 and 2, ours for 3 and 6.
    const Case cases[] = {{1, "Player: ShadowLords", "Turn: 7, Phase: ShadowLords Movement"},
                          {2, "Player: ShadowLords", "Turn: 7, Phase: ShadowLords Combat"},
                          {3, "Player: Galanor", "Turn: 7, Phase: Reinforcements"},
                          {6, "Player: Galanor", "Turn: 7, Phase: Options"}};
    for (const Case& c : cases) {
        setup.currentPhase = c.phase;
        // Setting txt3 first shows that each refresh clears it, not just leaves it alone.
        g.game.gameText.txt3 = "stale";
        refreshStatusText(g.game);
        EXPECT_EQ(g.game.gameText.txt1, c.player);
        EXPECT_EQ(g.game.gameText.txt2, c.line);
        EXPECT_EQ(g.game.gameText.txt3, "");
    }
}
