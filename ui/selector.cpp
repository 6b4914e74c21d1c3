/*
 * Implements the map cursor: loading its pictures, drawing it and its move arrows at a given view
 * offset, and moving it one hex at a time. Each move calls the base piece's move, which decides
 * whether the step is allowed. Only on success (result 0) does the cursor shift its own xOffset or
 * yOffset to scroll the view as it nears a screen edge. Every move, refused or not, then applies
 * the edge snap, which can override that scroll and pin the view flush with the map's left or
 * right edge.
 */
#include "ui/selector.h"

#include "world/hex_geometry.h"

namespace {

// The view scrolls by the map's steps: a column, half a column, a row.
constexpr int column = hexgrid::tileWidth;
constexpr int halfColumn = hexgrid::halfWidth;
constexpr int row = hexgrid::rowHeight;
// The view is flush with the left map edge while the cursor is this close to it.
constexpr int leftSnapZone = 140;
// ... and flush with the right edge within this distance of the last column.
constexpr int rightSnapZone = 112;
// The view offset that puts the right map edge at the right of an 800-pixel screen.
constexpr int rightEdgeOffset800 = -896;

media::Image loadImage(media::Media& m, const char* name) {
    return m.loadImage(std::string("incbin::") + name);
}

} // namespace

TSelector TSelector::Create(media::Media& m) {
    TSelector s;
    // Column 1, row 0 of the hex grid: the second hex of the top row.
    s.x = hexgrid::tileX(1, 0);
    s.y = hexgrid::tileY(0);
    // One strip of picture cells, each a hex tile wide and a tile picture high, starting at cell
    // 0, eight cells in all.
    s.picture = m.loadAnimImage("incbin::selector.png", hexgrid::tileWidth,
                                hexgrid::tilePictureHeight, 0, 8);
    s.highlight = loadImage(m, "highlightSelector.png");
    s.alphaHighlight = loadImage(m, "selectorAlphaHighlight.png");
    s.arrowLeft = loadImage(m, "nextMoveLeft.png");
    s.arrowRight = loadImage(m, "nextMoveRight.png");
    s.arrowTopLeft = loadImage(m, "nextMoveUpLeft.png");
    s.arrowTopRight = loadImage(m, "nextMoveUpRight.png");
    s.arrowDownLeft = loadImage(m, "nextMoveDownLeft.png");
    s.arrowDownRight = loadImage(m, "nextMoveDownRight.png");
    return s;
}

void TSelector::draw(media::Media& m, int ox, int oy) const {
    // The offset comes in as arguments rather than from the member xOffset and yOffset, so a
    // caller can draw the cursor under any view.
    m.drawImage(picture, static_cast<float>(x + ox), static_cast<float>(y + oy), frame);
}

void TSelector::drawHighlight(media::Media& m, int ox, int oy) const {
    m.drawImage(highlight, static_cast<float>(x + ox), static_cast<float>(y + oy), 0);
}

void TSelector::drawAlphaHighlight(media::Media& m, int ox, int oy) const {
    m.drawImage(alphaHighlight, static_cast<float>(x + ox), static_cast<float>(y + oy), 0);
}

namespace {

void drawArrow(media::Media& m, const media::Image& arrow, const TSelector& s, int ox, int oy,
               int dx, int dy) {
    m.drawImage(arrow, static_cast<float>(s.x + ox + dx), static_cast<float>(s.y + oy + dy), 0);
}

} // namespace

void TSelector::drawLeftArrow(media::Media& m, int ox, int oy, int dx, int dy) const {
    drawArrow(m, arrowLeft, *this, ox, oy, dx, dy);
}

void TSelector::drawRightArrow(media::Media& m, int ox, int oy, int dx, int dy) const {
    drawArrow(m, arrowRight, *this, ox, oy, dx, dy);
}

void TSelector::drawUpLeftArrow(media::Media& m, int ox, int oy, int dx, int dy) const {
    drawArrow(m, arrowTopLeft, *this, ox, oy, dx, dy);
}

void TSelector::drawUpRightArrow(media::Media& m, int ox, int oy, int dx, int dy) const {
    drawArrow(m, arrowTopRight, *this, ox, oy, dx, dy);
}

void TSelector::drawDownLeftArrow(media::Media& m, int ox, int oy, int dx, int dy) const {
    drawArrow(m, arrowDownLeft, *this, ox, oy, dx, dy);
}

void TSelector::drawDownRightArrow(media::Media& m, int ox, int oy, int dx, int dy) const {
    drawArrow(m, arrowDownRight, *this, ox, oy, dx, dy);
}

