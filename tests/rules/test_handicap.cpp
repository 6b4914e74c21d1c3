/*
 * Checks how the difficulty level strengthens the ShadowLords. Handicap::forLevel turns a level
 * into a step of 0, 2 or 4, and levels above 3 count as 3. The step adds 250 or 500 troops to any
 * non-zero troop count and to enemy garrisons. It also raises leader values by 1 or 2, up to 9,
 * and replaces the turn limit with 45 or 40. applyHandicap then applies the same handicap to a
 * freshly loaded scenario and leaves Galanor's army alone.
 */
#include "rules/handicap.h"
#include "tests/world/world_fixture.h"
#include "world/scenario_loader.h"

#include <gtest/gtest.h>

TEST(Handicap, EachLevelStrengthensTheShadowLordsAndShortensTheWar) {
    struct Case {
        int level;
        int step;
        int troops;    // a unit's 100 warriors
        int leader5;   // a leader value of 5
        int leader8;   // a leader value of 8
        int garrison;  // an empty enemy garrison
        int turnLimit; // from 50 as read
    };
    const Case cases[] = {
        {0, 0, 100, 5, 8, 0, 50},   {1, 0, 100, 5, 8, 0, 50},   {2, 2, 350, 6, 9, 250, 45},
        {3, 4, 600, 7, 9, 500, 40}, {9, 4, 600, 7, 9, 500, 40}, // a level above Expert is Expert
    };
    for (const Case& c : cases) {
        const Handicap h = Handicap::forLevel(c.level);
        EXPECT_EQ(h.step(), c.step) << "level " << c.level;
        EXPECT_EQ(h.unitTroops(100), c.troops) << "level " << c.level;
        EXPECT_EQ(h.leaderValue(5), c.leader5) << "level " << c.level;
        EXPECT_EQ(h.leaderValue(8), c.leader8) << "level " << c.level;
        EXPECT_EQ(h.garrison(0), c.garrison) << "level " << c.level;
        EXPECT_EQ(h.garrison(40), 40 + c.garrison) << "level " << c.level;
        EXPECT_EQ(h.turnLimit(50), c.turnLimit) << "level " << c.level;
    }
}

TEST(Handicap, AUnitWithNoneOfATroopTypeStaysWithout) {
    struct Case {
        int level, count, after;
    };
    // A count of 0 stays 0 at every level. A count of 1 becomes 251 at level 2 and 501 at level 3.
    const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 1, 1}, {2, 1, 251}, {3, 1, 501}};
    for (const Case& c : cases)
        EXPECT_EQ(Handicap::forLevel(c.level).unitTroops(c.count), c.after)
            << "level " << c.level << ", " << c.count;
}

TEST(Handicap, LeaderValuesStopAtNineAboveBeginner) {
    EXPECT_EQ(Handicap::forLevel(3).leaderValue(8), 9);
    EXPECT_EQ(Handicap::forLevel(2).leaderValue(9), 9);
    // At level 2 a leader value of 0 rises to 1, and 9 stays at the cap.
    EXPECT_EQ(Handicap::forLevel(2).leaderValue(0), 1);
    // Beginner changes nothing, not even a value above the limit.
    EXPECT_EQ(Handicap::forLevel(1).leaderValue(10), 10);
}

TEST(Handicap, BeginnerKeepsTheTurnLimitAsRead) {
    EXPECT_EQ(Handicap::forLevel(1).turnLimit(37), 37);
    // Above Beginner the limit does not depend on what was read: 37 becomes 45 at level 2, and 60
    // becomes 40 at level 3.
    EXPECT_EQ(Handicap::forLevel(2).turnLimit(37), 45);
    EXPECT_EQ(Handicap::forLevel(3).turnLimit(60), 40);
}

