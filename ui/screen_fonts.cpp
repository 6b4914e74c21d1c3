/*
 * Loads the four screen fonts at game start, two sizes from each of two font files.
 */
#include "ui/screen_fonts.h"

ScreenFonts ScreenFonts::Create(media::Media& media) {
    ScreenFonts fonts;
    fonts.title = media.loadFont("incbin::sylfaen.ttf", 14, 4);
    fonts.body = media.loadFont("incbin::sylfaen.ttf", 16, 4);
    fonts.headline = media.loadFont("incbin::tWarden.ttf", 64, 4);
    fonts.heading = media.loadFont("incbin::tWarden.ttf", 32, 4);
    return fonts;
}