void TSelector::clearMoveArrows() {
    // An opacity of 0 hides an arrow; showMoveArrows sets 0.3 for the arrows that are shown.
    arrowLeftHighlight = arrowRightHighlight = 0.0f;
    arrowUpLeftHighlight = arrowUpRightHighlight = 0.0f;
    arrowDownLeftHighlight = arrowDownRightHighlight = 0.0f;
}

void TSelector::snapToLeftEdge() {
    // A cursor at x 140 snaps the view to offset 0, while one at x 141 keeps its current scroll.
    if (x <= leftSnapZone) xOffset = 0;
}

void TSelector::snapToRightEdge(int xRes, int xSize) {
    // For screens wider than 800 the offset grows by the extra width: xRes 1024 gives -896 + 224 =
    // -672, and xRes 800 or less keeps -896.
    if (x >= xSize - rightSnapZone) xOffset = rightEdgeOffset800 + (xRes > 800 ? xRes - 800 : 0);
}

// The bounds and the step itself are the piece's; the cursor adds the scroll
// (after a step) and the edge snap (always).

int TSelector::moveLeft(int xSize) {
    const int result = TSLClass::moveLeft(xSize);
    // After a successful step, the view scrolls one column right-to-left-edge when the cursor's
    // screen x drops under 140, but not while the cursor is within the first two columns; the snap
    // that follows may set the offset to 0 anyway.
    if (result == 0 && x + xOffset < leftSnapZone && x > 2 * column) xOffset += column;
    snapToLeftEdge();
    return result;
}

int TSelector::moveRight(int xRes, int xSize) {
    const int result = TSLClass::moveRight(xRes, xSize);
    // After a successful step, the view scrolls a column when the cursor's screen x passes xRes -
    // 156 (644 on an 800-wide screen), unless the cursor is within 84 of the map's right edge.
    if (result == 0 && x + xOffset > xRes - 156 && x <= xSize - 84) xOffset -= column;
    snapToRightEdge(xRes, xSize);
    return result;
}

namespace {

void scrollUp(TSelector& s, int hudTop) {
    // Scrolls a row down into view once the cursor's screen y is within a row of hudTop, but not
    // while the cursor is in the top row.
    if (s.y + s.yOffset <= hudTop + row && s.y > row) s.yOffset += row;
}

void scrollDown(TSelector& s, int yRes, int ySize) {
    // With yRes 600 the threshold is screen y 457; there is no scroll while the cursor is within a
    // row of the map's bottom.
    if (s.y + s.yOffset >= yRes - 143 && s.y < ySize - row) s.yOffset -= row;
}

void scrollHalfLeft(TSelector& s) {
    // Diagonal steps scroll sideways by only half a column, under screen x 112 and only when the
    // cursor is past map x 84.
    if (s.x + s.xOffset < 112 && s.x > 84) s.xOffset += halfColumn;
}

void scrollHalfRight(TSelector& s, int xRes, int xSize) {
    // With xRes 800 this scrolls past screen x 616, and not within 112 of the map's right edge.
    if (s.x + s.xOffset > xRes - 184 && s.x <= xSize - 112) s.xOffset -= halfColumn;
}

} // namespace

int TSelector::moveUpLeft(int hudTop, int xSize) {
    const int result = TSLClass::moveUpLeft(hudTop, xSize);
    // A diagonal combines a row scroll with a half-column scroll; neither runs on a refused move,
    // though the snap below always does.
    if (result == 0) {
        scrollUp(*this, hudTop);
        scrollHalfLeft(*this);
    }
    snapToLeftEdge();
    return result;
}

int TSelector::moveUpRight(int xRes, int xSize, int hudTop) {
    const int result = TSLClass::moveUpRight(xRes, xSize, hudTop);
    if (result == 0) {
        scrollUp(*this, hudTop);
        scrollHalfRight(*this, xRes, xSize);
    }
    snapToRightEdge(xRes, xSize);
    return result;
}

int TSelector::moveDownLeft(int yRes, int ySize, int xSize) {
    const int result = TSLClass::moveDownLeft(yRes, ySize, xSize);
    if (result == 0) {
        scrollDown(*this, yRes, ySize);
        scrollHalfLeft(*this);
    }
    snapToLeftEdge();
    return result;
}

int TSelector::moveDownRight(int xRes, int xSize, int yRes, int ySize) {
    const int result = TSLClass::moveDownRight(xRes, xSize, yRes, ySize);
    if (result == 0) {
        scrollDown(*this, yRes, ySize);
        scrollHalfRight(*this, xRes, xSize);
    }
    snapToRightEdge(xRes, xSize);
    return result;
}
