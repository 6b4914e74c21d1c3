/*
 * Checks the multipliers each side fights with: a weighted sum of fortress, leadership, unit
 * share, terrain, region, luck, experience and fatigue; the sorcery a rune ring adds at a given
 * distance; and the numbers bonus drawn from the ratio of weighted troops. The last two tests
 * combine all three through battleMultipliers and show which side each extra lands on.
 */
#include "rules/battle_multipliers.h"
#include "rules/combat_values.h"
#include "tests/rules/battle_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using battle_testing::fortressAssault;
using battle_testing::openFieldBattle;

TEST(BattleMultipliers, EveryTermCountsWithItsOwnWeight) {
    // Each term at its top value, so that the weights add up in plain sight:
    // 4 + 2.85 + 1.75 + 2.75 + 2.5 + 1.5 + 2.5 - 2.25 for Galanor, which alone
    // tires.
    TFighting b;
    b.GLFortress = b.SLFortress = 1;
    b.GLLeadership = b.SLLeadership = 9;
    b.GLUnits = 20;
    b.SLUnits = 18;
    b.GLTerrain = b.SLTerrain = 9;
    b.GLRegion = b.SLRegion = 9;
    b.GLLuck = b.SLLuck = 9;
    b.GLExperience = b.SLExperience = 9;
    b.GLFatigue = b.SLFatigue = 9;
    // Each term is its value out of 9, or units out of the count passed in, times a weight, so 9s
    // and full counts expose the weights; the ShadowLords' fatigue of 9 adds nothing, hence their
    // total is 2.25 higher.
    const Multipliers m = baseMultipliers(b, 20, 18);
    EXPECT_FLOAT_EQ(m.galanor, 15.6f);
    EXPECT_FLOAT_EQ(m.shadowLords, 17.85f);
}

TEST(BattleMultipliers, AHandBuiltBattle) {
    // Neither side's sorcery is a base term, and the ShadowLords' region of 0 drops out.
    const Multipliers m = baseMultipliers(openFieldBattle(), 23, 20);
    // 7/9*2.85 + 2/23*1.75 + 2/9*2.75 + 6/9*2.5 + 4/9*1.5 + 3/9*2.5 - 1/9*2.25
    EXPECT_NEAR(m.galanor, 5.896618f, 1e-5f);
    // 5/9*2.85 + 1/20*1.75 + 4/9*2.75 + 2/9*1.5 + 2/9*2.5
    EXPECT_NEAR(m.shadowLords, 3.781944f, 1e-5f);
}

TEST(BattleMultipliers, AnArmyOfNoSizeAddsNoShareInsteadOfDividingByZero) {
    const TFighting b = openFieldBattle();
    const Multipliers counted = baseMultipliers(b, 23, 20);
    // Counts of 0 or below drop the unit share, so the difference is exactly that share for each
    // side.
    const Multipliers uncounted = baseMultipliers(b, 0, -3);
    EXPECT_TRUE(std::isfinite(uncounted.galanor));
    EXPECT_TRUE(std::isfinite(uncounted.shadowLords));
    EXPECT_NEAR(counted.galanor - uncounted.galanor, 2.0f / 23.0f * 1.75f, 1e-5f);
    EXPECT_NEAR(counted.shadowLords - uncounted.shadowLords, 1.0f / 20.0f * 1.75f, 1e-5f);
}

TEST(RingSorcery, TheRingsDistanceChangesItsOwnersSorcery) {
    struct Case {
        int distance;
        int change;
    };
    // Close to the ring sorcery rises by 2, then 1; at 3 hexes it is unchanged; from 6 on it falls
    // by 3 however far.
    const Case cases[] = {{0, 2},  {1, 1},  {2, 1},  {3, 0},  {4, -1},
                          {5, -2}, {6, -3}, {7, -3}, {40, -3}};
    for (const Case& c : cases)
        EXPECT_EQ(ringSorceryModifier(c.distance), c.change) << "distance " << c.distance;
}

