/*
 * Checks the loss arithmetic step by step: troops turned into power, the two powers into a ratio,
 * rolls shifting loss percentages, and percentages turned into troops lost per type, wipe-outs and
 * losses passed down a chain of groups. Each expectation is a worked number.
 */
#include "rules/battle_losses.h"
#include "tests/rules/battle_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using battle_testing::openFieldBattle;

// Riders weigh 1.5 unless the fourth argument is set: (100 * 1.5 + 300) * 2 = 900, but (100 + 300)
// * 2 = 800; the ShadowLords' 50 and 400 give 475 * 3 = 1425, or 450 * 3 = 1350.
TEST(BattlePower, RidersCountOneAndAHalfOnlyInTheOpen) {
    EXPECT_FLOAT_EQ(battlePower(100, 300, 2.0f, false), 900.0f);
    EXPECT_FLOAT_EQ(battlePower(100, 300, 2.0f, true), 800.0f);
    EXPECT_FLOAT_EQ(battlePower(0, 0, 5.0f, false), 0.0f);

    TFighting b = openFieldBattle();
    const Multipliers m{2.0f, 3.0f};
    EXPECT_FLOAT_EQ(battlePowers(b, m).galanor, 900.0f);
    EXPECT_FLOAT_EQ(battlePowers(b, m).shadowLords, 1425.0f);
    b.GLFortress = 1; // Galanor holds a fortress on the hex: no side's riders charge
    EXPECT_FLOAT_EQ(battlePowers(b, m).galanor, 800.0f);
    EXPECT_FLOAT_EQ(battlePowers(b, m).shadowLords, 1350.0f);
}

// The ratio is Galanor's power over the ShadowLords', e.g. 150 / 600 = 0.25; a Galanor power of 0
// or less gives 0 even against 0, a positive power over 0 gives infinity, and lossPercentages
// turns that into 0 percent for Galanor and 100 for the ShadowLords.
TEST(BattlePower, TheRatioNeverDividesByASideWithoutPower) {
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        BattlePowers powers;
        float ratio;
    };
    const Case cases[] = {
        {{300, 300}, 1.0f},   {{150, 600}, 0.25f},
        {{0, 600}, 0.0f},     // Galanor has nothing to fight with
        {{-40, 600}, 0.0f},   // a tired leaderless rabble
        {{0, 0}, 0.0f},       // nobody on either side
        {{300, 0}, infinity}, // the ShadowLords have nothing left
    };
    for (const Case& c : cases) {
        const float ratio = powerRatio(c.powers);
        EXPECT_FALSE(std::isnan(ratio));
        EXPECT_EQ(ratio, c.ratio) << c.powers.galanor << " over " << c.powers.shadowLords;
    }
    EXPECT_EQ(lossPercentages(powerRatio({300, 0})), (LossPercentages{0, 100}));
}

// 0 and 100 stay put; any other percentage gets the roll added, e.g. 18 - 2 = 16 and 95 + 2 = 97.
TEST(LossRolls, OnlyUncertainPercentagesMove) {
    struct Case {
        int percent, roll, result;
    };
    const Case cases[] = {
        {0, 2, 0},   {0, -2, 0}, {100, -2, 100}, {100, 2, 100}, {18, -2, 16},
        {25, 2, 27}, {5, -2, 3}, {95, 2, 97},    {50, 0, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRoll(c.percent, c.roll), c.result) << c.percent << " " << c.roll;
}

// The loss is count * percent / 100 rounded down, e.g. 150 * 55 = 8250 gives 82; 2,000,000,000 *
// 97 is beyond int range, yet the exact 1,940,000,000 is expected.
TEST(TroopLosses, RoundedDownPerTroopType) {
    struct Case {
        int count, percent, lost;
    };
    const Case cases[] = {
        {30, 70, 21}, {5, 18, 0},      {150, 55, 82},
        {50, 55, 27}, {200, 100, 200}, {200, 0, 0},
        {0, 50, 0},   {-4, 50, 0},     {2'000'000'000, 97, 1'940'000'000}, // no overflow on the way
    };
    for (const Case& c : cases)
        EXPECT_EQ(troopLosses(c.count, c.percent), c.lost) << c.count << " at " << c.percent;
}

// 49 percent of 300 and 100 is 147 and 49; 16 percent of 400 and 50 is 64 and 8.
TEST(BattleLosses, EachSideLosesItsShareOfEachType) {
    const BattleLosses losses = battleLosses(openFieldBattle(), {49, 16});
    EXPECT_EQ(losses.galanor, (SideLosses{147, 49}));
    EXPECT_EQ(losses.shadowLords, (SideLosses{64, 8}));
    EXPECT_FALSE(losses.galanorWipedOut);
    EXPECT_FALSE(losses.shadowLordsWipedOut);
}

// 97 percent of 10 riders is 9.7, cut to 9, so one survives; a side of 0 and 0 counts as wiped out
// even at 0 percent.
TEST(BattleLosses, ASideIsWipedOutWhenItLosesAllOfBothTypes) {
    struct Case {
        int riders, warriors, percent;
        bool wipedOut;
    };
    const Case cases[] = {
        {100, 300, 100, true}, {100, 0, 100, true}, // riders only
        {0, 300, 100, true},                        // warriors only
        {10, 0, 97, false},                         // 9 of 10 riders fall
        {1, 1, 97, false},                          // rounding down spares both
        {0, 0, 0, true},                            // nobody left to fight
    };
    for (const Case& c : cases) {
        TFighting b;
        b.totalGLRiders = b.totalSLRiders = c.riders;
        b.totalGLWarriors = b.totalSLWarriors = c.warriors;
        const BattleLosses losses = battleLosses(b, {c.percent, c.percent});
        EXPECT_EQ(losses.galanorWipedOut, c.wipedOut) << c.riders << "+" << c.warriors;
        EXPECT_EQ(losses.shadowLordsWipedOut, c.wipedOut) << c.riders << "+" << c.warriors;
        EXPECT_LE(losses.galanor.riders, c.riders);
        EXPECT_LE(losses.galanor.warriors, c.warriors);
    }
}

// The result is what is left of the group and the loss still to place; negative counts and losses
// act as 0.
TEST(AbsorbLoss, AGroupTakesWhatItCanAndPassesTheRestOn) {
    struct Case {
        int count, loss;
        AbsorbedLoss result;
    };
    const Case cases[] = {
        {50, 60, {0, 10}}, {50, 20, {30, 0}}, {50, 50, {0, 0}},  {0, 10, {0, 10}},
        {10, 0, {10, 0}},  {-5, 10, {0, 10}}, {10, -3, {10, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(absorbLoss(c.count, c.loss), c.result) << c.count << " taking " << c.loss;
}

TEST(AbsorbLoss, LossesFallOnTheGarrisonThenDownTheStack) {
    // 60 warrior losses against a garrison of 50 and a stack of 30 and 40.
    const AbsorbedLoss garrison = absorbLoss(50, 60);
    // Each call's lossLeft becomes the next group's loss, so the 10 the garrison cannot take fall
    // on the top stack and the group below is untouched.
    const AbsorbedLoss top = absorbLoss(30, garrison.lossLeft);
    const AbsorbedLoss below = absorbLoss(40, top.lossLeft);
    EXPECT_EQ(garrison, (AbsorbedLoss{0, 10}));
    EXPECT_EQ(top, (AbsorbedLoss{20, 0}));
    EXPECT_EQ(below, (AbsorbedLoss{40, 0}));
}
