/*
 * Checks TSelector, the hex cursor on a map 1624 by 1596 pixels, and its view offsets; a screen
 * position is the map position plus the offset. A move returns 0 and steps the cursor, or returns
 * -1 and leaves the cursor where it is. Either way it may scroll, or snap the view flush near a
 * map edge. The table pins single moves, the walk checks invariants along long paths, and the
 * drawing tests check where cells and arrows land.
 */
#include "tests/ui/input_fixtures.h"
#include "ui/selector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using input_fixtures::Canvas;
using input_fixtures::colourFor;
using input_fixtures::solidCells;

namespace {

enum class Move { Left, Right, UpLeft, UpRight, DownLeft, DownRight };

// xSize is the largest x the cursor reaches on the map, and ySize the largest y.
constexpr int xSize = 1624;
constexpr int ySize = 1596;
constexpr int hudTop = 70;

// Calls the move with the arguments the game passes at this resolution.
int apply(TSelector& s, Move move, int xRes) {
    // The screen height is 600 at 800 wide and 768 at any other width, matching the two
    // resolutions tested.
    const int yRes = xRes == 800 ? 600 : 768;
    switch (move) {
    case Move::Left:
        return s.moveLeft(xSize);
    case Move::Right:
        return s.moveRight(xRes, xSize);
    case Move::UpLeft:
        return s.moveUpLeft(hudTop, xSize);
    case Move::UpRight:
        return s.moveUpRight(xRes, xSize, hudTop);
    case Move::DownLeft:
        return s.moveDownLeft(yRes, ySize, xSize);
    case Move::DownRight:
        return s.moveDownRight(xRes, xSize, yRes, ySize);
    }
    // This is reached only for a value outside the enum. 99 equals no expected result, so such a
    // value would fail the test.
    return 99;
}

struct View {
    int x, y, xOffset, yOffset;
};

struct CursorCase {
    const char* what;
    Move move;
    int xRes;
    View before;
    int result;
    View after;
};

// Left and right steps move 56 in x; diagonals move 28 across and 57 down or up. For example,
// "left scrolls near the edge" keeps the screen x at 392 - 280 = 336 - 224 = 112, because the
// offset grows by the same 56. In "down-left scrolls a row at 600", screen y stays at 399 + 70 =
// 456 + 13 = 469. At 768 the hex at 456 + 70 = 526 still fits, so nothing scrolls. The right snaps
// at 1024 land at -672, which is -896 + (1024 - 800).
const CursorCase cursorCases[] = {
    // Left: allowed from x 56, scrolls a column near the screen's left edge,
    // and the view snaps flush left within 140 pixels of the map edge.
    {"left from 56 reaches 0", Move::Left, 800, {56, 0, 0, 70}, 0, {0, 0, 0, 70}},
    {"left from 0 is refused", Move::Left, 800, {0, 0, 0, 70}, -1, {0, 0, 0, 70}},
    {"a refused left still snaps", Move::Left, 800, {0, 114, -56, 70}, -1, {0, 114, 0, 70}},
    {"left scrolls near the edge", Move::Left, 800, {392, 0, -280, 70}, 0, {336, 0, -224, 70}},
    {"left scrolls again further in", Move::Left, 800, {252, 0, -140, 70}, 0, {196, 0, -84, 70}},
    {"left snaps at 140", Move::Left, 800, {196, 0, -84, 70}, 0, {140, 0, 0, 70}},
    {"left far from the edge keeps the view",
     Move::Left,
     800,
     {700, 0, -300, 70},
     0,
     {644, 0, -300, 70}},
    // Right: bounded below xSize - 28, scrolls a column near the screen's
    // right edge, snaps flush right within 112 of the last column.
    {"right at xSize-28 is refused",
     Move::Right,
     800,
     {1596, 57, -800, 70},
     -1,
     {1596, 57, -896, 70}},
    {"right to the last column at 800",
     Move::Right,
     800,
     {1568, 0, -700, 70},
     0,
     {1624, 0, -896, 70}},
    {"right to the last column at 1024",
     Move::Right,
     1024,
     {1568, 0, -500, 70},
     0,
     {1624, 0, -672, 70}},
    {"right scrolls near the edge at 800", Move::Right, 800, {644, 0, 0, 70}, 0, {700, 0, -56, 70}},
    {"the same step at 1024 does not scroll",
     Move::Right,
     1024,
     {644, 0, 0, 70},
     0,
     {700, 0, 0, 70}},
    {"right snaps at xSize-112", Move::Right, 1024, {1456, 0, -600, 70}, 0, {1512, 0, -672, 70}},
    {"right short of the snap zone",
     Move::Right,
     1024,
     {1400, 0, -600, 70},
     0,
     {1456, 0, -600, 70}},
    // Up-left.
    {"up-left on the top row is refused", Move::UpLeft, 800, {84, 0, 0, 70}, -1, {84, 0, 0, 70}},
    {"up-left at x 0 is refused", Move::UpLeft, 800, {0, 114, 0, 70}, -1, {0, 114, 0, 70}},
    {"up-left from 28 reaches the first tile",
     Move::UpLeft,
     800,
     {28, 57, 0, 70},
     0,
     {0, 0, 0, 70}},
    {"up-left scrolls a row", Move::UpLeft, 800, {336, 171, -140, -57}, 0, {308, 114, -140, 0}},
    {"up-left scrolls half a column",
     Move::UpLeft,
     800,
     {224, 114, -140, 70},
     0,
     {196, 57, -112, 70}},
    // Up-right.
    {"up-right past xSize-28 is refused",
     Move::UpRight,
     800,
     {1624, 114, -800, 70},
     -1,
     {1624, 114, -896, 70}},
    {"up-right from 1596 reaches 1624",
     Move::UpRight,
     1024,
     {1596, 57, -672, 70},
     0,
     {1624, 0, -672, 70}},
    {"up-right scrolls half a column at 800",
     Move::UpRight,
     800,
     {700, 114, 0, 70},
     0,
     {728, 57, -28, 70}},
    {"the same step at 1024 does not scroll",
     Move::UpRight,
     1024,
     {700, 114, 0, 70},
     0,
     {728, 57, 0, 70}},
    // Down-left.
    {"down-left on the last row is refused",
     Move::DownLeft,
     800,
     {84, 1596, 0, -900},
     -1,
     {84, 1596, 0, -900}},
    {"down-left scrolls a row at 600",
     Move::DownLeft,
     800,
     {308, 399, 0, 70},
     0,
     {280, 456, 0, 13}},
    {"the same step at 768 does not scroll",
     Move::DownLeft,
     1024,
     {308, 399, 0, 70},
     0,
     {280, 456, 0, 70}},
    {"down-left onto the last row does not scroll",
     Move::DownLeft,
     800,
     {308, 1539, 0, -900},
     0,
     {280, 1596, 0, -900}},
    {"down-left snaps near the left edge",
     Move::DownLeft,
     800,
     {168, 0, -56, 70},
     0,
     {140, 57, 0, 70}},
    // Down-right.
    {"down-right past xSize-28 is refused",
     Move::DownRight,
     800,
     {1624, 0, -896, 70},
     -1,
     {1624, 0, -896, 70}},
    {"down-right scrolls both ways",
     Move::DownRight,
     800,
     {700, 399, 0, 70},
     0,
     {728, 456, -28, 13}},
    {"down-right snaps at 1024",
     Move::DownRight,
     1024,
     {1484, 0, -600, 70},
     0,
     {1512, 57, -672, 70}},
};

} // namespace

