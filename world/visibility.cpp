#include "world/visibility.h"

#include "world/game_state.h"

#include <bitset>
#include <vector>

namespace {

constexpr int lastColumn = hexgrid::columns - 1;
constexpr int lastRow = hexgrid::rows - 1;

void mark(TMap* tile) {
    if (tile == nullptr) return;
    tile->canBeSeen = 1;
    tile->visited = 1;
}

// Marks the six tiles around (c, r) that lie on the map.
void markNeighbours(TileGrid& tiles, int c, int r) {
    const bool evenRow = r % 2 == 0;
    if (c > 0) mark(tiles.find(c - 1, r));
    if (r > 0) {
        mark(tiles.find(c, r - 1));
        if (evenRow && c < lastColumn) mark(tiles.find(c + 1, r - 1));
        if (!evenRow && c > 0) mark(tiles.find(c - 1, r - 1));
    }
    if (c < lastColumn) mark(tiles.find(c + 1, r));
    if (r < lastRow) {
        mark(tiles.find(c, r + 1));
        if (evenRow && c < lastColumn) mark(tiles.find(c + 1, r + 1));
        if (!evenRow && c > 0) mark(tiles.find(c - 1, r + 1));
    }
}

// Every position the walk steps onto lies on a map tile, so with truncating
// divisions its x is within [-83, 1679] and its y within [-56, 1652].
// Positions one walk apart differ by at least 57 in y or 56 in x, so cells of
// 28 x 57 pixels over that window tell them apart.
constexpr int windowLeft = -(hexgrid::halfWidth + hexgrid::tileWidth - 1);
constexpr int windowRight = hexgrid::columns * hexgrid::tileWidth - 1;
constexpr int windowTop = -(hexgrid::rowHeight - 1);
constexpr int windowBottom = hexgrid::rows * hexgrid::rowHeight - 1;
constexpr int windowColumns = (windowRight - windowLeft) / hexgrid::halfWidth + 1;
constexpr int windowRows = (windowBottom - windowTop) / hexgrid::rowHeight + 1;

// Whether a step from (x, y) can land on the map at all (and adding a step
// to it cannot overflow).
constexpr bool nearWindow(int x, int y) {
    return x >= windowLeft - hexgrid::tileWidth && x <= windowRight + hexgrid::tileWidth &&
           y >= windowTop - hexgrid::rowHeight && y <= windowBottom + hexgrid::rowHeight;
}

struct WalkedPositions {
    std::bitset<windowColumns * windowRows> cells;

    // True the first time (x, y) is offered.
    bool add(int x, int y) {
        const std::size_t cell =
            static_cast<std::size_t>((y - windowTop) / hexgrid::rowHeight * windowColumns +
                                     (x - windowLeft) / hexgrid::halfWidth);
        if (cells.test(cell)) return false;
        cells.set(cell);
        return true;
    }
};

struct WalkStep {
    int x, y, range;
};

} // namespace

int revealAllForBeginner(GameState& game) {
    const int seen = game.gameSetup.level == 1 ? 1 : 0;
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row) {
            TMap& tile = game.mapTiles(column, row);
            tile.visited = seen;
            tile.canBeSeen = seen;
        }
    }
    return 0;
}

int clearCanBeSeen(GameState& game) {
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row)
            game.mapTiles(column, row).canBeSeen = 0;
    }
    return 0;
}

int revealAround(GameState& game, int column, int row, int range, int x, int y) {
    // Marking depends only on the position reached, and a position reached
    // with more range left reveals at least as much, so a breadth-first walk
    // that takes each position once, by its shortest path, marks the same
    // tiles as following every path.
    markNeighbours(game.mapTiles, column, row);
    if (range <= 0 || !nearWindow(x, y)) return 0;
    WalkedPositions walked;
    std::vector<WalkStep> queue;
    const auto stepFrom = [&](const WalkStep& from) {
        for (const Direction direction : hexgrid::directions) {
            const TPoint offset = hexgrid::neighbourOffset(direction);
            const WalkStep next{from.x + offset.x, from.y + offset.y, from.range - 1};
            const TPoint hex = hexAt(next.x, next.y);
            if (!hexgrid::onMap(hex.x, hex.y) || !walked.add(next.x, next.y)) continue;
            queue.push_back(next);
        }
    };
    stepFrom({x, y, range});
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const WalkStep step = queue[next];
        const TPoint hex = hexAt(step.x, step.y);
        markNeighbours(game.mapTiles, hex.x, hex.y);
        if (step.range > 0) stepFrom(step);
    }
    return 0;
}

int computeVisibility(GameState& game) {
    for (const TFortress& fortress : game.fortresses) {
        if (fortress.galanorOwned != 1) continue;
        mark(game.mapTiles.findAt(fortress.x, fortress.y));
        if (fortress.riders > 0 || fortress.warriors > 0) {
            const TPoint hex = hexAt(fortress.x, fortress.y);
            revealAround(game, hex.x, hex.y, 0, fortress.x, fortress.y);
        }
    }
    for (const TRuneRing& ring : game.runeRings) {
        if (ring.galanorOwned == 1) mark(game.mapTiles.findAt(ring.x, ring.y));
    }
    for (const TGalanor& unit : game.galanors) {
        if (unit.alive != 1 || unit.visible != 1) continue;
        mark(game.mapTiles.findAt(unit.x, unit.y));
        const TPoint hex = hexAt(unit.x, unit.y);
        revealAround(game, hex.x, hex.y, unit.sight + unit.sightAdjust - 1, unit.x, unit.y);
    }
    return 0;
}

void refreshVisibility(GameState& game) {
    if (game.gameSetup.level <= 1) return;
    clearCanBeSeen(game);
    computeVisibility(game);
}

FogCover fogCover(const TileGrid& tiles, int column, int row) {
    FogCover cover;
    const TMap* tile = tiles.find(column, row);
    if (tile == nullptr || tile->canBeSeen != 0) return cover;
    const auto add = [&cover](FogImage image, int dx, int dy) {
        cover.pieces[static_cast<std::size_t>(cover.count++)] = {image, dx, dy};
    };
    if (tile->visited == 0) {
        add(FogImage::NotVisited, -5, -2);
        return cover;
    }
    if (tile->visited != 1) return cover;
    add(FogImage::Visited, 0, 0);
    const auto inSight = [&tiles](int c, int r) {
        const TMap* neighbour = tiles.find(c, r);
        return neighbour != nullptr && neighbour->canBeSeen == 1;
    };
    const bool evenRow = row % 2 == 0;
    // The diagonal neighbours of an even row lie half a tile to the right of
    // those of an odd row.
    const int rightDiagonal = evenRow ? column + 1 : column;
    const int leftDiagonal = evenRow ? column : column - 1;
    if (column < lastColumn) {
        if (inSight(column + 1, row)) add(FogImage::Right, 56, 18);
        if (row > 0 && inSight(rightDiagonal, row - 1)) add(FogImage::TopRight, 30, -2);
        if (row < lastRow && inSight(rightDiagonal, row + 1)) add(FogImage::BottomRight, 30, 57);
    }
    if (column > 0) {
        if (inSight(column - 1, row)) add(FogImage::Left, -5, 18);
        if (row > 0 && inSight(leftDiagonal, row - 1)) add(FogImage::TopLeft, -3, -3);
        if (row < lastRow && inSight(leftDiagonal, row + 1)) add(FogImage::BottomLeft, -7, 57);
    }
    return cover;
}