TEST(RingSorcery, OnlyTheOwnersLeaderSummonsAndOnlyFromOneUp) {
    TFighting b;
    b.GLSorcery = 3;
    b.SLSorcery = 5;
    struct Case {
        Side owner;
        int distance;
        float level;
        bool summoned;
    };
    const Case cases[] = {
        {Side::ShadowLords, 0, 7, true}, // 5 + 2
        {Side::ShadowLords, 7, 2, true}, // 5 - 3
        {Side::Galanor, 0, 5, true},     // 3 + 2; the ShadowLords' 5 plays no part
        {Side::Galanor, 3, 3, true},     //
        {Side::Galanor, 5, 1, true},     // 3 - 2: just enough
        {Side::Galanor, 6, 0, false},    // 3 - 3
        {Side::Galanor, 9, 0, false},    //
    };
    for (const Case& c : cases) {
        // Level is the owner's sorcery plus the distance change; it summons from 1 up and is then
        // worth level / 9 * 3.2, otherwise nothing.
        const Sorcery s = ringSorcery(b, c.owner, c.distance);
        EXPECT_EQ(s.side, c.owner);
        EXPECT_EQ(s.level, c.level) << "distance " << c.distance;
        EXPECT_EQ(s.summoned(), c.summoned) << "distance " << c.distance;
        EXPECT_FLOAT_EQ(s.multiplierBonus, c.summoned ? c.level / 9.0f * 3.2f : 0.0f);
    }
}

TEST(RingSorcery, SorceryAboveTenIsHeldAtTen) {
    TFighting b;
    b.SLSorcery = 9;
    // 9 + 2 = 11 is held at 10, and the bonus is worked out from 10.
    const Sorcery s = ringSorcery(b, Side::ShadowLords, 0);
    EXPECT_EQ(s.level, 10.0f);
    EXPECT_FLOAT_EQ(s.multiplierBonus, 10.0f / 9.0f * 3.2f);
    EXPECT_EQ(strengthWord(static_cast<int>(s.level)), "devastating");
}

TEST(RingSorcery, AWeakLeaderFarFromTheRingLosesNothing) {
    TFighting b;
    b.SLSorcery = 1;
    // 1 - 3 leaves the level at -2 rather than raising it to 0, but an unsummoned level adds no
    // bonus.
    const Sorcery s = ringSorcery(b, Side::ShadowLords, 7);
    EXPECT_EQ(s.level, -2.0f);
    EXPECT_FALSE(s.summoned());
    EXPECT_EQ(s.multiplierBonus, 0.0f);
}

TEST(NumbersRatio, RidersWeighMoreUnlessAFortressFights) {
    struct Case {
        int glRiders, glWarriors, slRiders, slWarriors;
        bool fortress;
        float ratio;
    };
    const Case cases[] = {
        {100, 300, 50, 400, false, 475.0f / 450.0f},
        {0, 200, 250, 250, false, 3.125f},
        {0, 200, 250, 250, true, 2.0f}, // 500 / 200 cut to a whole number
        {0, 200, 0, 199, true, 0.0f},   // 199 / 200 cut to nothing
        {0, 0, 10, 10, false, 4.0f},    // Galanor has nobody left
        {0, 0, 10, 10, true, 4.0f},     //
        {10, 0, 0, 0, false, 0.0f},     // the ShadowLords have nobody left
    };
    // The ratio is ShadowLords' troops over Galanor's with riders at 1.5, e.g. 625 / 200 = 3.125;
    // with a ShadowLords fortress riders count one and the ratio is cut to a whole number. An
    // empty Galanor side gives 4, an empty ShadowLords side 0.
    for (const Case& c : cases) {
        TFighting b;
        b.totalGLRiders = c.glRiders;
        b.totalGLWarriors = c.glWarriors;
        b.totalSLRiders = c.slRiders;
        b.totalSLWarriors = c.slWarriors;
        b.SLFortress = c.fortress ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(numbersRatio(b), c.ratio)
            << c.glRiders << "+" << c.glWarriors << " against " << c.slRiders << "+"
            << c.slWarriors;
    }
}

TEST(NumbersRatio, TheOutnumberedSideGivesWay) {
    struct Case {
        float ratio;
        Side side;
        float bonus;
    };
    const Case cases[] = {
        {4.0f, Side::ShadowLords, 1.25f}, {3.01f, Side::ShadowLords, 1.25f},
        {3.0f, Side::ShadowLords, 1.0f},  {2.01f, Side::ShadowLords, 1.0f},
        {2.0f, Side::ShadowLords, 0.75f}, {1.51f, Side::ShadowLords, 0.75f},
        {1.5f, Side::ShadowLords, 0.5f},  {1.01f, Side::ShadowLords, 0.5f},
        {0.99f, Side::Galanor, 0.5f},     {0.67f, Side::Galanor, 0.5f},
        {0.66f, Side::Galanor, 0.75f},    {0.5f, Side::Galanor, 0.75f},
        {0.49f, Side::Galanor, 1.0f},     {0.34f, Side::Galanor, 1.0f},
        {0.33f, Side::Galanor, 1.25f},    {0.0f, Side::Galanor, 1.25f},
    };
    // Above 1 the ShadowLords get the bonus, below 1 Galanor; the tested points put its steps just
    // past 1.5, 2 and 3, and at 0.66, 0.49 and 0.33.
    for (const Case& c : cases) {
        const NumbersBonus n = numbersBonus(c.ratio);
        EXPECT_EQ(n.side, c.side) << "ratio " << c.ratio;
        EXPECT_EQ(n.bonus, c.bonus) << "ratio " << c.ratio;
    }
    EXPECT_EQ(numbersBonus(1.0f).bonus, 0.0f);
}

