/*
 * Runs whole battles through fightBattle, which takes the battle record, the two unit counts, the
 * rune ring's owner and distance and one roll per side, and returns each stage: sorcery,
 * multipliers, powers, power ratio, loss percentages and losses. The figures match the multiplier
 * and loss tests step by step.
 */
#include "rules/battle_outcome.h"
#include "tests/rules/battle_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using battle_testing::fortressAssault;
using battle_testing::openFieldBattle;

TEST(BattleOutcome, AnAttackInTheOpen) {
    // Galanor's 5.897 x 450 against the ShadowLords' 8.271 x 475 (their ring
    // two hexes off, their defence, their numbers): 0.675, the 0.65 row of 50
    // and 14 percent, moved by -1 and +2.
    const BattleOutcome o =
        fightBattle(openFieldBattle(), {23, 20}, {Side::ShadowLords, 2}, {-1, 2});
    EXPECT_EQ(o.sorcery.side, Side::ShadowLords);
    EXPECT_EQ(o.sorcery.level, 7.0f);
    EXPECT_NEAR(o.multipliers.galanor, 5.896618f, 1e-5f);
    // 8.270833 is the base 3.781944 plus 7/9 * 3.2 for sorcery, 1.5 for defending and 0.5 for
    // numbers.
    EXPECT_NEAR(o.multipliers.shadowLords, 8.270833f, 1e-5f);
    EXPECT_NEAR(o.powerRatio, 0.675418f, 1e-5f);
    EXPECT_EQ(o.percentages, (LossPercentages{49, 16}));
    EXPECT_EQ(o.losses.galanor, (SideLosses{147, 49}));
    EXPECT_EQ(o.losses.shadowLords, (SideLosses{64, 8}));
    EXPECT_FALSE(o.losses.galanorWipedOut);
    EXPECT_FALSE(o.losses.shadowLordsWipedOut);
}

TEST(BattleOutcome, AFortressAssault) {
    // Walls and defence give the garrison 6.111 on 200 troops; the ShadowLords
    // 3.849 on 500, riders counting as warriors: 0.635, 55 and 13 percent.
    const BattleOutcome o = fightBattle(fortressAssault(), {23, 20}, {Side::Galanor, 8}, {0, 0});
    EXPECT_FALSE(o.sorcery.summoned());
    // The Galanor fortress makes riders count one, so 150 + 50 = 200 and 250 + 250 = 500.
    EXPECT_NEAR(o.powers.galanor, 200 * 6.111111f, 1e-2f);
    EXPECT_NEAR(o.powers.shadowLords, 500 * 3.848611f, 1e-2f);
    EXPECT_EQ(o.percentages, (LossPercentages{55, 13}));
    // 55 percent of 150 and 50 is 82.5 and 27.5, both cut down; 13 percent of 250 is 32.5, giving
    // 32.
    EXPECT_EQ(o.losses.galanor, (SideLosses{82, 27}));
    EXPECT_EQ(o.losses.shadowLords, (SideLosses{32, 32}));
}

TEST(BattleOutcome, ASideWithNoTroopsLeftFallsWithoutHarmingTheArithmetic) {
    struct Case {
        const char* what;
        bool galanorEmpty, shadowLordsEmpty;
        LossPercentages percentages;
        bool galanorWipedOut, shadowLordsWipedOut;
    };
    const Case cases[] = {
        {"Galanor empty", true, false, {100, 0}, true, false},
        {"ShadowLords empty", false, true, {0, 100}, false, true},
        {"both empty", true, true, {100, 0}, true, true},
    };
    for (const Case& c : cases) {
        TFighting b = openFieldBattle();
        // An empty Galanor side has power 0, a ratio of 0 and a certain 100 percent loss even
        // against an empty foe; an empty ShadowLords side alone gives an infinite ratio and 0
        // percent for Galanor.
        if (c.galanorEmpty) b.totalGLRiders = b.totalGLWarriors = 0;
        if (c.shadowLordsEmpty) b.totalSLRiders = b.totalSLWarriors = 0;
        // The rolls never move a certain 0 or 100.
        const BattleOutcome o = fightBattle(b, {23, 20}, {Side::Galanor, 0}, {2, -2});
        EXPECT_FALSE(std::isnan(o.powerRatio)) << c.what;
        EXPECT_FALSE(std::isnan(o.multipliers.galanor)) << c.what;
        EXPECT_EQ(o.percentages, c.percentages) << c.what;
        EXPECT_EQ(o.losses.galanorWipedOut, c.galanorWipedOut) << c.what;
        EXPECT_EQ(o.losses.shadowLordsWipedOut, c.shadowLordsWipedOut) << c.what;
        EXPECT_GE(o.losses.galanor.warriors, 0) << c.what;
        EXPECT_GE(o.losses.shadowLords.warriors, 0) << c.what;
        EXPECT_LE(o.losses.galanor.warriors, b.totalGLWarriors) << c.what;
        EXPECT_LE(o.losses.shadowLords.warriors, b.totalSLWarriors) << c.what;
    }
}

TEST(BattleOutcome, ArmiesOfNoSizeStillGiveANumber) {
    // Unit counts of 0 drop the unit-share term instead of dividing by them.
    const BattleOutcome o = fightBattle(openFieldBattle(), {0, 0}, {Side::Galanor, 0}, {0, 0});
    EXPECT_TRUE(std::isfinite(o.multipliers.galanor));
    EXPECT_TRUE(std::isfinite(o.multipliers.shadowLords));
    EXPECT_TRUE(std::isfinite(o.powerRatio));
}
