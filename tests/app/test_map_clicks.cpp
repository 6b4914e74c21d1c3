// Turning pointer positions into hexes, the overview jump and which command
// a frame runs.
#include "app/game.h"
#include "app/map_clicks.h"
#include "app/player_commands.h"
#include "app/startup.h"
#include "tests/support/headless_game.h"
#include "ui/input_latch.h"
#include "ui/screen_input.h"

#include <gtest/gtest.h>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

class MapClicks : public ::testing::Test {
  protected:
    MapClicks() {
        dir.copyShippedData();
        media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
        game = std::make_unique<Game>(*media);
        startUp(*game);
        input = std::make_unique<ScreenInput>(*media);
    }

    Command pending() { return pendingCommand(*game, *input); }

    TempDir dir;
    std::unique_ptr<media::Media> media;
    std::unique_ptr<Game> game;
    std::unique_ptr<ScreenInput> input;
};

} // namespace

TEST_F(MapClicks, HexUnderPointer) {
    struct Case {
        int xOffset, yOffset, pointerX, pointerY;
        int x, y;
    };
    const Case cases[] = {
        {0, 70, 30, 100, 0, 0},              // middle of the first hex
        {0, 70, 10, 132, 28, 57},            // odd row, column 0: x -28 becomes 28
        {0, 70, 100, 132, 84, 57},           // odd row, column 2
        {0, 70, 30, 125, 28, 57},            // 0.96 of a row counts as the next row
        {0, 70, 30, 123, 0, 0},              // 0.93 of a row does not
        {-56, 70, 30, 100, 56, 0},           // scrolled one column
        {0, 70, 110, 100, 112, 0},           // 0.96 of a column counts as the next one
        {-896, -1100, 799, 599, 1624, 1596}, // beyond the last hex: clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointerX << "," << c.pointerY);
        game->selector.xOffset = c.xOffset;
        game->selector.yOffset = c.yOffset;
        media->scriptMouseMove(c.pointerX, c.pointerY);
        const TPoint p = hexUnderPointer(*game);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

TEST_F(MapClicks, OverviewJump) {
    struct Case {
        int dx, dy, x, y;
    };
    const Case cases[] = {
        {2, 1, 0, 0},           // column 0, row 0
        {0, 0, 0, 0},           // nothing is lowered below 0
        {134, 58, 1624, 1596},  // column 29, row 28
        {300, 300, 1624, 1596}, // clamped to the last column and row
        {84, 20, 1148, 513},    // odd row: half a hex to the right
        {12, 4, 140, 57},       // column 2 of row 1, shifted half a hex
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        game->selector.x = 840;
        game->selector.y = 798;
        jumpToOverviewPoint(*game, c.dx, c.dy);
        EXPECT_EQ(game->selector.x, c.x);
        EXPECT_EQ(game->selector.y, c.y);
    }
}

TEST_F(MapClicks, ClickOnTheOverviewJumpsOnlyWithNoUnitPickedUp) {
    const int px = game->screenCentreX + 50 + 84;
    for (int picked : {0, 1}) {
        game->selector.x = 840;
        game->selector.y = 798;
        game->selector.unitSelected = picked;
        media->scriptMouseMove(px, 25);
        handleLeftClick(*game);
        EXPECT_EQ(game->selector.x, picked ? 840 : 1148);
    }
}

TEST_F(MapClicks, PickedUpUnitStepsOnlyToANeighbour) {
    TSelector& cursor = game->selector;
    cursor.x = 448;
    cursor.y = 684;
    cursor.xOffset = 0;
    cursor.yOffset = 70;
    cursor.unitSelected = 1;
    auto clickHex = [&](int x, int y) {
        mouseSelector& pad = game->mouseControls;
        pad.upLeftFrame = pad.leftFrame = pad.downLeftFrame = pad.selectFrame = 0;
        pad.upRightFrame = pad.rightFrame = pad.downRightFrame = 0;
        media->scriptMouseMove(x + 28, y + 70 + 30);
        handleLeftClick(*game);
    };
    clickHex(448 + 112, 684); // two columns away: nothing
    EXPECT_EQ(pending(), Command::None);
    clickHex(448 + 28, 684 + 57);
    EXPECT_EQ(pending(), Command::MoveDownRight);
    clickHex(448, 684);
    EXPECT_EQ(pending(), Command::Select);
    EXPECT_EQ(cursor.x, 448);
}

TEST_F(MapClicks, TheFirstCommandInOrderWins) {
    mouseSelector& p = game->mouseControls;
    int* frames[] = {&p.upLeftFrame,   &p.upRightFrame, &p.rightFrame,  &p.downRightFrame,
                     &p.downLeftFrame, &p.leftFrame,    &p.selectFrame, &p.stackFrame,
                     &p.gFrame,        &p.nFrame,       &p.oFrame,      &p.tFrame,
                     &p.hFrame};
    const Command order[] = {Command::MoveUpLeft,    Command::MoveUpRight,  Command::MoveRight,
                             Command::MoveDownRight, Command::MoveDownLeft, Command::MoveLeft,
                             Command::Select,        Command::CycleStack,   Command::Garrison,
                             Command::NextUnit,      Command::EndPhase,     Command::Terrain,
                             Command::HexGrid};
    // Latch every command from the last up: each time the new one wins.
    for (int i = 12; i >= 0; --i) {
        *frames[i] = 1;
        EXPECT_EQ(pending(), order[i]) << i;
    }
    // Keys and joystick flags count the same as pointer frames.
    for (int* frame : frames)
        *frame = 0;
    game->joystick.button4 = 1;
    media->scriptKeyDown('T');
    EXPECT_EQ(pending(), Command::EndPhase);
    media->scriptKeyDown(game->keyHandler.keyLeft);
    EXPECT_EQ(pending(), Command::MoveLeft);
}

TEST_F(MapClicks, RightClickAsksForTheGarrisonUnlessAnotherSourceDoes) {
    media->scriptMouseButton(2, true);
    media->scriptMouseButton(2, false);
    game->mouseControls.gFrame = 1;
    EXPECT_EQ(pending(), Command::Garrison);
    game->mouseControls.gFrame = 0;
    // The click was not used up by the latched frame.
    EXPECT_EQ(pending(), Command::Garrison);
    EXPECT_EQ(pending(), Command::None);
}

TEST_F(MapClicks, AStepTheMoveRefusesAtTheEdgeCostsNothing) {
    // A picked-up unit in column 1 of an odd row (x = 28): the tile to its
    // left exists (x = -28) but no move ever enters it.
    game->mapTiles(0, 1).terrainType = std::string(1, 'g');
    TGalanor& unit = game->galanors[0];
    unit.x = game->selector.x = 28;
    unit.y = game->selector.y = 57;
    unit.alive = unit.visible = 1;
    unit.z = 0;
    unit.moves = 4;
    unit.active = 1;
    game->selector.unitSelected = 1;
    game->currentUnit = unit.index;
    runCommand(*game, Command::MoveLeft);
    EXPECT_EQ(unit.x, 28);
    EXPECT_EQ(unit.moves, 4);
}
