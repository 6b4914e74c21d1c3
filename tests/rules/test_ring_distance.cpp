#include "rules/ring_distance.h"

#include <gtest/gtest.h>

TEST(RingDistance, ABoxOfWholeTilesAndRowsAroundAPosition) {
    const TPoint centre{448, 684};
    struct Case {
        int dx, dy, rings;
    };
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
    EXPECT_EQ(ringDistance({-2'000'000'000, 0}, {2'000'000'000, 0}), 71'428'572);
}
