// The story and result panels drawn over the map: the two introduction pages
// and the defeat and victory pages with their fading headline.
#pragma once

#include <array>
#include <string>

struct GameScreen;

// Seven lines of a panel; lines without text are empty.
using PanelLines = std::array<std::string, 7>;

// The speeches, by scenario (0 first, 1 second) where they depend on it.
PanelLines introductionPart1Lines(int scenario);
PanelLines introductionPart2Lines(int scenario);
PanelLines defeatLines();
PanelLines victoryLines(int scenario, int campaignMode);

// Draws each panel whose flag is set, in the order introduction part 1,
// part 2, defeat, victory; advances the result fade while it runs.
void drawStoryPanels(GameScreen& game);
