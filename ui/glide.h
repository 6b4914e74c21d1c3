// Walking the map cursor across the map so the player watches where the game
// is going: the computer's moves, battles, fall-backs, the next-unit command.
#pragma once

#include "rules/presentation.h"

struct GameScreen;

// Walks the cursor hex by hex to map position `target`. After every step the
// chosen frame is shown and the game waits the step delay. A glide that has
// not arrived after 45 steps gives up. At the end the HUD shows the chosen
// panel.
void glideCursorTo(GameScreen& game, TPoint target, const GlideOptions& options);

// The next-unit command: glides to the next Galanor unit, after the one last
// chosen, that is alive, on the map and can still move this turn, and shows
// its panel. The walk covers the whole Galanor list once, so every such unit
// is reached in turn.
void selectNextUnit(GameScreen& game);
