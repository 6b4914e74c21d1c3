#include "ui/piece_drawing.h"

#include "app/game.h"

namespace {

bool shownOnTop(const TSLClass& unit) {
    return unit.alive == 1 && unit.visible == 1 && unit.z == 0;
}

void drawAt(media::Media& media, const media::Image& picture, int x, int y) {
    media.drawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
}

} // namespace

void drawPiece(media::Media& media, const TSLClass& piece, int ox, int oy) {
    drawAt(media, piece.picture, ox + piece.x, oy + piece.y);
}

void drawPiece(media::Media& media, const TRuneRing& ring, int ox, int oy) {
    drawAt(media, ring.picture, ox + ring.x, oy + ring.y);
}

void drawPiece(media::Media& media, const TFighting& battle, int ox, int oy) {
    drawAt(media, battle.picture, ox + battle.x, oy + battle.y);
}

void drawStackMarker(media::Media& media, const TSLClass& unit, int ox, int oy) {
    drawAt(media, unit.multipleUnits, ox + unit.x, oy + unit.y);
}

void drawAllGalanors(Game& game, int ox, int oy) {
    int selected = -1;
    for (const TGalanor& unit : game.galanors) {
        if (!shownOnTop(unit)) continue;
        drawPiece(game.media, unit, ox, oy);
        if (unit.active == 1) selected = unit.index;
    }
    if (selected == -1) return;
    for (const TGalanor& unit : game.galanors) {
        if (unit.index == selected && unit.active == 1 && shownOnTop(unit)) {
            drawPiece(game.media, unit, ox, oy);
        }
    }
}

void drawAllShadowLords(Game& game, int ox, int oy) {
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (shownOnTop(unit)) drawPiece(game.media, unit, ox, oy);
    }
}

void drawAllFortresses(Game& game, int ox, int oy) {
    for (const TFortress& fortress : game.fortresses)
        drawPiece(game.media, fortress, ox, oy);
}

void drawAllRuneRings(Game& game, int ox, int oy) {
    for (const TRuneRing& ring : game.runeRings)
        drawPiece(game.media, ring, ox, oy);
}

void drawAllBattles(Game& game, int ox, int oy) {
    for (const TFighting& battle : game.battles)
        drawPiece(game.media, battle, ox, oy);
}
