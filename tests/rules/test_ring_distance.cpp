/*
 * Checks ringDistance and nearestPlace. ringDistance rounds each axis of an offset up to whole
 * 56-wide tiles and 57-high rows, then takes the larger count. nearestPlace picks the listed place
 * the fewest rings from a point, taking the earlier one on a tie.
 */
#include "rules/ring_distance.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RingDistance, ABoxOfWholeTilesAndRowsAroundAPosition) {
    const TPoint centre{448, 684};
    struct Case {
        int dx, dy, rings;
    };
    // Worked: (112, 171) is 2 tiles and 3 rows, so 3; 281 across is just over 5 tiles, so 6.
    const Case cases[] = {
        {0, 0, 0},   {56, 0, 1},   {-56, 0, 1},      {28, 57, 1},   {-28, -57, 1}, {57, 0, 2},
        {0, 58, 2},  {112, 0, 2},  {0, 114, 2},      {112, 171, 3}, {280, 0, 5},   {281, 0, 6},
        {0, 285, 5}, {0, -286, 6}, {1624, 1596, 29}, {1, 1, 1}, // any offset at all is one ring
                                                                // away
    };
    for (const Case& c : cases)
        EXPECT_EQ(ringDistance(centre, {centre.x + c.dx, centre.y + c.dy}), c.rings)
            << c.dx << ", " << c.dy;
}

TEST(RingDistance, FarOffPositionsDoNotOverflow) {
    // The 4,000,000,000 gap is past int range; divided by 56 it is 71,428,571.4, which rounds up
    // to the expected value.
    EXPECT_EQ(ringDistance({-2'000'000'000, 0}, {2'000'000'000, 0}), 71'428'572);
}

TEST(NearestPlace, TheEarliestOfTheFewestRingsAway) {
    const TPoint battle{448, 684};
    struct Case {
        const char* what;
        std::vector<TPoint> places;
        NearestPlace nearest;
    };
    // An empty list yields index -1 with distance 0.
    const Case cases[] = {
        {"none at all", {}, {-1, 0}},
        {"on the hex itself", {{1000, 0}, {448, 684}}, {1, 0}},
        {"the nearer of two", {{448 + 5 * 56, 684}, {448, 684 - 2 * 57}}, {1, 2}},
        {"the first of two as near", {{448 - 3 * 56, 684}, {448, 684 + 3 * 57}}, {0, 3}},
        // a box, not a hex distance: three tiles across and three rows down is three
        {"a corner of the box", {{448 + 4 * 56, 684}, {448 + 3 * 56, 684 + 3 * 57}}, {1, 3}},
    };
    for (const Case& c : cases) {
        const NearestPlace nearest = nearestPlace(battle, c.places);
        EXPECT_EQ(nearest.index, c.nearest.index) << c.what;
        EXPECT_EQ(nearest.distance, c.nearest.distance) << c.what;
    }
}
