/*
 * Tests the pure odds functions for reinforcements. The percent chance that a dormant unit
 * mobilises drops 15 per ring of distance to a friend or enemy, from 75 next door to 0 at six
 * rings, and the better of the two sides counts. Leader bonuses shift the highest roll that still
 * mobilises. Fortresses and citadels have their own fixed roll limits.
 */
#include "rules/reinforcement_odds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every distance is measured from this position, column 8 and row 12 of the grid.
constexpr TPoint dormant{448, 684};

// A position `across` tiles and `down` rows from the dormant unit.
TPoint away(int across, int down) {
    // For example away(2, 0) is 112 pixels to the right on the same row.
    return {dormant.x + across * 56, dormant.y + down * 57};
}

} // namespace

TEST(MobilisationChance, TheNearerTheUnitsTheBetterTheChance) {
    struct Case {
        const char* what;
        std::vector<TPoint> friends, enemies;
        int chance;
    };
    // Within one side, the last unit within five rings sets the chance, unless one next door ends
    // the search at 75; a single pixel past 56 already drops to the two-ring 60.
    const Case cases[] = {
        {"nobody", {}, {}, 0},
        {"a friend next door", {away(1, 0)}, {}, 75},
        {"a friend up and to the side", {{dormant.x + 28, dormant.y - 57}}, {}, 75},
        {"a friend on the same hex", {dormant}, {}, 75},
        {"a friend a pixel past one ring", {{dormant.x + 57, dormant.y}}, {}, 60},
        {"two rings", {away(2, 0)}, {}, 60},
        {"three rings", {away(0, 3)}, {}, 45},
        {"four rings", {away(-4, 2)}, {}, 30},
        {"five rings", {away(5, -5)}, {}, 15},
        {"six rings", {away(6, 0)}, {}, 0},
        {"an enemy next door", {}, {away(-1, 0)}, 75},
        {"an enemy three rings off", {}, {away(3, 3)}, 45},
        {"the last friend within five rings counts", {away(2, 0), away(5, 0)}, {}, 15},
        {"even when an earlier one was nearer", {away(5, 0), away(2, 0)}, {}, 60},
        {"a friend beyond five rings changes nothing", {away(2, 0), away(7, 0)}, {}, 60},
        {"one next door settles it at once", {away(1, 0), away(5, 0)}, {}, 75},
        {"the better of the two sides", {away(4, 0)}, {away(2, 0)}, 60},
        {"the better of the two sides", {away(2, 0)}, {away(4, 0)}, 60},
        {"an enemy next door beats friends further off", {away(2, 0)}, {away(0, 1)}, 75},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mobilisationChance(dormant, c.friends, c.enemies), c.chance) << c.what;
}

TEST(MobilisationChance, LeadersAddTheirOwnBonus) {
    struct Case {
        const char* name;
        int chance;
        int highestRoll; // the highest roll (1 to 100) that still mobilises, 0 for none
    };
    // At chance 75 the cases give Yarthros +20, Sithrin +10, Khalaz +5 and Oberdon -20; at 0
    // Oberdon and Aldric get nothing, and Oberdon at 15 still gets nothing.
    const Case cases[] = {
        {"Aldric", 75, 75}, {"Yarthros", 75, 95}, {"Oberdon", 75, 55}, {"Sithrin", 75, 85},
        {"Khalaz", 75, 80}, {"Yarthros", 0, 20},  {"Sithrin", 0, 10},  {"Khalaz", 0, 5},
        {"Oberdon", 0, 0},  {"Aldric", 0, 0},     {"Oberdon", 15, 0},  {"Yarthros", 15, 35},
    };
    for (const Case& c : cases) {
        // With no chance at all, only the refusal of roll 1 is checked.
        if (c.highestRoll > 0) {
            EXPECT_TRUE(mobilised(c.highestRoll, c.chance, c.name)) << c.name << " " << c.chance;
        }
        EXPECT_FALSE(mobilised(c.highestRoll + 1, c.chance, c.name)) << c.name << " " << c.chance;
    }
}

TEST(FortressReinforcement, CitadelsAreReinforcedMoreOften) {
    struct Case {
        int roll;
        bool citadel;
        bool reinforced;
    };
    // A fortress joins on rolls 1 to 28 and a citadel on 1 to 43.
    const Case cases[] = {
        {1, false, true}, {28, false, true}, {29, false, false}, {100, false, false},
        {29, true, true}, {43, true, true},  {44, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fortressReinforced(c.roll, c.citadel), c.reinforced)
            << c.roll << (c.citadel ? " citadel" : " fortress");
}
