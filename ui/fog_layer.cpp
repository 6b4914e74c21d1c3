/*
 * Draws the fog of war over the main map. drawFog visits every grid tile, skips those lying more
 * than one icon size outside the view, asks fogCover which pieces the tile needs, and draws each
 * piece at the tile's screen position plus its own offset. fogPicture maps each FogImage value to
 * its picture in SetupPictures.
 */
#include "ui/fog_layer.h"

#include "ui/game_screen.h"

namespace {

const media::Image& fogPicture(const SetupPictures& setup, FogImage image) {
    switch (image) {
    case FogImage::NotVisited:
        return setup.notVisited;
    case FogImage::Visited:
        return setup.visited;
    case FogImage::Right:
        return setup.visitedRight;
    case FogImage::TopRight:
        return setup.visitedTRight;
    case FogImage::BottomRight:
        return setup.visitedBRight;
    case FogImage::Left:
        return setup.visitedLeft;
    case FogImage::TopLeft:
        return setup.visitedTLeft;
    case FogImage::BottomLeft:
        return setup.visitedBLeft;
    }
    // Reached only for a value outside the listed cases, which falls back to the plain veil.
    return setup.visited;
}

} // namespace

void drawFogPicture(media::Media& media, const SetupPictures& pictures, FogImage image, int x,
                    int y) {
    media.drawImage(fogPicture(pictures, image), static_cast<float>(x), static_cast<float>(y), 0);
}

void drawFog(GameScreen& game, int xOffset, int yOffset, int viewWidth, int viewHeight) {
    const TGameSetup& setup = game.gameSetup;
    for (int row = 0; row < hexgrid::rows; ++row) {
        for (int column = 0; column < hexgrid::columns; ++column) {
            const TMap& tile = game.mapTiles(column, row);
            const int px = tile.x + xOffset;
            const int py = tile.y + yOffset;
            // With a 64-pixel icon width, a tile at screen x -64 is still drawn but one at -65 is
            // skipped.
            if (px < -setup.xIconSize || px > viewWidth + setup.xIconSize ||
                py < -setup.yIconSize || py > viewHeight + setup.yIconSize)
                continue;
            const FogCover cover = fogCover(game.mapTiles, column, row);
            for (int i = 0; i < cover.count; ++i) {
                const FogPiece& piece = cover.pieces[static_cast<std::size_t>(i)];
                drawFogPicture(game.media, game.pictures, piece.image, px + piece.dx,
                               py + piece.dy);
            }
        }
    }
}
