/*
 * Checks the mouse controls. These are a pad of seven direction areas tied to the right screen
 * edge, and six lettered buttons placed from the screen centre plus a shift. pointerCommandAt and
 * wantsHandPointer are tested as pure functions of pointer and screen geometry. The drawing tests
 * read pixels using the same numbers, so pictures sit where clicks land. The game-level tests
 * cover latching a command, the pointer shape, and when the system pointer returns.
 */
#include "tests/ui/input_fixtures.h"
#include "ui/input_latch.h"
#include "ui/mouse_controls.h"

#include <gtest/gtest.h>

using input_fixtures::Canvas;
using input_fixtures::colourFor;
using input_fixtures::solidCells;
using input_fixtures::StartedGame;
using P = PointerCommand;

namespace {

// centre is half of xRes. shift moves only the lettered buttons, which sit 60 further right at
// 1024.
struct Screen {
    int xRes, centre, shift;
};
constexpr Screen screen800{800, 400, 0};
constexpr Screen screen1024{1024, 512, 60};
// The button areas end at hudTop - 3 (y 67) and the pad at hudTop - 2 (y 68), as the cases just
// past those rows show.
constexpr int hudTop = 70;

struct HitCase {
    Screen screen;
    int x, y;
    PointerCommand expected;
};

// Pad areas are fixed offsets from the right edge: UpLeft starts at xRes - 86, which is 714 at 800
// and 938 at 1024. Buttons start at centre + shift + 193, which is 593 at 800 and 512 + 60 + 193 =
// 765 at 1024.
const HitCase hitCases[] = {
    // The pad at 800: each area's corners, and the pixels just outside.
    {screen800, 714, 1, P::UpLeft},
    {screen800, 739, 22, P::UpLeft},
    {screen800, 714, 0, P::None},
    {screen800, 701, 23, P::Left},
    {screen800, 731, 43, P::Left},
    {screen800, 700, 30, P::None},
    {screen800, 714, 44, P::DownLeft},
    {screen800, 740, 68, P::DownLeft},
    {screen800, 740, 69, P::None},
    {screen800, 737, 23, P::Select},
    {screen800, 762, 46, P::Select},
    {screen800, 738, 45, P::DownLeft}, // where select and down-left overlap, down-left wins
    {screen800, 763, 1, P::UpRight},
    {screen800, 785, 22, P::UpRight},
    {screen800, 786, 10, P::None},
    {screen800, 770, 23, P::Right},
    {screen800, 798, 43, P::Right},
    {screen800, 799, 30, P::None},
    {screen800, 763, 44, P::DownRight},
    {screen800, 785, 68, P::DownRight},
    // The lettered buttons at 800: H, Stack, O from 593, N, T, G from 648.
    {screen800, 593, 1, P::H},
    {screen800, 643, 21, P::H},
    {screen800, 592, 10, P::None},
    {screen800, 600, 22, P::None},
    {screen800, 593, 24, P::Stack},
    {screen800, 643, 44, P::Stack},
    {screen800, 593, 47, P::O},
    {screen800, 593, 67, P::O}, // hudTop - 3
    {screen800, 593, 68, P::None},
    {screen800, 648, 1, P::N},
    {screen800, 698, 21, P::N},
    {screen800, 648, 24, P::T},
    {screen800, 698, 67, P::G},
    {screen800, 699, 67, P::None},
    // At 1024 the pad follows the right edge and the buttons move 60 right.
    {screen1024, 938, 1, P::UpLeft},
    {screen1024, 925, 23, P::Left},
    {screen1024, 961, 23, P::Select},
    {screen1024, 1022, 43, P::Right},
    {screen1024, 1009, 68, P::DownRight},
    {screen1024, 765, 1, P::H},
    {screen1024, 764, 1, P::None},
    {screen1024, 815, 44, P::Stack},
    {screen1024, 765, 67, P::O},
    {screen1024, 820, 1, P::N},
    {screen1024, 870, 24, P::T},
    {screen1024, 870, 67, P::G},
    {screen1024, 871, 67, P::None},
    {screen1024, 593, 1, P::None}, // where H is at 800
};

} // namespace

