/*
 * Draws map tiles at their stored positions plus the caller's view offset. mapPictures chooses
 * each tile's picture, its edge strips and its overview-cell image.
 */
#include "ui/tile_drawing.h"

#include "ui/game_screen.h"

namespace {

void drawAt(GameScreen& game, const media::Image& picture, int x, int y) {
    game.media.drawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
}

} // namespace

void drawTile(GameScreen& game, const TMap& tile, int xOffset, int yOffset) {
    drawAt(game, game.mapPictures.tile(tile, game.gameSetup), tile.x + xOffset, tile.y + yOffset);
}

void drawTileTransitions(GameScreen& game, const TMap& tile, int xOffset, int yOffset) {
    const auto at = [&](TileEdge edge, const EdgeBlend& blend, int dx, int dy) {
        drawAt(game, game.mapPictures.strip(edge, blend), tile.x + dx + xOffset,
               tile.y + dy + yOffset);
    };
    // Only the bottom-right, top-right and right edges have strips, each placed at a fixed offset
    // from the tile's corner. A flag other than 1 draws nothing.
    if (tile.tranBRImage == 1) at(TileEdge::BottomRight, tile.blendBR, 25, 57);
    if (tile.tranTRImage == 1) at(TileEdge::TopRight, tile.blendTR, 24, 0);
    if (tile.tranRImage == 1) at(TileEdge::Right, tile.blendR, 51, 18);
}

void drawOverviewCell(GameScreen& game, const TMap& cell) {
    // Overview cells take no view offset; their stored position is already on screen.
    drawAt(game, game.mapPictures.overviewCell(cell), cell.x, cell.y);
}
