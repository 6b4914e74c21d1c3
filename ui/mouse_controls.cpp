/*
 * Loads and draws the top-bar pointer controls and answers pointer questions about them. Drawing
 * and hit testing place things separately: draw works from the pad's corner and the centre, while
 * pointerCommandAt measures the pad from the screen's right edge and the lettered buttons from the
 * centre plus a shift the caller gives, so moving one needs the other moved to match. The
 * hand-pointer functions use the same kinds of areas to decide when the game draws its hand and
 * keep the system pointer hidden while it does. rememberInitialPointer and showPointerOnceMoved
 * record the pointer as a screen opens and bring the system pointer back once it moves.
 */
#include "ui/mouse_controls.h"

#include "ui/game_screen.h"

#include <array>
#include <string>

namespace {

// Each control picture has two cells, up and pressed, so its frame field picks the cell.
media::Image cells(media::Media& m, const char* name, int width, int height) {
    return m.loadAnimImage(std::string("incbin::") + name, width, height, 0, 2);
}

void drawAt(media::Media& m, const media::Image& image, int x, int y, int frame) {
    m.drawImage(image, static_cast<float>(x), static_cast<float>(y), frame);
}

// The lettered buttons sit 60 pixels further right on screens wider than 800.
constexpr int wideScreenCentre = 400;
constexpr int wideScreenButtonShift = 60;

struct Area {
    PointerCommand command;
    int left, right, top, bottom; // inclusive
};

bool inside(const Area& a, int x, int y) {
    return x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
}

} // namespace

mouseSelector mouseSelector::Create(media::Media& m) {
    mouseSelector s;
    s.leftPic = cells(m, "arrow-left.png", 30, 26);
    s.rightPic = cells(m, "arrow-right.png", 30, 26);
    s.selectPic = cells(m, "mouseSelect.png", 28, 28);
    s.upRightPic = cells(m, "arrow-top-right.png", 28, 28);
    s.upLeftPic = cells(m, "arrow-top-left.png", 28, 28);
    s.downRightPic = cells(m, "arrow-bottom-right.png", 28, 28);
    s.downLeftPic = cells(m, "arrow-bottom-left.png", 28, 28);
    s.nButton = cells(m, "buttonN.png", 50, 20);
    s.hButton = cells(m, "buttonH.png", 50, 20);
    s.gButton = cells(m, "buttonG.png", 50, 20);
    s.tButton = cells(m, "buttonT.png", 50, 20);
    s.oButton = cells(m, "buttonO.png", 50, 20);
    s.stackButton = cells(m, "buttonStack.png", 50, 20);
    s.myCursor = m.loadImage("incbin::cursorHand.png");
    s.overViewBorder = m.loadImage("incbin::overviewBorder.png");
    return s;
}

void mouseSelector::draw(media::Media& m, int padX, int padY, int centreX, int /*unused*/) const {
    // E.g. centreX 512 gives bx 572, putting the H column at 765; centreX 400, an 800-wide screen,
    // gets no shift.
    const int bx = centreX + (centreX > wideScreenCentre ? wideScreenButtonShift : 0);
    drawAt(m, upLeftPic, padX + 15, padY + 1, upLeftFrame);
    drawAt(m, upRightPic, padX + 58, padY + 1, upRightFrame);
    drawAt(m, leftPic, padX + 3, padY + 22, leftFrame);
    drawAt(m, selectPic, padX + 37, padY + 21, selectFrame);
    drawAt(m, rightPic, padX + 68, padY + 22, rightFrame);
    drawAt(m, downLeftPic, padX + 15, padY + 41, downLeftFrame);
    drawAt(m, downRightPic, padX + 58, padY + 41, downRightFrame);
    drawAt(m, hButton, bx + 193, padY + 2, hFrame);
    drawAt(m, stackButton, bx + 193, padY + 25, stackFrame);
    drawAt(m, oButton, bx + 193, padY + 48, oFrame);
    drawAt(m, nButton, bx + 248, padY + 2, nFrame);
    drawAt(m, tButton, bx + 248, padY + 25, tFrame);
    drawAt(m, gButton, bx + 248, padY + 48, gFrame);
    // The overview border ignores the shift and sits 60 right of the centre on every screen.
    drawAt(m, overViewBorder, centreX + 60, padY + 2, 0);
}

void mouseSelector::drawCursor(media::Media& m, int px, int py) const {
    drawAt(m, myCursor, px, py, 0);
}