// pointerCommandAt returns the first area containing the point, with both bounds inclusive, so one
// pixel past an edge gives None. Order decides overlaps: at 738,45 DownLeft is listed before
// Select and wins.
TEST(MouseHitAreas, FirstMatchWithInclusiveBounds) {
    for (const HitCase& c : hitCases) {
        SCOPED_TRACE(::testing::Message() << c.screen.xRes << ": " << c.x << "," << c.y);
        EXPECT_EQ(
            pointerCommandAt(c.x, c.y, c.screen.xRes, c.screen.centre, c.screen.shift, hudTop),
            c.expected);
    }
}

TEST(MouseHitAreas, HandPointerAreas) {
    struct Case {
        Screen screen;
        int x, y, unitSelected;
        bool hand;
    };
    // Only the overview area depends on unitSelected. The pad and the buttons show the hand
    // whether or not a unit is picked up.
    const Case cases[] = {
        {screen1024, 926, 68, 0, true}, // pad: xRes-98 .. xRes-2, y <= hudTop-2
        {screen1024, 1022, 0, 1, true},
        {screen1024, 926, 69, 0, false},
        {screen1024, 925, 10, 0, false},
        {screen1024, 1023, 10, 0, false},
        {screen1024, 765, 67, 1, true}, // buttons: centre+193+shift .. +298, y <= hudTop-3
        {screen1024, 870, 0, 0, true},
        {screen1024, 765, 68, 0, false},
        {screen1024, 871, 0, 0, false},
        {screen800, 593, 30, 0, true},
        {screen800, 592, 30, 0, false},
        {screen1024, 575, 5, 0, true}, // overview: centre+63 .. +184, 5 <= y <= hudTop-7
        {screen1024, 696, 63, 0, true},
        {screen1024, 575, 5, 1, false}, // not while a unit is picked up
        {screen1024, 575, 4, 0, false},
        {screen1024, 697, 63, 0, false},
        {screen1024, 574, 30, 0, false},
        {screen800, 463, 5, 0, true},
        {screen800, 400, 300, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.xRes << ": " << c.x << "," << c.y);
        // The same screen numbers and hudTop are passed here as to pointerCommandAt.
        EXPECT_EQ(wantsHandPointer(c.x, c.y, c.screen.xRes, c.screen.centre, c.screen.shift, hudTop,
                                   c.unitSelected),
                  c.hand);
    }
}

