// The unit panel and the garrison panel: what the five HUD lines say about
// the piece under the map cursor.
#pragma once

#include <string>

struct GameScreen;

struct UnitPanelOptions {
    // Show `currentUnit` without a lookup; otherwise the unit at the hex is
    // looked up (a Galanor unit on `stackPlace`, else a ShadowRizu unit).
    bool currentUnit = false;
    int stackPlace = 0;
    // Add the number of units sharing the hex.
    bool stackCount = true;
};

// Fills the five lines for the unit at map position (x, y). A hex without a
// unit leaves the lines empty.
void showUnitPanel(GameScreen& game, int x, int y, const UnitPanelOptions& options = {});

// Fills the lines with the garrison of `currentFortress`, with `prompt` on the
// fifth line.
void showGarrison(GameScreen& game, const std::string& prompt = "");