TEST(NumbersRatio, ARatioOnABoundWorkedOutFromTroopsBelongsAboveIt) {
    struct Case {
        int slWarriors;
        Side side;
        float bonus;
    };
    const Case cases[] = {
        {34, Side::Galanor, 1.0f},      {50, Side::Galanor, 0.75f},
        {67, Side::Galanor, 0.5f},      {100, Side::Galanor, 0.0f},
        {150, Side::ShadowLords, 0.5f}, {200, Side::ShadowLords, 0.75f},
        {300, Side::ShadowLords, 1.0f},
    };
    // Ratios built from troops land exactly on a bound, e.g. 200 / 100 = 2 gives 0.75; the side is
    // checked only when there is a bonus, since 100 against 100 gives none.
    for (const Case& c : cases) {
        TFighting b;
        b.totalGLWarriors = 100;
        b.totalSLWarriors = c.slWarriors;
        const NumbersBonus n = numbersBonus(numbersRatio(b));
        EXPECT_EQ(n.bonus, c.bonus) << c.slWarriors << " against 100";
        if (c.bonus > 0) {
            EXPECT_EQ(n.side, c.side) << c.slWarriors << " against 100";
        }
    }
}

TEST(BattleMultipliers, SorceryDefenceAndNumbersLandOnTheRightSides) {
    const TFighting b = openFieldBattle();
    const Multipliers base = baseMultipliers(b, 23, 20);

    // The ShadowLords' ring two hexes off lifts their sorcery of 6 to 7; they
    // defend; and 475 weighted troops against 450 give them 0.5 more.
    const Sorcery theirs = ringSorcery(b, Side::ShadowLords, 2);
    // Galanor attacks, so the 1.5 for defending goes to the ShadowLords with their sorcery and
    // numbers bonuses, and Galanor's multiplier stays the base.
    const Multipliers m = battleMultipliers(b, 23, 20, theirs);
    EXPECT_EQ(m.galanor, base.galanor);
    EXPECT_NEAR(m.shadowLords - base.shadowLords, 7.0f / 9.0f * 3.2f + 1.5f + 0.5f, 1e-5f);

    // Galanor's own ring six hexes off takes Galanor's sorcery of 4 to 1.
    const Sorcery ours = ringSorcery(b, Side::Galanor, 6);
    const Multipliers n = battleMultipliers(b, 23, 20, ours);
    EXPECT_NEAR(n.galanor - base.galanor, 1.0f / 9.0f * 3.2f, 1e-5f);
    EXPECT_NEAR(n.shadowLords - base.shadowLords, 1.5f + 0.5f, 1e-5f);
}

TEST(BattleMultipliers, AGarrisonDefendingItsFortress) {
    // Galanor defends: 4 for the walls, 2/9*2.75 for the plain, luck 0 here,
    // 1.5 for defending; 500 against 200 in a fortress is 2, worth 0.75 to
    // the ShadowLords. No ring sorcery: the ring is too far for Galanor's
    // leaderless garrison.
    const TFighting b = fortressAssault();
    const Sorcery none = ringSorcery(b, Side::Galanor, 8);
    ASSERT_FALSE(none.summoned());
    const Multipliers m = battleMultipliers(b, 23, 20, none);
    EXPECT_NEAR(m.galanor, 4.0f + 2.0f / 9.0f * 2.75f + 1.5f, 1e-5f);
    // With Galanor defending the ShadowLords get no defence term: leadership 6, one unit of 20,
    // terrain 2, luck 3 and the 0.75 numbers bonus.
    EXPECT_NEAR(m.shadowLords,
                6.0f / 9.0f * 2.85f + 1.0f / 20.0f * 1.75f + 2.0f / 9.0f * 2.75f +
                    3.0f / 9.0f * 1.5f + 0.75f,
                1e-5f);
}
