/*
 * Prices and performs single hex steps. `stepCost` lets a copy of the unit try the move first, so
 * a step refused at the edge costs 99; otherwise the cost is read through a member-pointer table
 * from the unit's own field for the terrain letter. `affordableSteps` compares these costs with
 * the points left to pick the arrows. `stepUnit` pays the cost, moves the unit, takes the height
 * of the new hex as its sight bonus, refreshes visibility and plays the march sound, in that
 * order. `moveInDirection` is the one dispatch from a direction to the piece's move operation,
 * used by both the probe and the real step.
 */
#include "rules/movement.h"

#include "rules/current_pieces.h"
#include "world/game_state.h"
#include "world/visibility.h"

#include <array>
#include <string_view>

namespace {

// A cost higher than any allowance the rules give (at most 9): such a hex is
// never entered.
constexpr int impassable = 99;

// Which of a unit's own cost fields pays for entering each terrain letter.
struct TerrainCost {
    std::string_view letter;
    // A member pointer lets one table serve every unit; it is read as `unit.*field`.
    int TSLClass::*field;
};

// Several letters share `grassMoves`. The lookup is linear and the first match wins; a letter not
// in the table falls through to `impassable`.
constexpr std::array<TerrainCost, 14> terrainCosts = {{
    {"m", &TSLClass::mountainMoves},
    {"o", &TSLClass::forestHillMoves},
    {"s", &TSLClass::waterMoves},
    {"w", &TSLClass::forestMoves},
    {"i", &TSLClass::snowHillMoves},
    {"g", &TSLClass::grassMoves},
    {"c", &TSLClass::grassMoves},
    {"f", &TSLClass::grassMoves},
    {"r", &TSLClass::grassMoves},
    {"b", &TSLClass::grassMoves},
    {"d", &TSLClass::desertMoves},
    {"h", &TSLClass::hillMoves},
    {"t", &TSLClass::snowMoves},
    {"k", &TSLClass::snowMtnMoves},
}};

} // namespace

int terrainMoveCost(const TileGrid& tiles, const TSLClass& unit, int px, int py) {
    const TMap* tile = tiles.findAt(px, py);
    // A position with no tile is off the map.
    if (tile == nullptr) return impassable;
    for (const TerrainCost& cost : terrainCosts) {
        if (tile->terrainType == cost.letter) return unit.*cost.field;
    }
    return impassable;
}

Direction stepDirection(int cx, int cy, int tx, int ty) {
    // When x is equal, a downward step goes left and an upward step goes right. For example, from
    // (100, 50) to (100, 80) gives DownLeft, and from (100, 80) to (100, 50) gives UpRight.
    if (cy < ty) return cx < tx ? Direction::DownRight : Direction::DownLeft;
    if (cy > ty) return cx <= tx ? Direction::UpRight : Direction::UpLeft;
    if (cx < tx) return Direction::Right;
    if (cx > tx) return Direction::Left;
    return Direction::None;
}

Direction pairedDirection(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::UpLeft:
        return Direction::UpRight;
    case Direction::UpRight:
        return Direction::UpLeft;
    case Direction::DownLeft:
        return Direction::DownRight;
    case Direction::DownRight:
        return Direction::DownLeft;
    case Direction::None:
        break;
    }
    // None has no pair and maps to itself.
    return Direction::None;
}

int moveInDirection(TSLClass& piece, const TGameSetup& s, Direction direction) {
    switch (direction) {
    case Direction::Left:
        return piece.moveLeft(s.xSize);
    case Direction::Right:
        // Each move operation takes its own bounds from the setup. Rightward moves are bounded at
        // `xRes + leftBorder`, and upward moves at `hudTop`.
        return piece.moveRight(s.xRes + s.leftBorder, s.xSize);
    case Direction::UpLeft:
        return piece.moveUpLeft(s.hudTop, s.xSize);
    case Direction::UpRight:
        return piece.moveUpRight(s.xRes, s.xSize, s.hudTop);
    case Direction::DownLeft:
        return piece.moveDownLeft(s.yRes, s.ySize, s.xSize);
    case Direction::DownRight:
        return piece.moveDownRight(s.xRes + s.leftBorder, s.xSize, s.yRes, s.ySize);
    case Direction::None:
        break;
    }
    // Direction::None returns the same -1 as a refusal, so `stepCost` prices it as impassable.
    return -1;
}

int stepCost(const GameState& game, const TSLClass& unit, Direction direction) {
    // A plain copy of the piece tries the move: the piece's own edge rules
    // decide, without touching the unit. The copy keeps the unit's costs.
    TSLClass probe = unit;
    if (moveInDirection(probe, game.gameSetup, direction) == -1) return impassable;
    // The position comes from the probe but the cost fields come from the unit; the comment above
    // states that the copy carries the same costs.
    return terrainMoveCost(game.mapTiles, unit, probe.x, probe.y);
}

MoveArrows affordableSteps(const GameState& game, const TSLClass& unit) {
    const auto affordable = [&](Direction direction) {
        // For example, with 3 moves left a terrain cost of 2 is affordable. A cost of 99 never is,
        // because no allowance reaches it.
        return unit.moves >= stepCost(game, unit, direction);
    };
    MoveArrows arrows;
    arrows.left = affordable(Direction::Left);
    arrows.right = affordable(Direction::Right);
    arrows.upLeft = affordable(Direction::UpLeft);
    arrows.upRight = affordable(Direction::UpRight);
    arrows.downLeft = affordable(Direction::DownLeft);
    arrows.downRight = affordable(Direction::DownRight);
    return arrows;
}

void updateMoveArrows(GameState& game, Presentation& show) {
    // With no current unit the arrows already shown stay as they are.
    if (const TGalanor* unit = currentGalanor(game))
        show.showMoveArrows(affordableSteps(game, *unit));
}

void setSightAdjust(const GameState& game, TGalanor& unit) {
    if (const TMap* tile = game.mapTiles.findAt(unit.x, unit.y)) unit.sightAdjust = tile->height;
}

bool stepUnit(GameState& game, Presentation& show, TGalanor& unit, Direction direction) {
    const int cost = stepCost(game, unit, direction);
    // The check comes before the subtraction, so `moves` never goes below zero, and a refused step
    // (cost 99) changes nothing.
    if (cost > unit.moves) return false;
    unit.moves -= cost;
    // The result is not checked because `stepCost` has just made the same move on a copy and it
    // was accepted.
    moveInDirection(unit, game.gameSetup, direction);
    setSightAdjust(game, unit);
    // This runs only after the position and the sight bonus have been updated.
    refreshVisibility(game);
    show.playSound(SoundCue::GalanorMovement);
    return true;
}
