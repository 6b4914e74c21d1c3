/*
 * Keeps the video options menu's cursor as a y relative to cy, with the rows at cy - 100, cy, cy +
 * 100 and cy + 250 listed in rowOffsets. down and up move between the rows, jumping the 150 gap
 * before Return. highlighted and graphicMenuItemAt map the cursor and the pointer back to items.
 * updateFrames sets only the caption frames and leaves the setting captions' frames as they are
 * for drawMenu.
 */
#include "ui/graphic_menu.h"

#include <array>

namespace {

constexpr float highlightOpacity = 0.3f;
// The order of this array must match GraphicMenuItem's enumerators, because index i is cast to
// item i and graphicMenuRow indexes the array by item.
constexpr std::array<int, 4> rowOffsets = {-100, 0, 100, 250};
// As on the main menu, the pointer picks a row from its top to 50 below.
constexpr int pointerRowHeight = 50;

media::Image caption(media::Media& m, const char* name) {
    // Each caption is loaded as an animated image, with frame 1 as the highlighted look.
    return m.loadAnimImage(std::string("incbin::") + name, 224, 40, 0, 2);
}

} // namespace

TGraphicSelector TGraphicSelector::Create(media::Media& m) {
    TGraphicSelector menu;
    menu.menuHighLight = m.loadImage("incbin::mainMenuHighlight.png");
    menu.menuHighLightSmall = m.loadImage("incbin::menuHighlightSmall.png");
    menu.background = m.loadImage("incbin::redBackground.png");
    menu.background1024 = m.loadImage("incbin::redBackground1024.png");
    menu.fullSizeText = caption(m, "fullScreenText.png");
    menu.fullSizeLevel = caption(m, "FSLevel.png");
    menu.tileSetText = caption(m, "graphicsText.png");
    menu.tileSetLevel = caption(m, "graphicsLevelText.png");
    menu.resolutionText = caption(m, "resolutionText.png");
    menu.resLevel = caption(m, "resLevelText.png");
    menu.returnText = caption(m, "exit.png");
    return menu;
}

void TGraphicSelector::drawBackground(media::Media& m, int, int, int xRes) const {
    // Any width other than exactly 800 gets the 1024 backdrop, and cx and cy are ignored.
    m.drawImage(xRes == 800 ? background : background1024, 0, 0, 0);
}

void TGraphicSelector::drawMenu(media::Media& m, int cx, int cy) const {
    const auto at = [&m](const media::Image& image, int px, int py, int frame) {
        m.drawImage(image, static_cast<float>(px), static_cast<float>(py), frame);
    };
    at(fullSizeText, cx - 100, cy - 100, fullSizeFrame);
    at(fullSizeLevel, cx + 175, cy - 100, fsLevelFrame);
    at(resolutionText, cx - 100, cy, resolutionFrame);
    at(resLevel, cx + 175, cy, resLevelFrame);
    at(tileSetText, cx - 100, cy + 100, tileSetTextFrame);
    at(tileSetLevel, cx + 175, cy + 100, tsLevelFrame);
    at(returnText, cx - 100, cy + 250, returnTextFrame);
    // The three highlight bars are drawn over the setting captions at 30% opacity. Alpha is then
    // reset to 1 so that all later drawing is opaque.
    m.setAlpha(highlightOpacity);
    // The first setting row gets the small bar. Each bar sits 10 pixels left of and 2 pixels above
    // its setting caption.
    at(menuHighLightSmall, cx + 165, cy - 102, 0);
    at(menuHighLight, cx + 165, cy - 2, 0);
    at(menuHighLight, cx + 165, cy + 98, 0);
    m.setAlpha(1.0f);
}

void TGraphicSelector::down(int cy) {
    // With cy = 300, down goes 200, 300, 400 and then jumps to 550. At 550 it stays, since the row
    // is below cy + 100.
    if (cursorY == cy + 100) {
        cursorY = cy + 250;
    } else if (cursorY <= cy + 100) {
        cursorY += 100;
    }
}

void TGraphicSelector::up(int cy) {
    // up mirrors down: 550 goes to 400, then 300 and 200. At 200 the cursor is below cy - 0, so
    // nothing happens.
    if (cursorY == cy + 250) {
        cursorY = cy + 100;
    } else if (cursorY >= cy) {
        cursorY -= 100;
    }
}

std::optional<GraphicMenuItem> TGraphicSelector::highlighted(int cy) const {
    for (std::size_t i = 0; i < rowOffsets.size(); ++i) {
        // A cursor that sits between rows highlights nothing.
        if (cursorY == cy + rowOffsets[i]) return static_cast<GraphicMenuItem>(i);
    }
    return std::nullopt;
}

void TGraphicSelector::updateFrames(int cy) {
    const std::optional<GraphicMenuItem> current = highlighted(cy);
    // When nothing is highlighted, every caption gets frame 0.
    const auto frameOf = [current](GraphicMenuItem item) { return current == item ? 1 : 0; };
    fullSizeFrame = frameOf(GraphicMenuItem::FullScreen);
    resolutionFrame = frameOf(GraphicMenuItem::Resolution);
    tileSetTextFrame = frameOf(GraphicMenuItem::TileSet);
    returnTextFrame = frameOf(GraphicMenuItem::Return);
}

int graphicMenuRow(GraphicMenuItem item, int cy) {
    // item must be one of the four enumerators, because it indexes rowOffsets without a check.
    return cy + rowOffsets[static_cast<std::size_t>(item)];
}

std::optional<GraphicMenuItem> graphicMenuItemAt(int pointerY, int cy) {
    for (std::size_t i = 0; i < rowOffsets.size(); ++i) {
        const int row = cy + rowOffsets[i];
        // The row's own y is excluded from its band. With cy = 300, pointer y 300 is on nothing
        // and 301 to 350 is Resolution. Since the rows are at least 100 apart, the bands never
        // overlap.
        if (pointerY > row && pointerY <= row + pointerRowHeight)
            return static_cast<GraphicMenuItem>(i);
    }
    return std::nullopt;
}
