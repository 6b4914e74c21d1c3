// The player's seven map keys. Every run starts with the defaults, a hexagon
// of letters around D; the define-keys screen may change them for the run.
#pragma once

#include "media/media.h"

struct TKeyHandler {
    int keyLeft = 'S';
    int keyRight = 'F';
    int keyUpLeft = 'E';
    int keyUpRight = 'R';
    int keyDownLeft = 'X';
    int keyDownRight = 'C';
    int keySelect = 'D';
    media::Image defineHighlight; // the bar of the define-keys screen

    static TKeyHandler Create(media::Media& media);
    void drawHighlight(media::Media& media, int x, int y) const;
};
