/*
 * Exercises the stack-ordering operations on one hex: cycling which unit is on top, shifting place
 * numbers apart or together, closing a gap, and putting a carried unit down on top. Place 0 is the
 * top of a stack. The fixture fills six Galanor and six ShadowRizu units, and every check reads
 * the whole list of places, whose last three must never change.
 */
#include "app/player_commands.h"
#include "rules/stacking.h"
#include "tests/rules/movement_fixture.h"

using movement_testing::MapTest;

namespace {

// The hex every stack sits on; the decoy placed one 56-wide tile to the right is off it.
constexpr int hexX = 448;
constexpr int hexY = 684;

// A stack of three on (hexX, hexY) with places 0, 1, 2, and around it units
// every operation must leave alone: hidden, dead, on another hex.
struct StackTest : MapTest {
    void SetUp() override {
        MapTest::SetUp();
        for (int z = 0; z < 3; ++z) {
            galanorAt(hexX, hexY, z);
            shadowRizuAt(hexX, hexY, z);
        }
        // Units 3 to 5 all sit at place 1 as decoys: one hidden, one dead and one on the next hex
        // to the right.
        galanorAt(hexX, hexY, 1).visible = 0;
        galanorAt(hexX, hexY, 1).alive = 0;
        galanorAt(hexX + 56, hexY, 1);
        shadowRizuAt(hexX, hexY, 1).visible = 0;
        shadowRizuAt(hexX, hexY, 1).alive = 0;
        shadowRizuAt(hexX + 56, hexY, 1);
    }

    template <typename Unit> static std::vector<int> places(const std::vector<Unit>& units) {
        std::vector<int> z;
        for (const Unit& unit : units)
            z.push_back(unit.z);
        return z;
    }
    std::vector<int> galanorPlaces() const { return places(game.galanors); }
    std::vector<int> shadowRizuPlaces() const { return places(game.shadowRizus); }
};

} // namespace

TEST_F(StackTest, CyclingBringsTheNextUnitToTheTop) {
    // Each cycle renumbers places 0, 1, 2 as 2, 0, 1, so the top unit drops to the bottom and the
    // one below it comes up. Three cycles restore the order, and the ShadowRizu stack is
    // untouched.
    cycleGalanorStack(game, hexX, hexY, 3);
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{2, 0, 1, 1, 1, 1}));
    cycleGalanorStack(game, hexX, hexY, 3);
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{1, 2, 0, 1, 1, 1}));
    cycleGalanorStack(game, hexX, hexY, 3);
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{0, 1, 2, 1, 1, 1}));
    EXPECT_EQ(shadowRizuPlaces(), (std::vector<int>{0, 1, 2, 1, 1, 1}));

    cycleShadowRizuStack(game, hexX, hexY, 3);
    EXPECT_EQ(shadowRizuPlaces(), (std::vector<int>{2, 0, 1, 1, 1, 1}));
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{0, 1, 2, 1, 1, 1}));
}

TEST_F(StackTest, ShiftingMakesRoomOrClosesTheGap) {
    struct Case {
        int mode;
        std::vector<int> after; // of the three stacked units, unit 1 excepted
    };
    // With place 1 given, mode 0 moves the units at 0 and 2 to 1 and 3, mode 1 brings the unit at
    // 2 up to 1, and modes 2 and -1 leave every place as it was.
    const Case cases[] = {{0, {1, 1, 3}}, {1, {0, 1, 1}}, {2, {0, 1, 2}}, {-1, {0, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Places are reset before each case so that the cases do not build on one another.
        for (int i = 0; i < 3; ++i) {
            game.galanors[static_cast<std::size_t>(i)].z = i;
            game.shadowRizus[static_cast<std::size_t>(i)].z = i;
        }
        shiftGalanorStack(game, hexX, hexY, 1, c.mode);
        std::vector<int> expected = c.after;
        expected.insert(expected.end(), {1, 1, 1});
        EXPECT_EQ(galanorPlaces(), expected);
        EXPECT_EQ(shadowRizuPlaces(), (std::vector<int>{0, 1, 2, 1, 1, 1}));
        shiftShadowRizuStack(game, hexX, hexY, 1, c.mode);
        EXPECT_EQ(shadowRizuPlaces(), expected);
    }
}

TEST_F(StackTest, ClosingAGapLiftsOnlyTheUnitsBelowIt) {
    // Places above the gap lose one: with gap 0, unit 1 goes from 1 to 0 and unit 2 is excepted by
    // the fifth argument, while -1 excepts none.
    closeStackGap(game, hexX, hexY, 0, 2, Side::Galanor);
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{0, 0, 2, 1, 1, 1})); // unit 2 excepted
    closeStackGap(game, hexX, hexY, 1, -1, Side::ShadowLords);
    EXPECT_EQ(shadowRizuPlaces(), (std::vector<int>{0, 1, 1, 1, 1, 1}));
    // From 0, 1, 1 with gap 0, both lower units move up to 0, while the decoys at 1 stay.
    closeStackGap(game, hexX, hexY, 0, -1, Side::ShadowLords);
    EXPECT_EQ(shadowRizuPlaces(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{0, 0, 2, 1, 1, 1}));
}

TEST_F(StackTest, PuttingAUnitDownPutsItOnTopOfItsStack) {
    // Unit 1 was picked up from the middle and carried here; the rest of the
    // stack had closed up under it.
    TGalanor& carried = game.galanors[1];
    carried.active = 1;
    carried.z = 0;
    game.galanors[2].z = 1;
    game.currentUnit = 1;
    game.selector.unitSelected = 1;
    game.selector.arrowLeftHighlight = game.selector.arrowDownRightHighlight = 0.3f;
    game.gameText.txt1 = "Leader: Leader1 of Imryth";
    game.gameText.txt4 = "Normal";

    // The carried unit keeps place 0 and the other stacked units each move one down, 0 to 1 and 1
    // to 2. Its active flag, the selection, both text lines and all six arrow highlights are
    // cleared.
    endAttackSelection(game, hexX, hexY, 1);
    EXPECT_EQ(carried.active, 0);
    EXPECT_EQ(game.selector.unitSelected, 0);
    EXPECT_EQ(galanorPlaces(), (std::vector<int>{1, 0, 2, 1, 1, 1}));
    EXPECT_EQ(game.gameText.txt1 + game.gameText.txt4, "");
    const TSelector& cursor = game.selector;
    EXPECT_FLOAT_EQ(cursor.arrowLeftHighlight + cursor.arrowRightHighlight +
                        cursor.arrowUpLeftHighlight + cursor.arrowUpRightHighlight +
                        cursor.arrowDownLeftHighlight + cursor.arrowDownRightHighlight,
                    0.0f);

    // With currentUnit -1 the selection is still cleared.
    game.currentUnit = -1; // no current unit: the rest still happens
    game.selector.unitSelected = 1;
    endAttackSelection(game, hexX, hexY, 1);
    EXPECT_EQ(game.selector.unitSelected, 0);
}
