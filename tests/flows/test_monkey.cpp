// The whole program under random input for a short seeded run: no crash, the
// run reaches the games and their prompts, and it always winds down when
// asked. The long run is the monkey tool's.
#include "app/monkey_run.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t pumps = 30'000;

TEST(Monkey, RandomInputReachesTheGamesAndTheProgramStillEnds) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const MonkeyRun run = runMonkey(GAME_SOURCE_DIR "/data", seed, pumps);
        const MonkeyCoverage& c = run.coverage;
        EXPECT_TRUE(run.woundDown) << "seed " << seed;
        EXPECT_GE(c.pumps, pumps) << "seed " << seed;
        EXPECT_GE(run.gameCycles, 1) << "seed " << seed;
        EXPECT_GT(c.playerMovement, 0u) << "seed " << seed;
        EXPECT_GT(c.marchPrompts + c.garrisonPrompts + c.numberPad, 0u) << "seed " << seed;
    }
}

TEST(Monkey, SameSeedSameRun) {
    const MonkeyRun first = runMonkey(GAME_SOURCE_DIR "/data", 9, pumps / 3);
    const MonkeyRun second = runMonkey(GAME_SOURCE_DIR "/data", 9, pumps / 3);
    EXPECT_EQ(first.coverage.pumps, second.coverage.pumps);
    EXPECT_EQ(first.coverage.highestTurn, second.coverage.highestTurn);
    EXPECT_EQ(first.coverage.marchPrompts, second.coverage.marchPrompts);
    EXPECT_EQ(first.coverage.playerMovement, second.coverage.playerMovement);
    EXPECT_EQ(first.gameCycles, second.gameCycles);
}

} // namespace
