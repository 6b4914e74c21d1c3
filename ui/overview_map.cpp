/*
 * Draws the top bar's overview map, then outlines the part of the main map that is on screen.
 * drawOverviewMap walks the tile grid row by row. It draws each miniature cell, copies the main
 * tile's sight flags onto it and, above level 1, lays a fog picture over cells that are not
 * currently seen. drawViewRectangle finds the overview tiles under the view's two corners and
 * draws a translucent box between them.
 */
#include "ui/overview_map.h"

#include "ui/game_screen.h"
#include "ui/tile_drawing.h"

#include <algorithm>

void drawOverviewMap(GameScreen& game) {
    const TGameSetup& setup = game.gameSetup;
    media::Media& m = game.media;
    // Clamping keeps an out-of-range tile count in the setup from indexing past the fixed hex
    // grid; a negative count gives zero rows or columns, so nothing is drawn.
    const int rows = std::clamp(setup.yTiles, 0, hexgrid::rows);
    const int columns = std::clamp(setup.xTiles, 0, hexgrid::columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            TMap& mini = game.miniMapTiles(column, row);
            const TMap& tile = game.mapTiles(column, row);
            drawOverviewCell(game, mini);
            mini.canBeSeen = tile.canBeSeen;
            mini.visited = tile.visited;
            // Fog is skipped at level 1 and below and on any tile that is seen now; visited values
            // other than 0 or 1 get no veil at all.
            if (setup.level <= 1 || mini.canBeSeen != 0) continue;
            const auto veil = [&](const media::Image& picture) {
                m.drawImage(picture, static_cast<float>(mini.x), static_cast<float>(mini.y), 0);
            };
            if (mini.visited == 1) {
                veil(game.pictures.visitedMini);
            } else if (mini.visited == 0) {
                veil(game.pictures.notVisitedMini);
            }
        }
    }
}

void drawViewRectangle(GameScreen& game) {
    const TMap* low = game.miniMapTiles.find(game.viewLow.x, game.viewLow.y);
    const TMap* high = game.miniMapTiles.find(game.viewHigh.x, game.viewHigh.y);
    // find gives null for a corner outside the overview grid, and then no rectangle is drawn.
    if (low == nullptr || high == nullptr) return;
    media::Media& m = game.media;
    const float left = static_cast<float>(low->x);
    const float top = static_cast<float>(low->y);
    // The far corner is pushed 4 right and 3 down from the high tile's origin; corners at (10,5)
    // and (30,20) give a box from (10,5) to (34,23), 24 by 18.
    const float right = static_cast<float>(high->x + 4);
    const float bottom = static_cast<float>(high->y + 3);
    m.setAlpha(0.35f);
    m.drawRect(left, top, right - left, bottom - top);
    // Alpha goes back to 1 before the border, so the black lines are opaque and later drawing is
    // not left translucent.
    m.setAlpha(1.0f);
    m.setColour(0, 0, 0);
    m.drawLine(left, top, right, top);
    m.drawLine(right, top, right, bottom);
    m.drawLine(right, bottom, left, bottom);
    m.drawLine(left, bottom, left, top);
    // White is set again so later drawing does not inherit the black border colour.
    m.setColour(255, 255, 255);
}
