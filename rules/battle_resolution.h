// The combat phase: every open battle fought in turn, in the order the
// battles were opened.
#pragma once

#include "rules/presentation.h"

struct GameModel;
struct TFighting;

// Fights `battle`: the dice, the announcements, the losses taken off both
// sides, the beaten attackers thrown back and the places that change hands.
void resolveBattle(GameModel& game, Presentation& show, TFighting& battle);

// Fights every open battle, then closes them all.
void resolveBattles(GameModel& game, Presentation& show);
