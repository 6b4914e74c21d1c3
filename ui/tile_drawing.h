// Drawing map tiles at the view offset: the tile's picture and the blending
// edges it lays over its neighbours.
#pragma once

#include "media/media.h"

struct TMap;

void drawTile(media::Media& media, const TMap& tile, int xOffset, int yOffset);
// Each transition overlay whose flag is set, at its edge of the tile.
void drawTileTransitions(media::Media& media, const TMap& tile, int xOffset, int yOffset);
