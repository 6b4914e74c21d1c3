/*
 * Checks lossPercentages, which turns a strength ratio into the percentage each side loses. Each
 * bound belongs to the row it starts, the float just below a bound stays in the row before, and a
 * ratio of 5 or more, including infinity, gives Galanor 0 and the ShadowLords 100. A negative
 * ratio or NaN lands in the first row.
 */
#include "rules/loss_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// nextafter toward zero gives the largest float below bound, the closest value that must still
// fall in the earlier row.
float justBelow(float bound) {
    return std::nextafter(bound, 0.0f);
}

} // namespace

// For example, 0.25 opens the row {95, 6}, while the float just below it still gives {100, 5}.
TEST(LossTable, ABoundBelongsToTheRowItStarts) {
    struct Case {
        float ratio;
        LossPercentages expected;
    };
    const Case cases[] = {
        {0.0f, {100, 0}},
        {0.1f, {100, 0}},
        {justBelow(0.20f), {100, 0}},
        {0.20f, {100, 5}},
        {justBelow(0.25f), {100, 5}},
        {0.25f, {95, 6}},
        {0.50f, {65, 11}},
        {justBelow(0.85f), {35, 16}},
        {0.85f, {30, 17}},
        {justBelow(0.90f), {30, 17}},
        {0.95f, {25, 18}},
        {justBelow(1.00f), {25, 18}},
        {1.00f, {18, 25}},
        {justBelow(1.05f), {18, 25}},
        {1.05f, {17, 27}},
        {1.11f, {17, 30}},
        {1.33f, {15, 45}},
        {2.00f, {10, 70}},
        {2.86f, {7, 88}},
        {justBelow(3.33f), {7, 88}},
        {3.33f, {6, 95}},
        {justBelow(4.00f), {6, 95}},
        {4.00f, {5, 100}},
        {justBelow(5.00f), {5, 100}},
        {5.00f, {0, 100}},
        {1.0e30f, {0, 100}},
        {std::numeric_limits<float>::infinity(), {0, 100}},
    };
    for (const Case& c : cases) {
        const LossPercentages got = lossPercentages(c.ratio);
        EXPECT_EQ(got.galanor, c.expected.galanor) << "ratio " << c.ratio;
        EXPECT_EQ(got.shadowLords, c.expected.shadowLords) << "ratio " << c.ratio;
    }
}

TEST(LossTable, ARatioWorkedOutInSinglePrecisionMeetsTheBoundExactly) {
    // 17 / 20 rounds to the very float the 0.85 bound is, so it opens that row;
    // the same quotient in double precision would fall just below it.
    const float seventeen = 17.0f;
    const float twenty = 20.0f;
    EXPECT_EQ(lossPercentages(seventeen / twenty), (LossPercentages{30, 17}));
    // 300 / 300 is exactly 1.0, so it opens the {18, 25} row.
    EXPECT_EQ(lossPercentages(300.0f / 300.0f), (LossPercentages{18, 25}));
}

TEST(LossTable, ANonsenseRatioFallsInTheFirstRow) {
    EXPECT_EQ(lossPercentages(-1.0f), (LossPercentages{100, 0}));
    EXPECT_EQ(lossPercentages(std::numeric_limits<float>::quiet_NaN()), (LossPercentages{100, 0}));
}

// Sampling every 0.001 up to 6 checks that, as the ratio grows, Galanor's loss never rises and the
// ShadowLords' loss never falls.
TEST(LossTable, AStrongerGalanorSideNeverLosesMoreNorKillsLess) {
    LossPercentages previous = lossPercentages(0.0f);
    for (float ratio = 0.0f; ratio < 6.0f; ratio += 0.001f) {
        const LossPercentages now = lossPercentages(ratio);
        ASSERT_LE(now.galanor, previous.galanor) << "ratio " << ratio;
        ASSERT_GE(now.shadowLords, previous.shadowLords) << "ratio " << ratio;
        previous = now;
    }
}
