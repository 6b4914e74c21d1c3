/*
 * Draws each piece list from `Game` at the view offset, in list order, so later pieces paint over
 * earlier ones. Galanor and ShadowRizu units are drawn only when they are living, visible and top
 * of their stack. Every fortress and rune ring is drawn.
 */
#include "rules/piece_drawing.h"

#include "app/game.h"

namespace {

bool shownOnTop(const TSLClass& unit) {
    return unit.alive == 1 && unit.visible == 1 && unit.z == 0;
}

} // namespace

void drawAllGalanors(Game& game, int ox, int oy) {
    // `selected` ends as the index of the last active unit drawn. The second pass paints that unit
    // again over its neighbours.
    int selected = -1;
    for (const TGalanor& unit : game.galanors) {
        if (!shownOnTop(unit)) continue;
        unit.draw(game.media, ox, oy);
        if (unit.active == 1) selected = unit.index;
    }
    if (selected == -1) return;
    for (const TGalanor& unit : game.galanors) {
        if (unit.index == selected && unit.active == 1 && shownOnTop(unit)) {
            unit.draw(game.media, ox, oy);
        }
    }
}

void drawAllShadowLords(Game& game, int ox, int oy) {
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (shownOnTop(unit)) unit.draw(game.media, ox, oy);
    }
}

void drawAllFortresses(Game& game, int ox, int oy) {
    for (const TFortress& fortress : game.fortresses)
        fortress.draw(game.media, ox, oy);
}

void drawAllRuneRings(Game& game, int ox, int oy) {
    for (const TRuneRing& ring : game.runeRings)
        ring.draw(game.media, ox, oy);
}