TEST(SelectorMoves, BoundsScrollAndEdgeSnap) {
    for (const CursorCase& c : cursorCases) {
        SCOPED_TRACE(c.what);
        TSelector s;
        s.x = c.before.x;
        s.y = c.before.y;
        s.xOffset = c.before.xOffset;
        s.yOffset = c.before.yOffset;
        // -1 marks "not remembered", so the check below can tell whether a move stored its start.
        s.previousX = s.previousY = -1;
        EXPECT_EQ(apply(s, c.move, c.xRes), c.result);
        EXPECT_EQ(s.x, c.after.x);
        EXPECT_EQ(s.y, c.after.y);
        EXPECT_EQ(s.xOffset, c.after.xOffset);
        EXPECT_EQ(s.yOffset, c.after.yOffset);
        // Only an accepted move remembers where the cursor came from.
        EXPECT_EQ(s.previousX, c.result == 0 ? c.before.x : -1);
        EXPECT_EQ(s.previousY, c.result == 0 ? c.before.y : -1);
    }
}

TEST(SelectorMoves, WalkingAcrossTheMapKeepsTheCursorOnScreen) {
    // Whatever the path, the cursor's hex stays inside the screen below the
    // top bar and the view never scrolls past either map end.
    for (const int xRes : {800, 1024}) {
        SCOPED_TRACE(xRes);
        const int yRes = xRes == 800 ? 600 : 768;
        // The view's rightmost offset is -896 at 800 and -672 at 1024, because the wider screen
        // shows 224 more pixels.
        const int rightEnd = -896 + (xRes - 800);
        TSelector s;
        s.x = 56;
        s.y = 0;
        // Runs in every direction that reach all four map edges and corners.
        const std::pair<Move, int> runs[] = {
            {Move::Right, 10},  {Move::DownRight, 14}, {Move::DownLeft, 14},  {Move::Right, 40},
            {Move::UpLeft, 40}, {Move::Left, 40},      {Move::DownRight, 40}, {Move::UpRight, 40},
            {Move::Left, 40},   {Move::Right, 10},     {Move::DownRight, 40}, {Move::DownLeft, 40}};
        // reachedLeft starts at xSize so the first minimum replaces it.
        int reachedRight = 0, reachedBottom = 0, reachedLeft = xSize;
        int step = 0;
        for (const auto& [move, count] : runs)
            for (int i = 0; i < count; ++i, ++step) {
                apply(s, move, xRes);
                reachedRight = std::max(reachedRight, s.x);
                reachedBottom = std::max(reachedBottom, s.y);
                reachedLeft = std::min(reachedLeft, s.x);
                // The cursor's 56 by 57 hex, placed at map position plus offset, must fit within
                // the screen's width and height.
                ASSERT_GE(s.x + s.xOffset, 0) << step;
                ASSERT_LE(s.x + s.xOffset + 56, xRes) << step;
                ASSERT_GE(s.y + s.yOffset, 0) << step;
                ASSERT_LE(s.y + s.yOffset + 57, yRes) << step;
                // The view's offset stays between 0 (flush left) and rightEnd (flush right).
                ASSERT_LE(s.xOffset, 0) << step;
                ASSERT_GE(s.xOffset, rightEnd) << step;
            }
        // The runs must actually touch x 0, x xSize and y ySize, so the invariants were tested at
        // the edges and not only mid-map.
        EXPECT_EQ(reachedLeft, 0);
        EXPECT_EQ(reachedRight, xSize);
        EXPECT_EQ(reachedBottom, ySize);
    }
}

