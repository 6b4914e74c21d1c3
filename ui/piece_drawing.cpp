/*
 * Draws the map pieces (units, fortresses, rune rings and battle markers) at their map position
 * plus the view offset (ox, oy). Each drawPiece overload asks the map pictures for the picture
 * that fits the piece and the game setup, and each drawAll function loops over one of the game's
 * piece lists, calling it. Galanor units get a second pass, so the active one ends up on top.
 */
#include "ui/piece_drawing.h"

#include "ui/game_screen.h"

namespace {

// Only a living, visible unit at stack height z 0 is drawn; units with any other z are left out of
// every drawAll loop.
bool shownOnTop(const TSLClass& unit) {
    return unit.alive == 1 && unit.visible == 1 && unit.z == 0;
}

void drawAt(GameScreen& game, const media::Image& picture, int x, int y) {
    game.media.drawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
}

} // namespace

void drawPiece(GameScreen& game, const TGalanor& unit, int ox, int oy) {
    drawAt(game, game.mapPictures.unit(unit, game.gameSetup), ox + unit.x, oy + unit.y);
}

void drawPiece(GameScreen& game, const TShadowRizu& unit, int ox, int oy) {
    drawAt(game, game.mapPictures.unit(unit, game.gameSetup), ox + unit.x, oy + unit.y);
}

void drawPiece(GameScreen& game, const TFortress& fortress, int ox, int oy) {
    drawAt(game, game.mapPictures.place(fortress, game.gameSetup), ox + fortress.x,
           oy + fortress.y);
}

void drawPiece(GameScreen& game, const TRuneRing& ring, int ox, int oy) {
    drawAt(game, game.mapPictures.place(ring, game.gameSetup), ox + ring.x, oy + ring.y);
}

void drawPiece(GameScreen& game, const TFighting& battle, int ox, int oy) {
    drawAt(game, game.mapPictures.battleMarker(game.gameSetup), ox + battle.x, oy + battle.y);
}

void drawStackMarker(GameScreen& game, const TGalanor& unit, int ox, int oy) {
    drawAt(game, game.mapPictures.stackMarker(unit), ox + unit.x, oy + unit.y);
}

void drawStackMarker(GameScreen& game, const TShadowRizu& unit, int ox, int oy) {
    drawAt(game, game.mapPictures.stackMarker(unit), ox + unit.x, oy + unit.y);
}

void drawAllGalanors(GameScreen& game, int ox, int oy) {
    // -1 means no unit is active; if several are active, the last one in the list is the one
    // redrawn.
    int selected = -1;
    for (const TGalanor& unit : game.galanors) {
        if (!shownOnTop(unit)) continue;
        drawPiece(game, unit, ox, oy);
        if (unit.active == 1) selected = unit.index;
    }
    if (selected == -1) return;
    // The second pass comes after all the others, so the selected unit covers any neighbour drawn
    // later in the first pass. It checks active and shownOnTop again, so only a unit that was
    // drawn is redrawn; two units sharing the index would both be redrawn.
    for (const TGalanor& unit : game.galanors) {
        if (unit.index == selected && unit.active == 1 && shownOnTop(unit)) {
            drawPiece(game, unit, ox, oy);
        }
    }
}

void drawAllShadowLords(GameScreen& game, int ox, int oy) {
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (shownOnTop(unit)) drawPiece(game, unit, ox, oy);
    }
}

void drawAllFortresses(GameScreen& game, int ox, int oy) {
    // Fortresses, rings and battles have no visibility or alive check: every entry in these lists
    // is drawn.
    for (const TFortress& fortress : game.fortresses)
        drawPiece(game, fortress, ox, oy);
}

void drawAllRuneRings(GameScreen& game, int ox, int oy) {
    for (const TRuneRing& ring : game.runeRings)
        drawPiece(game, ring, ox, oy);
}

void drawAllBattles(GameScreen& game, int ox, int oy) {
    for (const TFighting& battle : game.battles)
        drawPiece(game, battle, ox, oy);
}
