// Drawing map tiles at the view offset: the tile's picture, the blending
// strips it lays over its neighbours, and the overview map's cells.
#pragma once

struct GameScreen;
struct TMap;

void drawTile(GameScreen& game, const TMap& tile, int xOffset, int yOffset);
// Each blending strip whose flag is set, at its edge of the tile.
void drawTileTransitions(GameScreen& game, const TMap& tile, int xOffset, int yOffset);
// One cell of the overview map at its screen position.
void drawOverviewCell(GameScreen& game, const TMap& cell);
