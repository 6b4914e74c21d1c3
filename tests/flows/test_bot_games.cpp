// The bot playing whole games on the shipped scenarios through the program's
// own game cycles: games end for a real reason, the same seed plays the same
// game whatever came before it in the run, and a series of won, lost and
// abandoned games each starts afresh.
#include "app/bot_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> endReasons = {
    "You are out of time!",
    "All Galanor Troops are Defeated!",
    "The Yarthros Citadel has fallen!",
    "Prince Yarthros has fallen!!",
    "Zaressth has been killed!",
    "The ShadowLords Citadel has fallen!",
    "Zaressth's Citadel has fallen!",
};

std::vector<BotGameResult> playSeries(const std::vector<BotGameSetup>& setups) {
    std::vector<BotGameResult> results;
    BotGames games(GAME_SOURCE_DIR "/data");
    games.play(
        static_cast<int>(setups.size()),
        [&setups](int i) { return setups[static_cast<std::size_t>(i)]; },
        [&results](const BotGameResult& result) { results.push_back(result); });
    return results;
}

bool sameGame(const BotGameResult& a, const BotGameResult& b) {
    return a.exit == b.exit && a.reason == b.reason && a.turns == b.turns &&
           a.galanorLosses == b.galanorLosses && a.shadowLordsLosses == b.shadowLordsLosses &&
           a.score == b.score;
}

TEST(BotGames, EachScenarioIsPlayedToAnEndWithFightingOnBothSides) {
    for (const Scenario scenario : {Scenario::First, Scenario::Second}) {
        const std::vector<BotGameResult> results =
            playSeries({{scenario, Difficulty::Advanced, 7, 0}});
        ASSERT_EQ(results.size(), 1u);
        const BotGameResult& result = results.front();
        EXPECT_TRUE(result.exit == GameExit::Victory || result.exit == GameExit::Defeat);
        EXPECT_NE(std::find(endReasons.begin(), endReasons.end(), result.reason), endReasons.end())
            << result.reason;
        EXPECT_GE(result.turns, 1);
        EXPECT_LE(result.turns, 51);
        // The bot did attack, and was attacked.
        EXPECT_GT(result.shadowLordsLosses, 0);
        EXPECT_GT(result.galanorLosses, 0);
    }
}

// A game depends on its seed alone: played after a won, a lost or an
// abandoned game of the same run, it goes exactly as when played first.
TEST(BotGames, SameSeedPlaysTheSameGameWhateverCameBefore) {
    const BotGameSetup probe{Scenario::First, Difficulty::Expert, 11, 0};
    const std::vector<BotGameResult> alone = playSeries({probe});
    const std::vector<BotGameResult> afterOthers = playSeries({
        {Scenario::Second, Difficulty::Beginner, 3, 0},
        {Scenario::First, Difficulty::Beginner, 4, 2},
        {Scenario::First, Difficulty::Advanced, 5, 0},
        probe,
    });
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(afterOthers.size(), 4u);
    EXPECT_TRUE(sameGame(alone.front(), afterOthers.back()));
}

TEST(BotGames, AGameLeftForTheMenuEndsAfterItsTurnAndTheNextStartsAfresh) {
    const std::vector<BotGameResult> results = playSeries({
        {Scenario::First, Difficulty::Beginner, 21, 2},
        {Scenario::First, Difficulty::Beginner, 21, 0},
    });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].exit, GameExit::Quit);
    EXPECT_EQ(results[0].reason, "");
    EXPECT_EQ(results[0].turns, 3);
    // The second game of the same seed is played to its end from turn 1.
    EXPECT_NE(results[1].exit, GameExit::Quit);
    EXPECT_GT(results[1].turns, 3);
}

} // namespace
