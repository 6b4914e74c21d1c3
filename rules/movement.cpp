#include "rules/movement.h"

#include "app/game.h"
#include "rules/current_pieces.h"

#include <array>
#include <string_view>

namespace {

// A cost higher than any allowance the rules give (at most 9): such a hex is
// never entered.
constexpr int impassable = 99;

// Which of a unit's own cost fields pays for entering each terrain letter.
struct TerrainCost {
    std::string_view letter;
    int TSLClass::*field;
};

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

int terrainMoveCost(Game& game, int px, int py, int side) {
    const TSLClass* unit = side == 1 ? static_cast<TSLClass*>(currentGalanor(game))
                                     : static_cast<TSLClass*>(currentShadowRizu(game));
    const TMap* tile = game.mapTiles.findAt(px, py);
    if (unit == nullptr || tile == nullptr) return impassable;
    for (const TerrainCost& cost : terrainCosts) {
        if (tile->terrainType == cost.letter) return unit->*cost.field;
    }
    return impassable;
}

Direction stepDirection(int cx, int cy, int tx, int ty) {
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
    return Direction::None;
}

int moveInDirection(TSLClass& piece, const TGameSetup& s, Direction direction) {
    switch (direction) {
    case Direction::Left:
        return piece.moveLeft(s.xSize);
    case Direction::Right:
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
    return -1;
}

int stepCost(Game& game, const TSLClass& unit, Direction direction, int side) {
    // A plain copy of the piece tries the move: the piece's own edge rules
    // decide, without touching the unit.
    TSLClass probe = unit;
    if (moveInDirection(probe, game.gameSetup, direction) == -1) return impassable;
    return terrainMoveCost(game, probe.x, probe.y, side);
}

void updateMoveArrows(Game& game) {
    const TGalanor* unit = currentGalanor(game);
    if (unit == nullptr) return;
    const auto highlight = [&](Direction direction) {
        return unit->moves >= stepCost(game, *unit, direction, 1) ? 0.3f : 0.0f;
    };
    TSelector& cursor = game.selector;
    cursor.arrowLeftHighlight = highlight(Direction::Left);
    cursor.arrowRightHighlight = highlight(Direction::Right);
    cursor.arrowUpLeftHighlight = highlight(Direction::UpLeft);
    cursor.arrowUpRightHighlight = highlight(Direction::UpRight);
    cursor.arrowDownLeftHighlight = highlight(Direction::DownLeft);
    cursor.arrowDownRightHighlight = highlight(Direction::DownRight);
}

void setSightAdjust(Game& game) {
    TGalanor* unit = currentGalanor(game);
    if (unit == nullptr) return;
    if (const TMap* tile = game.mapTiles.findAt(unit->x, unit->y)) unit->sightAdjust = tile->height;
}
