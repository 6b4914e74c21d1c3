// The lines at the top of the screen between the two separators: the credit,
// the scenario title, the turn and the phase.
#pragma once

#include <string>

struct GameScreen;

// The left end of a line of `length` characters centred on x = 380 at
// `hundredthsPerCharacter` / 100 pixels per character, cut toward zero.
int titleLineX(int length, int hundredthsPerCharacter);

// "#1 Resistance in Galanor", "#2 Northern Wastes", or empty for another
// scenario number.
std::string scenarioTitle(int scenario);

// The four lines, outlined white, in the current title font.
void drawTitleLines(GameScreen& game);
