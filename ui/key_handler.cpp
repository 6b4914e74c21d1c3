/*
 * Loads the define-keys highlight bar into a key record that keeps its default letters, and draws
 * it at a given point.
 */
#include "ui/key_handler.h"

TKeyHandler TKeyHandler::Create(media::Media& m) {
    TKeyHandler keys;
    keys.defineHighlight = m.loadImage("incbin::defineHighlight.png");
    return keys;
}

void TKeyHandler::drawHighlight(media::Media& m, int x, int y) const {
    m.drawImage(defineHighlight, static_cast<float>(x), static_cast<float>(y), 0);
}
