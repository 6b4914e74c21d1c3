// The one routine that paints the game screen, and the small helpers every
// screen uses to put text and map tiles on it.
#pragma once

#include "media/media.h"

#include <string>
#include <string_view>

struct Game;

// Draws one complete frame from the game state: map, pieces, fog, battles,
// cursor, top bar, information box (infoBox 1), story panels, title lines,
// pointer controls, overview map, number pad and hand pointer. highlight 1
// marks the cursor hex. flip 1 presents the frame; otherwise it stays in the
// back buffer for the caller to add to. Returns 0.
int drawFrame(Game& game, int flip, int infoBox, int highlight);

// Draws the tiles within one tile of the screen with their transitions and
// the optional hex grid, and records the drawn range in viewLow / viewHigh.
void drawMapTiles(Game& game, int xRes, int xOffset, int yRes, int yOffset);

// Draws `text` in black one pixel left, right, above and below (x, y), then
// sets the colour to (r, g, b) for the caller to draw the text itself there.
void drawOutline(Game& game, std::string_view text, int x, int y, int r, int g, int b);

// Puts two lines in the information box (centred by the given character
// counts), draws a frame with the box, then waits waitMs. clear 1 empties the
// lines again afterwards; with 0 they stay in every later frame with the box.
void showMessage(Game& game, const std::string& line1, const std::string& line2, int length1,
                 int length2, int waitMs, int flip, int highlight, int clear);

// Makes `font` the current text font of the screen.
void selectFont(Game& game, const media::Font& font);
