// The player's unit stepping onto a hex the ShadowLords hold.
#pragma once

#include "rules/presentation.h"

struct GameState;

// What a step onto an enemy-held hex led to.
enum class AttackResult {
    NoBattle = 0, // nothing to fight, a place taken unopposed, or the unit gone
    Engaged = 1,  // a battle was opened or joined: the unit is committed
};

// `currentUnit` has just stepped onto (x, y). An unguarded rune ring or an
// empty fortress there is taken at once; a unit with no troops left to fight
// with is lost; otherwise the step opens a battle on the hex or joins the one
// already there. On Engaged the caller puts the unit down: its move is over.
AttackResult galanorAttack(GameState& game, Presentation& show, int x, int y);
