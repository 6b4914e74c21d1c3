/*
 * Finds a unit's cheapest walks over the hex map with a Dijkstra search, pricing each step by
 * terrainMoveCost for that unit. cellOf and hexOf convert between map positions and a flat cell
 * index. The constructor fills one cost and one last step per cell. It never expands from an
 * enemy-held hex other than the start, so walks may end on such a hex but never pass through it.
 * stepsTo rebuilds a path by following the last steps backwards from the goal.
 */
#include "app/bot_walks.h"

#include "rules/movement.h"
#include "world/game_state.h"

#include <functional>
#include <queue>
#include <utility>

namespace {

// The grid cell of a map position, or -1 off the playable map (the column-0
// tiles of odd rows are on the map but no piece stands on them).
int cellOf(TPoint hex) {
    if (hex.x < 0 || !hexgrid::onMapPosition(hex.x, hex.y)) return -1;
    const TPoint tile = hexAt(hex.x, hex.y);
    if (!hexgrid::onMap(tile.x, tile.y)) return -1;
    // Row-major indexing (row times columns plus column), which hexOf's % and / undo.
    return tile.y * hexgrid::columns + tile.x;
}

TPoint hexOf(int cell) {
    const int column = cell % hexgrid::columns;
    const int row = cell / hexgrid::columns;
    return {hexgrid::tileX(column, row), hexgrid::tileY(row)};
}

TPoint stepped(TPoint hex, Direction direction) {
    const TPoint offset = hexgrid::neighbourOffset(direction);
    return {hex.x + offset.x, hex.y + offset.y};
}

Direction opposite(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::UpLeft:
        return Direction::DownRight;
    case Direction::DownRight:
        return Direction::UpLeft;
    case Direction::UpRight:
        return Direction::DownLeft;
    case Direction::DownLeft:
        return Direction::UpRight;
    case Direction::None:
        break;
    }
    return Direction::None;
}

} // namespace

bool enemyHolds(const GameState& game, TPoint hex) {
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (unit.alive == 1 && unit.visible == 1 && unit.x == hex.x && unit.y == hex.y) return true;
    }
    for (const TFortress& fortress : game.fortresses) {
        if (fortress.galanorOwned == 0 && fortress.x == hex.x && fortress.y == hex.y) return true;
    }
    return false;
}

WalkMap::WalkMap(const GameState& game, const TSLClass& unit) {
    // A unit off the playable map returns early, leaving every cell unreachable and every stepsTo
    // empty.
    cost_.fill(unreachable);
    lastStep_.fill(Direction::None);
    const int start = cellOf({unit.x, unit.y});
    if (start < 0) return;
    using Entry = std::pair<int, int>; // cost, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost_[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // A cell can be pushed again at a lower cost; the older, dearer entry is skipped here. For
        // example, an entry pushed at 5 and later bettered to 3 is popped at 5, finds cost_ at 3
        // and is dropped.
        if (cost != cost_[cell]) continue;
        const TPoint hex = hexOf(cell);
        // A walk stops where it meets the enemy.
        if (cell != start && enemyHolds(game, hex)) continue;
        for (Direction direction : hexgrid::directions) {
            const TPoint next = stepped(hex, direction);
            const int nextCell = cellOf(next);
            if (nextCell < 0) continue;
            const int stepCost = terrainMoveCost(game.mapTiles, unit, next.x, next.y);
            // Water and the like cost more than any allowance: impassable.
            if (stepCost >= 99 || stepCost <= 0) continue;
            // The strict comparison keeps the first direction found when two walks cost the same.
            if (cost + stepCost < cost_[nextCell]) {
                cost_[nextCell] = cost + stepCost;
                lastStep_[nextCell] = direction;
                open.push({cost_[nextCell], nextCell});
            }
        }
    }
}

int WalkMap::costTo(TPoint hex) const {
    const int cell = cellOf(hex);
    // Positions off the playable map read as unreachable.
    return cell < 0 ? unreachable : cost_[cell];
}

std::vector<Direction> WalkMap::stepsTo(TPoint hex) const {
    std::vector<Direction> steps;
    int cell = cellOf(hex);
    if (cell < 0 || cost_[cell] == unreachable) return steps;
    while (lastStep_[cell] != Direction::None) {
        steps.insert(steps.begin(), lastStep_[cell]);
        // Stepping opposite to the last step lands on the cell the walk came from.
        cell = cellOf(stepped(hexOf(cell), opposite(lastStep_[cell])));
    }
    return steps;
}