// Every control is drawn in the cell of its frame at its place, and a click
// just inside the drawn picture latches that control: drawing and hit areas
// agree at both resolutions.
TEST(MouseDrawing, ControlsAreDrawnWhereTheyAreHit) {
    // Both resolutions run through the same list, with every position taken from the screen's
    // right edge and centre.
    for (const Screen screen : {screen800, screen1024}) {
        SCOPED_TRACE(screen.xRes);
        Canvas canvas(screen.xRes, 100);
        media::Media& m = *canvas.media;
        mouseSelector c;
        struct Control {
            media::Image mouseSelector::*image;
            int mouseSelector::*frame;
            int x, y; // where drawn
            PointerCommand command;
        };
        // pad is the x passed to draw, and the pad offsets below are from it. bx adds the same
        // shift the hit areas use for the buttons.
        const int pad = screen.xRes - 100;
        const int bx = screen.centre + screen.shift;
        const Control controls[] = {
            {&mouseSelector::upLeftPic, &mouseSelector::upLeftFrame, pad + 15, 1, P::UpLeft},
            {&mouseSelector::upRightPic, &mouseSelector::upRightFrame, pad + 58, 1, P::UpRight},
            {&mouseSelector::leftPic, &mouseSelector::leftFrame, pad + 3, 22, P::Left},
            {&mouseSelector::selectPic, &mouseSelector::selectFrame, pad + 37, 21, P::Select},
            {&mouseSelector::rightPic, &mouseSelector::rightFrame, pad + 68, 22, P::Right},
            {&mouseSelector::downLeftPic, &mouseSelector::downLeftFrame, pad + 15, 41, P::DownLeft},
            {&mouseSelector::downRightPic, &mouseSelector::downRightFrame, pad + 58, 41,
             P::DownRight},
            {&mouseSelector::hButton, &mouseSelector::hFrame, bx + 193, 2, P::H},
            {&mouseSelector::stackButton, &mouseSelector::stackFrame, bx + 193, 25, P::Stack},
            {&mouseSelector::oButton, &mouseSelector::oFrame, bx + 193, 48, P::O},
            {&mouseSelector::nButton, &mouseSelector::nFrame, bx + 248, 2, P::N},
            {&mouseSelector::tButton, &mouseSelector::tFrame, bx + 248, 25, P::T},
            {&mouseSelector::gButton, &mouseSelector::gFrame, bx + 248, 48, P::G},
        };
        int n = 0;
        for (const Control& control : controls) {
            // Each control gets two solid cells, coloured 2n+1 and 2n+2, and frame n % 2. Every
            // control therefore has colours of its own, and every other one shows its second cell.
            c.*control.image = solidCells(2, 2, {colourFor(2 * n + 1), colourFor(2 * n + 2)});
            c.*control.frame = n % 2;
            ++n;
        }
        // Colour 99 lies outside the 26 control colours, so the border pixel cannot be mistaken
        // for a control.
        c.overViewBorder = solidCells(2, 2, {colourFor(99)});
        c.draw(m, pad, 0, screen.centre, 0);
        // Pixels are read only after the flip presents the drawn frame.
        m.flip(0);
        n = 0;
        for (const Control& control : controls) {
            SCOPED_TRACE(n);
            // The expected colour comes from the frame's cell. For example, control 3 (select) has
            // frame 1, so its corner reads colourFor(3*2 + 1 + 1) = colourFor(8).
            EXPECT_EQ(m.pixel(control.x, control.y), colourFor(2 * n + 1 + n % 2));
            // A point 5 pixels inside the drawn corner must hit the command of the control drawn
            // there.
            EXPECT_EQ(pointerCommandAt(control.x + 5, control.y + 5, screen.xRes, screen.centre,
                                       screen.shift, hudTop),
                      control.command);
            ++n;
        }
        // The same draw call puts the overview border at centre + 60 on row 2.
        EXPECT_EQ(m.pixel(screen.centre + 60, 2), colourFor(99));
    }
}

TEST(MouseDrawing, HandCursorAtThePointer) {
    Canvas canvas(64, 64);
    mouseSelector c;
    c.myCursor = solidCells(2, 2, {colourFor(5)});
    c.drawCursor(*canvas.media, 30, 40);
    canvas.media->flip(0);
    EXPECT_EQ(canvas.media->pixel(30, 40), colourFor(5));
    // The pixel up and left of the pointer is still the opaque black background. So the hand's
    // top-left corner sits exactly at the pointer.
    EXPECT_EQ(canvas.media->pixel(29, 39), 0x000000FFu);
}

TEST(MouseDevices, PicturesAreCutIntoTheirCells) {
    testing_support::TempDir dir;
    auto media = testing_support::headlessMedia(dir.path());
    // Create loads the real pictures through headless media in a temporary directory.
    const mouseSelector c = mouseSelector::Create(*media);
    struct Cells {
        const char* what;
        const media::Image& image;
        int width, height, frames;
    };
    // The controls have two cells each; the second cell is the pressed look the latch test sets
    // with frame 1. The hand and the overview border have one cell each.
    const Cells cells[] = {
        {"left", c.leftPic, 30, 26, 2},
        {"right", c.rightPic, 30, 26, 2},
        {"select", c.selectPic, 28, 28, 2},
        {"up-left", c.upLeftPic, 28, 28, 2},
        {"down-right", c.downRightPic, 28, 28, 2},
        {"N", c.nButton, 50, 20, 2},
        {"stack", c.stackButton, 50, 20, 2},
        {"hand", c.myCursor, 19, 22, 1},
        {"overview border", c.overViewBorder, 128, 65, 1},
    };
    for (const Cells& e : cells) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.image.width(), e.width);
        EXPECT_EQ(e.image.height(), e.height);
        EXPECT_EQ(e.image.frames(), e.frames);
    }
}

