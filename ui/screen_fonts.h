// The faces and sizes the screens write in, loaded once per game.
#pragma once

#include "media/media.h"

struct ScreenFonts {
    media::Font title;    // "sylfaen.ttf" at 14: the title lines, prompt buttons
    media::Font body;     // "sylfaen.ttf" at 16: HUD lines, messages, speeches
    media::Font headline; // "tWarden.ttf" at 64: the fading result word
    media::Font heading;  // "tWarden.ttf" at 32: front-end headings, the score screen

    static ScreenFonts Create(media::Media& media);
};
