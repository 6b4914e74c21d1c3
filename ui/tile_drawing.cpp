#include "ui/tile_drawing.h"

#include "world/map_tile.h"

void drawTile(media::Media& media, const TMap& tile, int xOffset, int yOffset) {
    media.drawImage(tile.picture, static_cast<float>(tile.x + xOffset),
                    static_cast<float>(tile.y + yOffset), 0);
}

void drawTileTransitions(media::Media& media, const TMap& tile, int xOffset, int yOffset) {
    const auto at = [&](const media::Image& image, int dx, int dy) {
        media.drawImage(image, static_cast<float>(tile.x + dx + xOffset),
                        static_cast<float>(tile.y + dy + yOffset), 0);
    };
    if (tile.tranBRImage == 1) at(tile.transitionBR, 25, 57);
    if (tile.tranTRImage == 1) at(tile.transitionTR, 24, 0);
    if (tile.tranRImage == 1) at(tile.transitionR, 51, 18);
}
