// The video options menu's record: full screen, resolution and tile set, each
// a caption beside its setting, and the row that leaves the screen.
#pragma once

#include "media/media.h"

#include <optional>

enum class GraphicMenuItem { FullScreen, Resolution, TileSet, Return };

struct TGraphicSelector {
    int cursorX = 0;
    int cursorY = 0;
    int x = 0;
    int y = 0;
    media::Image menuHighLight, menuHighLightSmall, background, background1024;
    media::Image fullSizeText, fullSizeLevel, tileSetText, tileSetLevel, resolutionText, resLevel,
        returnText;
    int fullSizeFrame = 0, fsLevelFrame = 0, tileSetTextFrame = 0, tsLevelFrame = 0,
        resolutionFrame = 0, resLevelFrame = 0, returnTextFrame = 0;

    static TGraphicSelector Create(media::Media& media);

    void drawBackground(media::Media& media, int cx, int cy, int xRes) const;
    void drawMenu(media::Media& media, int cx, int cy) const;
    // Rows 100 apart, with the return row 150 below the tile set.
    void down(int cy);
    void up(int cy);

    std::optional<GraphicMenuItem> highlighted(int cy) const;
    // Frame 1 for the highlighted row's caption, 0 for the others.
    void updateFrames(int cy);
};

// The screen row (top) of `item` for a screen centred at cy.
int graphicMenuRow(GraphicMenuItem item, int cy);
// The row the pointer at `pointerY` is on: y in (row, row + 50].
std::optional<GraphicMenuItem> graphicMenuItemAt(int pointerY, int cy);
