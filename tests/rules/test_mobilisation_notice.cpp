/*
 * Checks both notice builders, for a mobilised unit and for a reinforced fortress. Each gives a
 * fixed title and names only the troop types with a nonzero count, joined by a comma. When both
 * counts are zero the text is empty.
 */
#include "rules/mobilisation_notice.h"

#include <gtest/gtest.h>

TEST(MobilisationNotice, NamesOnlyTheTroopTypesThatJoin) {
    struct Case {
        int warriors, riders;
        const char* text;
    };
    const Case cases[] = {{120, 40, "120 warriors, 40 riders"},
                          {120, 0, "120 warriors"},
                          {0, 40, "40 riders"},
                          {0, 0, ""}};
    for (const Case& c : cases) {
        const MobilisationNotice unit =
            mobilisationNotice("Sithrin", "Heredach", c.warriors, c.riders);
        EXPECT_EQ(unit.title, "Sithrin of Heredach mobilised");
        EXPECT_EQ(unit.text, c.text);
        const MobilisationNotice fortress = reinforcedNotice("Yarthros", c.warriors, c.riders);
        EXPECT_EQ(fortress.title, "Yarthros reinforced");
        EXPECT_EQ(fortress.text, c.text);
    }
}