PointerCommand pointerCommandAt(int x, int y, int xRes, int screenCentreX, int buttonShift,
                                int hudTop) {
    // Each button area spans left to left + 50 inclusive, 51 pixels.
    const int h = screenCentreX + 193 + buttonShift; // left edge of H, Stack, O
    const int n = screenCentreX + 248 + buttonShift; // left edge of N, T, G
    // Tested in order, the first hit winning. Pad areas overlap: with xRes 800, the point (738,
    // 45) lies in both DownLeft and Select, and DownLeft wins. The bottom row of lettered buttons
    // reaches down to hudTop - 3, so its height follows the bar.
    const std::array<Area, 13> areas{{
        {PointerCommand::UpLeft, xRes - 86, xRes - 61, 1, 22},
        {PointerCommand::Left, xRes - 99, xRes - 69, 23, 43},
        {PointerCommand::DownLeft, xRes - 86, xRes - 60, 44, 68},
        {PointerCommand::Select, xRes - 63, xRes - 38, 23, 46},
        {PointerCommand::UpRight, xRes - 37, xRes - 15, 1, 22},
        {PointerCommand::Right, xRes - 30, xRes - 2, 23, 43},
        {PointerCommand::DownRight, xRes - 37, xRes - 15, 44, 68},
        {PointerCommand::H, h, h + 50, 1, 21},
        {PointerCommand::Stack, h, h + 50, 24, 44},
        {PointerCommand::O, h, h + 50, 47, hudTop - 3},
        {PointerCommand::N, n, n + 50, 1, 21},
        {PointerCommand::T, n, n + 50, 24, 44},
        {PointerCommand::G, n, n + 50, 47, hudTop - 3},
    }};
    for (const Area& area : areas)
        if (inside(area, x, y)) return area.command;
    return PointerCommand::None;
}

bool overDirectionPad(int x, int y, int xRes, int hudTop) {
    // Wider than the pad's hit areas: from 98 to 2 pixels left of the right edge, with no top
    // bound and down to hudTop - 2.
    return x >= xRes - 98 && x <= xRes - 2 && y <= hudTop - 2;
}

bool overLetteredButtons(int x, int y, int screenCentreX, int buttonShift, int hudTop) {
    const int left = screenCentreX + 193 + buttonShift;
    // 105 pixels covers both columns: H, Stack and O at left to left + 50, N, T and G starting 55
    // further right.
    return x >= left && x <= left + 105 && y <= hudTop - 3;
}

bool overOverviewMap(int x, int y, int screenCentreX, int hudTop) {
    // Inset within the border drawn at centreX + 60: x from centreX + 63 to centreX + 184, y from
    // 5 to hudTop - 7.
    return x >= screenCentreX + 63 && x <= screenCentreX + 184 && y >= 5 && y <= hudTop - 7;
}

bool wantsHandPointer(int x, int y, int xRes, int screenCentreX, int buttonShift, int hudTop,
                      int unitSelected) {
    // The overview map counts only while unitSelected is 0, so with a unit picked up the system
    // pointer shows there.
    return overDirectionPad(x, y, xRes, hudTop) ||
           overLetteredButtons(x, y, screenCentreX, buttonShift, hudTop) ||
           (unitSelected == 0 && overOverviewMap(x, y, screenCentreX, hudTop));
}

void showHandPointer(GameScreen& game, int hand) {
    media::Media& m = game.media;
    // The flag is set even when the system pointer already has the wanted state.
    game.mouseControls.showMouseHand = hand;
    // Touch the system pointer only when it changes.
    if (hand == 1 && m.pointerShown()) m.hidePointer();
    if (hand == 0 && !m.pointerShown()) m.showPointer();
}

void updatePointerShape(GameScreen& game) {
    media::Media& m = game.media;
    const TGameSetup& setup = game.gameSetup;
    const int hand = wantsHandPointer(m.mouseX(), m.mouseY(), setup.xRes, game.screenCentreX,
                                      game.buttonShift, setup.hudTop, game.selector.unitSelected);
    showHandPointer(game, hand ? 1 : 0);
}

void rememberInitialPointer(GameScreen& game) {
    // Called by the MenuInput constructor as a screen opens; movedPointerY and
    // showPointerOnceMoved measure movement from here.
    game.mouseControls.initialX = game.media.mouseX();
    game.mouseControls.initialY = game.media.mouseY();
}

void showPointerOnceMoved(GameScreen& game) {
    media::Media& m = game.media;
    // This can show the system pointer but never hides it; hiding is left to showHandPointer.
    const mouseSelector& controls = game.mouseControls;
    // While the hand is drawn it stands in for the system pointer.
    if (controls.showMouseHand == 0 && !m.pointerShown() &&
        (m.mouseX() != controls.initialX || m.mouseY() != controls.initialY))
        m.showPointer();
}