TEST(SelectorCreate, StartsOnTheSecondHexWithTheViewBelowTheTopBar) {
    // The small canvas supplies the media that Create loads the cursor's pictures with.
    Canvas canvas(8, 8);
    const TSelector s = TSelector::Create(*canvas.media);
    EXPECT_EQ(s.x, 56);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.xOffset, 0);
    EXPECT_EQ(s.yOffset, 70);
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.unitSelected, 0);
}

TEST(SelectorDrawing, CursorCellHighlightsAndArrowsLandAtTheirOffsets) {
    Canvas canvas(200, 200);
    media::Media& m = *canvas.media;
    TSelector s;
    s.x = 40;
    s.y = 50;
    // The cursor picture has cells coloured 1 and 2, and frame 1 below selects the second.
    s.picture = solidCells(3, 3, {colourFor(1), colourFor(2)});
    s.highlight = solidCells(3, 3, {colourFor(3)});
    s.alphaHighlight = solidCells(3, 3, {colourFor(4)});
    s.arrowLeft = solidCells(3, 3, {colourFor(5)});
    s.arrowRight = solidCells(3, 3, {colourFor(6)});
    s.arrowTopLeft = solidCells(3, 3, {colourFor(7)});
    s.arrowTopRight = solidCells(3, 3, {colourFor(8)});
    s.arrowDownLeft = solidCells(3, 3, {colourFor(9)});
    s.arrowDownRight = solidCells(3, 3, {colourFor(10)});
    const int ox = 11, oy = 7; // screen = map + offset: the hex at (51, 57)
    s.frame = 1;
    s.draw(m, ox, oy);
    // The highlight calls take the view offset like draw does. Shifting it by 10 and 20 puts their
    // corners at x 61 and 71.
    s.drawHighlight(m, ox + 10, oy);
    s.drawAlphaHighlight(m, ox + 20, oy);
    // The arrow calls add their own dx and dy to the hex's screen corner at 51, 57.
    s.drawLeftArrow(m, ox, oy, -32, 23);
    s.drawRightArrow(m, ox, oy, 60, 23);
    s.drawUpLeftArrow(m, ox, oy, -9, -22);
    s.drawUpRightArrow(m, ox, oy, 36, -22);
    s.drawDownLeftArrow(m, ox, oy, -9, 65);
    s.drawDownRightArrow(m, ox, oy, 36, 66);
    m.flip(0);
    struct Expect {
        const char* what;
        int x, y;
        std::uint32_t colour;
    };
    const Expect expects[] = {
        {"cursor in its frame's cell", 51, 57, colourFor(2)},
        {"highlight", 61, 57, colourFor(3)},
        {"alpha highlight", 71, 57, colourFor(4)},
        {"left arrow", 51 - 32, 57 + 23, colourFor(5)},
        {"right arrow", 51 + 60, 57 + 23, colourFor(6)},
        {"up-left arrow", 51 - 9, 57 - 22, colourFor(7)},
        {"up-right arrow", 51 + 36, 57 - 22, colourFor(8)},
        {"down-left arrow", 51 - 9, 57 + 65, colourFor(9)},
        {"down-right arrow", 51 + 36, 57 + 66, colourFor(10)},
    };
    // Each check reads the expected colour at the corner and background black up and left of it,
    // so each image starts exactly at its corner.
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(m.pixel(e.x, e.y), e.colour);
        EXPECT_EQ(m.pixel(e.x - 1, e.y - 1), 0x000000FFu); // nothing up and left of the corner
    }
}

TEST(SelectorDrawing, ClearMoveArrowsHidesAllSix) {
    TSelector s;
    s.arrowLeftHighlight = s.arrowRightHighlight = s.arrowUpLeftHighlight = 0.3f;
    s.arrowUpRightHighlight = s.arrowDownLeftHighlight = s.arrowDownRightHighlight = 0.3f;
    // clearMoveArrows sets all six arrow highlights to 0, whatever they held before.
    s.clearMoveArrows();
    for (const float h :
         {s.arrowLeftHighlight, s.arrowRightHighlight, s.arrowUpLeftHighlight,
          s.arrowUpRightHighlight, s.arrowDownLeftHighlight, s.arrowDownRightHighlight})
        EXPECT_EQ(h, 0.0f);
}
