#include "app/map_clicks.h"

#include "app/game.h"
#include "rules/movement.h"
#include "ui/glide.h"
#include "ui/input_latch.h"

#include <algorithm>

namespace {

// A fraction this close to the next whole hex counts as that hex.
constexpr double nextHexFraction = 0.95;

int hexIndex(double position) {
    int index = static_cast<int>(position); // cut toward zero
    if (position - index > nextHexFraction) index += 1;
    return index;
}

// Latches one pad direction as if its pad area had been clicked.
void latchDirection(Game& game, Direction direction) {
    switch (direction) {
    case Direction::UpLeft:
        return latchPointerCommand(game, PointerCommand::UpLeft);
    case Direction::Left:
        return latchPointerCommand(game, PointerCommand::Left);
    case Direction::DownLeft:
        return latchPointerCommand(game, PointerCommand::DownLeft);
    case Direction::UpRight:
        return latchPointerCommand(game, PointerCommand::UpRight);
    case Direction::Right:
        return latchPointerCommand(game, PointerCommand::Right);
    case Direction::DownRight:
        return latchPointerCommand(game, PointerCommand::DownRight);
    case Direction::None:
        return;
    }
}

void latchSelect(Game& game) {
    latchPointerCommand(game, PointerCommand::Select);
}

// The direction from the cursor to the neighbouring hex `p`; None when `p` is
// not a neighbour.
Direction neighbourDirection(const Game& game, TPoint p) {
    for (Direction d : hexgrid::directions) {
        const TPoint offset = hexgrid::neighbourOffset(d);
        if (p.x == game.selector.x + offset.x && p.y == game.selector.y + offset.y) return d;
    }
    return Direction::None;
}

} // namespace

TPoint hexUnderPointer(Game& game) {
    const TGameSetup& setup = game.gameSetup;
    const TSelector& cursor = game.selector;
    const int row =
        hexIndex(static_cast<double>(game.media.mouseY() - cursor.yOffset) / setup.yIconSize);
    const int mapX = game.media.mouseX() - cursor.xOffset;
    const bool oddRow = row % 2 != 0;
    const int column =
        hexIndex(static_cast<double>(oddRow ? mapX + setup.xIconSize / 2 : mapX) / setup.xIconSize);
    TPoint p;
    p.x = oddRow ? column * setup.xIconSize - setup.xIconSize / 2 : column * setup.xIconSize;
    p.y = row * setup.yIconSize;
    // Column 0 of an odd row lies half off the map; the cursor stands beside it.
    if (p.x == -setup.xIconSize / 2) p.x = setup.xIconSize / 2;
    p.y = std::min(p.y, setup.ySize);
    p.x = std::min(p.x, setup.xSize);
    return p;
}

int jumpToOverviewPoint(Game& game, int dx, int dy) {
    const TGameSetup& setup = game.gameSetup;
    int column = dx / 4; // an overview cell is 4 pixels wide and 2 high
    int row = dy / 2;
    if (column > 0) column -= 1;
    if (row > 0) row -= 1;
    column = std::min(column, setup.xTiles - 1);
    row = std::min(row, setup.yTiles - 1);
    int x = column * setup.xIconSize;
    const int y = row * setup.yIconSize;
    if (row % 2 != 0 && x < setup.xSize) x += setup.xIconSize / 2;
    glideCursorTo(game, {x, y}, {});
    return 0;
}

void handleLeftClick(Game& game) {
    const TGameSetup& setup = game.gameSetup;
    const int px = game.media.mouseX();
    const int py = game.media.mouseY();
    const bool unitPickedUp = game.selector.unitSelected == 1;

    const PointerCommand control =
        pointerCommandAt(px, py, setup.xRes, game.screenCentreX, game.buttonShift, setup.hudTop);
    if (control != PointerCommand::None) {
        latchPointerCommand(game, control);
        return;
    }
    if (!unitPickedUp && overOverviewMap(px, py, game.screenCentreX, setup.hudTop)) {
        jumpToOverviewPoint(game, px - (game.screenCentreX + 50), py - 5);
        return;
    }
    if (py < setup.hudTop) return;

    const TPoint p = hexUnderPointer(game);
    if (p.x == game.selector.x && p.y == game.selector.y) {
        latchSelect(game);
        return;
    }
    if (unitPickedUp) {
        // Only a neighbouring hex can be stepped to; any other does nothing.
        const Direction direction = neighbourDirection(game, p);
        if (direction != Direction::None) latchDirection(game, direction);
        return;
    }
    glideCursorTo(game, p, {.panel = GlidePanel::TargetHex});
}
