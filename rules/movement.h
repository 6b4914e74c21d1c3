// Movement rules: what a step costs, which way a step toward a target goes,
// the move arrows of the picked-up unit and the sight bonus of high ground.
#pragma once

#include "rules/presentation.h"
#include "world/hex_geometry.h"

struct GameState;
class TileGrid;
struct TGameSetup;
struct TSLClass;
struct TGalanor;

// What `unit` pays to enter the hex containing map pixel (px, py), read from
// its own cost fields by the hex's terrain letter. 99 (more than any
// allowance) off the map or for a letter with no cost.
int terrainMoveCost(const TileGrid& tiles, const TSLClass& unit, int px, int py);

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

// What a step of `unit` in `direction` costs it: the terrain cost of the
// neighbour (as terrainMoveCost), or 99 when the unit's move operation would
// refuse the step. The column-0 tiles of odd rows are on the map but no piece
// ever stands on them, so a step there must not be paid for.
int stepCost(const GameState& game, const TSLClass& unit, Direction direction);

// The steps `unit` can make and pay for with the points it has left.
MoveArrows affordableSteps(const GameState& game, const TSLClass& unit);

// Shows the arrows of the steps `currentUnit` can make and pay for; nothing
// when there is no current unit.
void updateMoveArrows(GameState& game, Presentation& show);

// Gives `unit` the height of the hex it stands on as its sight bonus; off the
// map it keeps the bonus it had.
void setSightAdjust(const GameState& game, TGalanor& unit);

// Steps `unit` one hex in `direction` when it can make and pay for the step:
// the cost comes off its points, its sight bonus follows the new hex, what it
// sees comes into sight and its march is heard. Returns false, changing
// nothing, when the step is refused or costs more than the unit has left.
bool stepUnit(GameState& game, Presentation& show, TGalanor& unit, Direction direction);
