// Walking the map cursor across the map so the player watches where the game
// is going: the computer's moves, battles, fall-backs, the next-unit command.
#pragma once

struct Game;

// Walks the cursor hex by hex to map position (tx, ty). After every step a
// frame is shown (frameMode 1 with the information box, 0 without, anything
// else none) and the game waits delayMs. A glide that has not arrived after
// 45 steps gives up. At the end panelMode 1 shows `currentUnit`'s panel,
// panelMode 2 the panel of whatever stands at (tx, ty); any other value
// clears the HUD text.
void glideCursorTo(Game& game, int tx, int ty, int frameMode, int panelMode, int delayMs);

// The next-unit command: glides to the next Galanor unit, after the one last
// chosen, that is alive, on the map and can still move this turn, and shows
// its panel. The walk covers the whole Galanor list once, so every such unit
// is reached in turn.
void selectNextUnit(Game& game);
