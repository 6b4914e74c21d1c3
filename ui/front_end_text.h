// The text every front-end screen writes: outlined white lines, the
// headings in the title face and the credit line in the bottom-right corner.
#pragma once

#include <string_view>

struct GameScreen;

// `text` in white with a one-pixel black outline, in the current font.
void writeOutlined(GameScreen& game, std::string_view text, int x, int y);

// `text` outlined in "tWarden.ttf" at 32; the body font is current again
// afterwards.
void writeHeading(GameScreen& game, std::string_view text, int x, int y);

// "By Vostrel v1.0" in the bottom-right corner.
void drawCredit(GameScreen& game);
