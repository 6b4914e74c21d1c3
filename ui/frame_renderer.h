// The one routine that paints the game screen, and the small helpers every
// screen uses to put text and map tiles on it.
#pragma once

#include "media/media.h"
#include "rules/presentation.h"

#include <string>
#include <string_view>

struct GameScreen;

// Draws one complete frame from the game state: map, pieces, fog, battles,
// cursor, top bar, information box (when asked for), story panels, title
// lines, pointer controls, overview map, number pad and hand pointer. The fog
// shows what is in sight as the rules last worked it out. A frame that is not
// presented stays in the back buffer for the caller to add to.
void drawFrame(GameScreen& game, const FrameOptions& options);

// Draws the tiles within one tile of the screen with their transitions and
// the optional hex grid, and records the drawn range in viewLow / viewHigh.
void drawMapTiles(GameScreen& game, int xRes, int xOffset, int yRes, int yOffset);

// Draws `text` in black one pixel left, right, above and below (x, y), then
// sets the colour to (r, g, b) for the caller to draw the text itself there.
void drawOutline(GameScreen& game, std::string_view text, int x, int y, int r, int g, int b);

struct MessageOptions {
    bool present = true;
    bool highlightCursor = false;
    // Empty the lines again after the wait; otherwise they stay in every
    // later frame with the box.
    bool clearAfter = true;
};

// Puts `message` in the information box, draws a frame with the box, then
// waits waitMs.
void showMessage(GameScreen& game, const InfoMessage& message, int waitMs,
                 const MessageOptions& options);

// Makes `font` the current text font of the screen.
void selectFont(GameScreen& game, const media::Font& font);
