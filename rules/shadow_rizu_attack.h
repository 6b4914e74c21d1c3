// A ShadowRizu unit stepping onto a hex Galanor holds.
#pragma once

#include "rules/galanor_attack.h"
#include "rules/presentation.h"

class AttackDecision;
struct GameModel;

// `currentEnemy` has just stepped onto (x, y). An unguarded rune ring or an
// empty fortress there is taken at once and an open battle is joined.
// Otherwise the unit attacks without thinking when the dice allow (rarer the
// higher the difficulty), else `decision` judges; an attack called off sends
// the unit back where it came from with no moves left. A Galanor unit
// waiting hidden on the hex is mobilised to meet the attack.
AttackResult shadowRizuAttack(GameModel& game, Presentation& show, AttackDecision& decision, int x,
                              int y);
