// Phase and difficulty names and the status lines written after each phase
// change.
#pragma once

#include "rules/phase.h"

#include <string>

struct GameScreen;

// "<enemy> Movement", "<enemy> Combat", "Reinforcements", "<ours> Movement",
// "<ours> Combat", "Options"; empty for a number that names no phase (a
// damaged save may carry one).
std::string phaseName(const GameScreen& game, Phase phase);
// "Beginner", "Advanced", "Expert" for levels 1 to 3; empty otherwise.
std::string difficultyName(int level);
// Clears the HUD lines and writes whose phase it is and the turn and phase.
void refreshStatusText(GameScreen& game);