namespace {

// The first scenario as shipped, with one enemy army of 8 in every leader
// value and no riders, and one empty enemy fortress.
struct LoadedScenarioTest : world_testing::WorldTest {
    LoadedScenarioTest() {
        dir.copyShippedData();
        loadGameFiles(game, "gameInfo.unit", "galanor.unit", "TWarden.unit", "fortress.unit",
                      "runeRing.unit", 0);
        // The first enemy unit is set to 8 in each leader value, with 400 warriors and no riders,
        // so the cap at 9 and the skipped rider count can both be checked.
        TShadowRizu& veteran = game.shadowRizus[0];
        veteran.leadership = veteran.sorcery = veteran.experience = 8;
        veteran.riders = 0;
        veteran.warriors = 400;
        // The first fortress the ShadowLords hold is emptied and its index kept. emptyFortress
        // stays -1 if there is none, which the test asserts against.
        for (TFortress& fortress : game.fortresses) {
            if (fortress.galanorOwned == 0) {
                emptyFortress = fortress.index;
                fortress.warriors = fortress.riders = 0;
                break;
            }
        }
        game.gameSetup.turns = 50;
    }
    int emptyFortress = -1;
};

} // namespace

// The loaded state is restored before each level. Every ShadowLords fortress gains the added
// troops, even the empty one (0 becomes 250 or 500), while units gain only where they already had
// some.
TEST_F(LoadedScenarioTest, EachLevelStrengthensTheShadowLordsJustLoaded) {
    struct Case {
        int level;
        int troopsAdded;
        int veteranLeader; // the value 8 after the handicap
        int turns;
    };
    const Case cases[] = {{1, 0, 8, 50}, {2, 250, 9, 45}, {3, 500, 9, 40}};
    // A copy of the whole loaded state serves as the before picture for every case.
    const GameState loaded = game.state();
    ASSERT_GE(emptyFortress, 0);
    for (const Case& c : cases) {
        game.state() = loaded;
        game.gameSetup.level = c.level;

        applyHandicap(game);

        EXPECT_EQ(game.gameSetup.turns, c.turns) << "level " << c.level;
        const TShadowRizu& veteran = game.shadowRizus[0];
        EXPECT_EQ(veteran.warriors, 400 + c.troopsAdded) << "level " << c.level;
        EXPECT_EQ(veteran.riders, 0) << "level " << c.level;
        EXPECT_EQ(veteran.leadership, c.veteranLeader) << "level " << c.level;
        EXPECT_EQ(veteran.sorcery, c.veteranLeader) << "level " << c.level;
        EXPECT_EQ(veteran.experience, c.veteranLeader) << "level " << c.level;
        const TFortress& empty = game.fortresses[static_cast<std::size_t>(emptyFortress)];
        EXPECT_EQ(empty.warriors, c.troopsAdded) << "level " << c.level;
        EXPECT_EQ(empty.riders, c.troopsAdded) << "level " << c.level;
        for (std::size_t i = 0; i < game.fortresses.size(); ++i) {
            const TFortress& before = loaded.fortresses[i];
            const TFortress& after = game.fortresses[i];
            const int added = before.galanorOwned == 0 ? c.troopsAdded : 0;
            EXPECT_EQ(after.warriors, before.warriors + added) << after.name;
            EXPECT_EQ(after.riders, before.riders + added) << after.name;
        }
        for (std::size_t i = 1; i < game.shadowRizus.size(); ++i) {
            const TShadowRizu& before = loaded.shadowRizus[i];
            const TShadowRizu& after = game.shadowRizus[i];
            EXPECT_EQ(after.warriors, before.warriors > 0 ? before.warriors + c.troopsAdded : 0);
            EXPECT_EQ(after.riders, before.riders > 0 ? before.riders + c.troopsAdded : 0);
            EXPECT_LE(after.leadership, 9);
            EXPECT_GE(after.leadership, before.leadership);
        }
        // The player's army is left alone.
        EXPECT_EQ(game.galanors, loaded.galanors) << "level " << c.level;
    }
}
