#include "tests/rules/movement_fixture.h"
#include "ui/glide.h"

using movement_testing::MapTest;

namespace {

struct GlideTest : MapTest {
    void SetUp() override {
        MapTest::SetUp();
        media->openGraphics(800, 600, 0, 60, 0);
    }

    // Glides with a frame per step and answers the steps taken: the frames
    // shown, less the one that presents the cleared HUD lines at the end.
    int glideSteps(int fromX, int fromY, int tx, int ty) {
        game.selector.x = fromX;
        game.selector.y = fromY;
        const auto before = media->framesPresented();
        glideCursorTo(game, {tx, ty}, {});
        return static_cast<int>(media->framesPresented() - before) - 1;
    }

    TPoint cursor() const { return {game.selector.x, game.selector.y}; }
};

bool operator==(TPoint a, TPoint b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

TEST_F(GlideTest, TheCursorWalksToTheTargetHexByHex) {
    struct Case {
        TPoint from, to;
        int steps;
    };
    const Case cases[] = {
        {{56, 0}, {840, 798}, 21}, // 14 rows down, 7 more columns across
        {{840, 798}, {56, 0}, 21},
        {{840, 798}, {840, 798}, 0}, // already there
        {{1624, 1596}, {0, 0}, 43},
        {{0, 0}, {0, 1596}, 28},    // straight down column 0, zigzagging
        {{28, 57}, {1596, 57}, 28}, // along an odd row
        // Down-left from x 0 is refused: it goes down-right instead.
        {{0, 0}, {0, 114}, 2},
        // Half a hex off the grid on the cursor's row: it stops beside it.
        {{56, 114}, {308, 114}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        EXPECT_EQ(glideSteps(c.from.x, c.from.y, c.to.x, c.to.y), c.steps);
        const TPoint expected = c.to.x == 308 ? TPoint{280, 114} : c.to;
        EXPECT_TRUE(cursor() == expected) << cursor().x << "," << cursor().y;
    }
}

TEST_F(GlideTest, AGlideThatCannotArriveGivesUp) {
    // A row between two rows, and a column beyond the map edge: the cursor
    // goes back and forth until the glide gives up after 46 frames, each
    // followed by its wait.
    EXPECT_EQ(glideSteps(56, 0, 56, 100), 46);
    EXPECT_EQ(glideSteps(1624, 0, 1680, 0), 46);

    game.selector.x = 56;
    game.selector.y = 0;
    const std::uint32_t before = media->millisecs();
    glideCursorTo(game, {56, 100}, {.frames = GlideFrames::None, .stepDelayMs = 1000});
    const std::uint32_t waited = media->millisecs() - before;
    EXPECT_GE(waited, 46000u);
    EXPECT_LT(waited, 47000u);
}

TEST_F(GlideTest, EachStepShowsAFrameOnlyInTheFrameModes) {
    for (GlideFrames frames : {GlideFrames::Map, GlideFrames::MapWithInfoBox, GlideFrames::None}) {
        game.selector.x = 56;
        game.selector.y = 0;
        const auto before = media->framesPresented();
        glideCursorTo(game, {280, 0}, {.frames = frames});
        // Plus one: the cleared HUD lines are presented at the end.
        const auto expected = frames == GlideFrames::None ? 1u : 5u;
        EXPECT_EQ(media->framesPresented() - before, expected) << static_cast<int>(frames);
    }
}

TEST_F(GlideTest, OnArrivalThePanelShowsTheUnitOrTheLinesClear) {
    TGalanor& olphid = galanorAt(448, 684);
    olphid.name = "Olphid";
    TGalanor& other = galanorAt(840, 798);
    other.name = "Yarthros";
    game.currentUnit = 0;
    struct Case {
        GlidePanel panel;
        const char* txt1;
    };
    const Case cases[] = {{GlidePanel::CurrentUnit, "Leader: Olphid of Imryth"},
                          {GlidePanel::TargetHex, "Leader: Yarthros of Imryth"},
                          {GlidePanel::Cleared, ""}};
    for (const Case& c : cases) {
        game.gameText.txt1 = "old line";
        glideCursorTo(game, {840, 798}, {.frames = GlideFrames::None, .panel = c.panel});
        EXPECT_EQ(game.gameText.txt1, c.txt1) << static_cast<int>(c.panel);
    }
}

// The shipped army: 22 units to start with, 23 records, the last one dead.
struct NextUnitTest : GlideTest {
    void SetUp() override {
        GlideTest::SetUp();
        game.gameSetup.gUnits = 22;
        for (int i = 0; i < 23; ++i)
            placeOn(galanorAt(0, 0), i, 2 + i % 3);
        game.galanors[22].alive = 0;
    }

    // The index of the unit the cursor is on after the next-unit command.
    int next() {
        selectNextUnit(game);
        for (const TGalanor& unit : game.galanors) {
            if (unit.x == game.selector.x && unit.y == game.selector.y) return unit.index;
        }
        return -1;
    }
};

TEST_F(NextUnitTest, EveryLivingUnitIsReachedInTurn) {
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(next(), i);
    EXPECT_EQ(next(), 0); // round again
    EXPECT_EQ(game.currentUnit, 0);
    EXPECT_EQ(game.gameText.txt1, "Leader: Leader0 of Imryth");
}

TEST_F(NextUnitTest, UnitsThatCannotMoveAreSkipped) {
    game.galanors[3].activeThisTurn = 1; // marched and spent
    game.galanors[5].visible = 0;        // not yet mobilised
    game.galanors[7].activeThisTurn = 1; // marched, points left
    game.galanors[7].moves = 2;
    game.galanors[9].alive = 0;
    game.galanors[21].activeThisTurn = 1;
    game.gameSetup.nextUnitMarker = 2;
    const int expected[] = {2, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0, 1, 2};
    for (int index : expected)
        EXPECT_EQ(next(), index);
}

TEST_F(NextUnitTest, WithNothingLeftToMoveTheCursorStays) {
    for (TGalanor& unit : game.galanors)
        unit.activeThisTurn = 1;
    game.selector.x = 840;
    game.selector.y = 798;
    game.gameSetup.nextUnitMarker = 5;
    selectNextUnit(game);
    EXPECT_TRUE(cursor() == (TPoint{840, 798}));
    EXPECT_EQ(game.gameSetup.nextUnitMarker, 5);

    // A marker a damaged save left out of range starts from the first unit.
    game.galanors[1].activeThisTurn = 0;
    game.gameSetup.nextUnitMarker = 40;
    EXPECT_EQ(next(), 1);
    game.galanors.clear();
    selectNextUnit(game); // an empty army: nothing to do
}
