// The overview map in the top bar: every tile in miniature with its fog, and
// the rectangle showing which part of the map is on screen.
#pragma once

struct GameScreen;

// Draws the overview tiles, copying each main tile's sight flags onto its
// overview tile; above the Beginner level unexplored and unwatched tiles get
// their fog pictures.
void drawOverviewMap(GameScreen& game);

// The view rectangle from the overview tiles at viewLow and viewHigh: a white
// fill at opacity 0.35 and a black border.
void drawViewRectangle(GameScreen& game);
