// The unit panel and the garrison panel: what the five HUD lines say about
// the piece under the map cursor.
#pragma once

#include <string>

struct GameScreen;

// Fills the five lines for the unit at map position (x, y). current 0 looks
// the unit up there (a Galanor unit on stack place `index`, else a ShadowRizu
// unit); current 1 shows `currentUnit` without a lookup. showStack 1 adds
// the number of units sharing the hex. A hex without a unit leaves the lines
// empty.
void showUnitPanel(GameScreen& game, int x, int y, int index, int current, int showStack);

// Fills the lines with the garrison of `currentFortress`; withPrompt 1 puts
// `prompt` on the fifth line.
void showGarrison(GameScreen& game, int withPrompt, const std::string& prompt);
