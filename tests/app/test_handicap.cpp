/*
 * Checks the per-level handicap: levels 0 and 1 use step 0, level 2 uses step 2, and level 3 and
 * above use step 4. Each step adds 125 to a unit's troops and to a garrison, so 100 troops become
 * 350 at step 2 and 600 at step 4. The turn limit becomes 45 at level 2 and 40 at level 3 for
 * every limit read in these cases.
 */
#include "app/handicap.h"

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
    // A count of 0 stays 0 at every level, while a count of 1 still gains the full 125 per step,
    // giving 251 at level 2.
    const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 1, 1}, {2, 1, 251}, {3, 1, 501}};
    for (const Case& c : cases)
        EXPECT_EQ(Handicap::forLevel(c.level).unitTroops(c.count), c.after)
            << "level " << c.level << ", " << c.count;
}

TEST(Handicap, LeaderValuesStopAtNineAboveBeginner) {
    // Above Beginner, a leader value rises by half the step and stops at 9, so 8 at level 3
    // becomes 9 rather than 10.
    EXPECT_EQ(Handicap::forLevel(3).leaderValue(8), 9);
    EXPECT_EQ(Handicap::forLevel(2).leaderValue(9), 9);
    EXPECT_EQ(Handicap::forLevel(2).leaderValue(0), 1);
    // Beginner changes nothing, not even a value above the limit.
    EXPECT_EQ(Handicap::forLevel(1).leaderValue(10), 10);
}

TEST(Handicap, BeginnerKeepsTheTurnLimitAsRead) {
    EXPECT_EQ(Handicap::forLevel(1).turnLimit(37), 37);
    EXPECT_EQ(Handicap::forLevel(2).turnLimit(37), 45);
    EXPECT_EQ(Handicap::forLevel(3).turnLimit(60), 40);
}
