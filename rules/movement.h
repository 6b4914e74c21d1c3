// Movement rules: what a step costs, which way a step toward a target goes,
// the move arrows of the picked-up unit and the sight bonus of high ground.
#pragma once

#include "world/hex_geometry.h"

struct Game;
struct TGameSetup;
struct TSLClass;

// The cost of entering the hex containing map pixel (px, py), read from the
// moving unit's own cost fields by the hex's terrain letter: side 1 moves
// `currentUnit`, any other side `currentEnemy`. 99 (more than any allowance)
// off the map, for a letter with no cost, or when there is no such unit.
int terrainMoveCost(Game& game, int px, int py, int side);

// The one direction a greedy step from (cx, cy) toward (tx, ty) takes: a
// different row goes diagonally toward it, the same row sideways, the target
// itself nowhere.
Direction stepDirection(int cx, int cy, int tx, int ty);

// The direction tried when `direction` is refused at the map edge: the other
// one on the same side (down-right and down-left, up-right and up-left,
// right and left).
Direction pairedDirection(Direction direction);

// Runs the piece's move operation for `direction` with the standard argument
// lists, so one call moves a unit and the map cursor (which also scrolls the
// view) the same way. Returns the operation's result: 0, or -1 when refused
// (and for Direction::None).
int moveInDirection(TSLClass& piece, const TGameSetup& setup, Direction direction);

// What a step of `unit` in `direction` costs: the terrain cost of the
// neighbour for `side` (as terrainMoveCost), or 99 when the unit's move
// operation would refuse the step. The column-0 tiles of odd rows are on the
// map but no piece ever stands on them, so a step there must not be paid for.
int stepCost(Game& game, const TSLClass& unit, Direction direction, int side);

// Sets each of the cursor's six arrow highlights to 0.3 when `currentUnit`
// can make and pay for the step that way (stepCost) and to 0 otherwise.
void updateMoveArrows(Game& game);

// Gives `currentUnit` the height of the hex it stands on as its sight bonus.
void setSightAdjust(Game& game);
