// The pointer controls in the top bar: the seven-arrow direction pad, the six
// lettered buttons and the overview border, their hit areas, and the hand
// pointer the game draws in place of the system pointer over them.
#pragma once

#include "media/media.h"

struct GameScreen;

struct mouseSelector {
    int x = 0;
    int y = 0;
    int xMiddle = 0;
    int yMiddle = 0;
    media::Image leftPic, rightPic, selectPic, upRightPic, upLeftPic, downRightPic, downLeftPic;
    media::Image nButton, hButton, gButton, tButton, oButton, stackButton;
    // 0 = up, 1 = pressed; each is also the cell drawn.
    int leftFrame = 0;
    int rightFrame = 0;
    int downRightFrame = 0;
    int downLeftFrame = 0;
    int upRightFrame = 0;
    int upLeftFrame = 0;
    int selectFrame = 0;
    int nFrame = 0;
    int hFrame = 0;
    int gFrame = 0;
    int tFrame = 0;
    int oFrame = 0;
    int stackFrame = 0;
    int showMouseHand = 0; // 1 = draw `myCursor` instead of the system pointer
    media::Image myCursor;
    media::Image overViewBorder;
    // The pointer position when the current screen was entered.
    int initialX = 0;
    int initialY = 0;

    static mouseSelector Create(media::Media& media);

    // The pad from (padX, padY); the lettered buttons right of centreX, moved
    // 60 pixels further right on screens wider than 800.
    void draw(media::Media& media, int padX, int padY, int centreX, int unused) const;
    void drawCursor(media::Media& media, int x, int y) const;
};

// The command a left click on a top-bar control latches, in hit-test order.
enum class PointerCommand {
    None,
    UpLeft,
    Left,
    DownLeft,
    Select,
    UpRight,
    Right,
    DownRight,
    H,
    Stack,
    O,
    N,
    T,
    G,
};

// The first pad area or lettered button containing screen pixel (x, y), all
// bounds inclusive; None anywhere else.
PointerCommand pointerCommandAt(int x, int y, int xRes, int screenCentreX, int buttonShift,
                                int hudTop);

// The areas where the hand pointer replaces the system pointer.
bool overDirectionPad(int x, int y, int xRes, int hudTop);
bool overLetteredButtons(int x, int y, int screenCentreX, int buttonShift, int hudTop);
bool overOverviewMap(int x, int y, int screenCentreX, int hudTop);
// Pad, buttons, and the overview map while no unit is picked up.
bool wantsHandPointer(int x, int y, int xRes, int screenCentreX, int buttonShift, int hudTop,
                      int unitSelected);

// Shows the hand (1) or the system pointer (0), never both.
void showHandPointer(GameScreen& game, int hand);
// Picks the pointer shape for the pointer's current position on the map screen.
void updatePointerShape(GameScreen& game);
// Remembers where the pointer is as the current screen opens.
void rememberInitialPointer(GameScreen& game);
// Shows the system pointer once it has left where it was when the screen
// opened.
void showPointerOnceMoved(GameScreen& game);
