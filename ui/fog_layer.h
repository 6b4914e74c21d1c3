// The fog of war on the screen: dark hexes over unexplored tiles, veils over
// explored ones out of sight, soft edges towards the tiles in sight.
#pragma once

#include "media/media.h"
#include "world/visibility.h"

struct GameScreen;
struct SetupPictures;

// One piece of fog with its top-left corner at screen position (x, y).
void drawFogPicture(media::Media& media, const SetupPictures& pictures, FogImage image, int x,
                    int y);

// Draws the fog over the tiles of the main map that lie within one tile of
// the view (xOffset, yOffset, viewWidth, viewHeight), in the frame routine's
// current colour and opacity.
void drawFog(GameScreen& game, int xOffset, int yOffset, int viewWidth, int viewHeight);
