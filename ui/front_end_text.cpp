/*
 * Writes front-end text as an outline from drawOutline (given colour 255, 255, 255) with the text
 * drawn over it at the same point by the media layer. Headings switch to the heading font and then
 * back to the body font, and the credit is placed relative to the screen's bottom-right corner.
 */
#include "ui/front_end_text.h"

#include "ui/frame_renderer.h"
#include "ui/game_screen.h"

namespace {

constexpr std::string_view credit = "By Vostrel v1.0";
// Room for the credit at the body font's width, inside the backdrop's border.
constexpr int creditRight = 135;
constexpr int creditBottom = 40;

} // namespace

void writeOutlined(GameScreen& game, std::string_view text, int x, int y) {
    drawOutline(game, text, x, y, 255, 255, 255);
    game.media.drawText(text, static_cast<float>(x), static_cast<float>(y));
}

void writeHeading(GameScreen& game, std::string_view text, int x, int y) {
    selectFont(game, game.fonts.heading);
    writeOutlined(game, text, x, y);
    // Restoring the body font matters because writeOutlined uses whatever font is current.
    selectFont(game, game.fonts.body);
}

void drawCredit(GameScreen& game) {
    selectFont(game, game.fonts.body);
    // For example, on an 800 by 600 screen the credit starts at (665, 560).
    writeOutlined(game, credit, game.gameSetup.xRes - creditRight,
                  game.gameSetup.yRes - creditBottom);
}
