// The map cursor: the piece every map command moves. It also owns the view
// offset, so moving the cursor is what scrolls the map, and it carries the
// six move arrows shown around a picked-up unit.
#pragma once

#include "media/media.h"
#include "rules/sl_class.h"

struct TSelector : TSLClass {
    int unitSelected = 0; // 1 while a unit is picked up and moves with the cursor
    int frame = 0;        // blink cell of `picture`: 0 or 1
    int xOffset = 0;      // screen x = map x + xOffset
    int yOffset = 70;     // the map starts below the 70-pixel top bar
    media::Image picture; // eight blink cells
    media::Image highlight;
    media::Image alphaHighlight;
    // Opacity of each move arrow; 0 hides it.
    float arrowLeftHighlight = 0.0f;
    float arrowRightHighlight = 0.0f;
    float arrowUpLeftHighlight = 0.0f;
    float arrowUpRightHighlight = 0.0f;
    float arrowDownLeftHighlight = 0.0f;
    float arrowDownRightHighlight = 0.0f;
    media::Image arrowLeft, arrowRight, arrowTopLeft, arrowTopRight, arrowDownLeft, arrowDownRight;

    // A cursor on the second hex of the top row, view at the top-left corner.
    static TSelector Create(media::Media& media);

    // `picture` in cell `frame` at the cursor's hex plus the view offset.
    void draw(media::Media& media, int xOffset, int yOffset) const;
    void drawHighlight(media::Media& media, int xOffset, int yOffset) const;
    void drawAlphaHighlight(media::Media& media, int xOffset, int yOffset) const;
    // Each arrow at the cursor's screen position shifted by (dx, dy).
    void drawLeftArrow(media::Media& media, int xOffset, int yOffset, int dx, int dy) const;
    void drawRightArrow(media::Media& media, int xOffset, int yOffset, int dx, int dy) const;
    void drawUpLeftArrow(media::Media& media, int xOffset, int yOffset, int dx, int dy) const;
    void drawUpRightArrow(media::Media& media, int xOffset, int yOffset, int dx, int dy) const;
    void drawDownLeftArrow(media::Media& media, int xOffset, int yOffset, int dx, int dy) const;
    void drawDownRightArrow(media::Media& media, int xOffset, int yOffset, int dx, int dy) const;

    // Hides all six move arrows.
    void clearMoveArrows();

    // One-hex moves that also scroll the view. A refused move returns -1 and
    // changes nothing but the view's edge snap, which every move applies: the
    // view sits flush with the left map edge while the cursor is within 140
    // pixels of it and flush with the right edge within 112 of that one.
    int moveLeft(int xSize) override;
    int moveRight(int xRes, int xSize) override;
    int moveUpLeft(int hudTop, int xSize) override;
    int moveUpRight(int xRes, int xSize, int hudTop) override;
    int moveDownLeft(int yRes, int ySize, int xSize) override;
    int moveDownRight(int xRes, int xSize, int yRes, int ySize) override;

  private:
    void snapToLeftEdge();
    void snapToRightEdge(int xRes, int xSize);
};
