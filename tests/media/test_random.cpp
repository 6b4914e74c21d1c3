/*
 * Checks that Random::range stays within an inclusive range, that two generators given the same
 * seed give the same sequence, and that a one-value, reversed or full-int range returns without
 * failing.
 */
#include "media/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace media {
namespace {

TEST(Random, RangesAreInclusiveAndCoverBothEnds) {
    Random random;
    random.seed(7);
    std::set<int> seen;
    // With seed 7, 2000 draws over six possible values are expected to hit every one of them, so
    // both ends of the range are reached.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
}

TEST(Random, SameSeedSameSequence) {
    Random a, b;
    a.seed(1234);
    b.seed(1234);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.range(1, 100), b.range(1, 100));
}

TEST(Random, EmptyOrExtremeRangesAreSafe) {
    Random random;
    EXPECT_EQ(random.range(5, 5), 5);
    // A reversed range, 9 above 2, gives back its first bound.
    EXPECT_EQ(random.range(9, 2), 9);
    const int wide = random.range(INT_MIN, INT_MAX); // must not overflow
    (void)wide;
}

} // namespace
} // namespace media