// A click on a control latches it alone, shows it pressed in one presented
// frame and holds it for 100 ms before the command acts.
TEST(MouseLatches, ClickLatchesOneControlAndShowsItPressed) {
    StartedGame started;
    Game& game = *started.game;
    media::Media& m = *started.media;
    mouseSelector& c = game.mouseControls;
    // The frames and the commands are listed in the same order, so frames[i] belongs to
    // commands[i].
    int mouseSelector::*const frames[] = {
        &mouseSelector::upLeftFrame,    &mouseSelector::leftFrame,    &mouseSelector::downLeftFrame,
        &mouseSelector::selectFrame,    &mouseSelector::upRightFrame, &mouseSelector::rightFrame,
        &mouseSelector::downRightFrame, &mouseSelector::hFrame,       &mouseSelector::stackFrame,
        &mouseSelector::oFrame,         &mouseSelector::nFrame,       &mouseSelector::tFrame,
        &mouseSelector::gFrame};
    const PointerCommand commands[] = {P::UpLeft, P::Left,      P::DownLeft, P::Select, P::UpRight,
                                       P::Right,  P::DownRight, P::H,        P::Stack,  P::O,
                                       P::N,      P::T,         P::G};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        for (int mouseSelector::*frame : frames)
            c.*frame = 1; // stale presses are cleared by the next latch of their group
        const auto presented = m.framesPresented();
        const auto start = m.millisecs();
        latchPointerCommand(game, commands[i]);
        // Exactly one frame is presented to show the press.
        EXPECT_EQ(m.framesPresented(), presented + 1);
        // 100 ms on top of the frame's own pacing.
        EXPECT_GE(m.millisecs() - start, 100u);
        // The upper bound allows only the frame's own pacing on top of the 100 ms hold.
        EXPECT_LT(m.millisecs() - start, 120u);
        // Indices 0 to 6 are the pad and 7 to 12 the buttons. Only the latched control's group is
        // checked: there it alone is 1, while the other group's stale 1s are left unchecked.
        const int groupBegin = i < 7 ? 0 : 7, groupEnd = i < 7 ? 7 : 13;
        for (int k = groupBegin; k < groupEnd; ++k)
            EXPECT_EQ(c.*frames[k], k == i ? 1 : 0) << k;
    }
    const auto presented = m.framesPresented();
    // None latches nothing and presents no frame.
    latchPointerCommand(game, P::None);
    EXPECT_EQ(m.framesPresented(), presented);
}

TEST(MousePointer, HandReplacesTheSystemPointerOverControls) {
    StartedGame started;
    Game& game = *started.game;
    media::Media& m = *started.media;
    struct Step {
        int x, y, unitSelected, hand;
    };
    // The steps are: over the pad at 800, hand; mid-map, none; in the overview area (463 to 584 at
    // 800), hand only while no unit is selected.
    const Step steps[] = {{750, 30, 0, 1}, {400, 300, 0, 0}, {500, 20, 0, 1}, {500, 20, 1, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.x << "," << s.y);
        m.scriptMouseMove(s.x, s.y);
        game.selector.unitSelected = s.unitSelected;
        updatePointerShape(game);
        EXPECT_EQ(game.mouseControls.showMouseHand, s.hand);
        // The hand and the system pointer never show together.
        EXPECT_EQ(m.pointerShown(), s.hand == 0);
    }
}

TEST(MousePointer, SystemPointerReturnsOnceThePointerMoves) {
    StartedGame started;
    Game& game = *started.game;
    media::Media& m = *started.media;
    m.scriptMouseMove(123, 456);
    // The position at the time of the call is stored as initialX and initialY.
    rememberInitialPointer(game);
    EXPECT_EQ(game.mouseControls.initialX, 123);
    EXPECT_EQ(game.mouseControls.initialY, 456);
    m.hidePointer();
    showPointerOnceMoved(game);
    EXPECT_FALSE(m.pointerShown());
    m.scriptMouseMove(124, 456);
    // A one-pixel move away from the stored position is enough to bring the system pointer back.
    showPointerOnceMoved(game);
    EXPECT_TRUE(m.pointerShown());
}
