// The ShadowLords' movement phase: every ShadowRizu army marches on the three
// objectives its scenario gives it, turning aside to strike at Galanor
// places and armies close by, and hunts the nearest Galanor army once its
// objectives are reached. Every step is shown through the presentation; with
// the quiet one a whole phase runs without waiting.
#pragma once

#include "rules/presentation.h"

class AttackDecision;
struct GameModel;
struct TShadowRizu;

// The name of the ShadowLords' leader, who keeps to his objectives.
inline constexpr const char* shadowLeaderName = "Zaressth";

// Whether a unit's turn goes on after a step.
enum class UnitTurn { GoesOn, Over };

// Moves every visible living ShadowRizu unit in list order, each until its
// turn is over.
void shadowRizuTurn(GameModel& game, Presentation& show, AttackDecision& decision);

// One decision and one step of `currentEnemy`, with the attack on the hex it
// steps onto. Over when the unit has no points left, and also when the step
// changed nothing at all (no way to go, or nowhere it could go), so no data
// can keep a unit stepping for ever.
UnitTurn shadowRizuStep(GameModel& game, Presentation& show, AttackDecision& decision);

// The result of one step toward a target.
enum class StepTaken {
    Moved,       // the unit went one hex
    Blocked,     // the hex could not be paid for or entered: the unit's points are gone
    NoDirection, // the unit already stands on the target
};

// One greedy step of `unit` toward `target`: diagonally toward another row,
// sideways on the same row, and the map cursor goes with it.
StepTaken stepToward(GameModel& game, Presentation& show, TShadowRizu& unit, TPoint target);

// The objective a unit is marching on: the first not yet complete, else the
// third.
TPoint currentObjective(const TShadowRizu& unit);
