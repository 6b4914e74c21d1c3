// The on-screen number pad and the modal number entry built on it.
#pragma once

#include "media/media.h"

#include <array>

struct GameScreen;

struct TCalculator {
    int drawCalculator = 0; // 1 while the pad is shown
    media::Image zeroButton, oneButton, twoButton, threeButton, fourButton, fiveButton, sixButton,
        sevenButton, eightButton, nineButton, delButton, okButton;
    media::Image background;
    // 0 = up, 1 = pressed; each is also the cell drawn.
    int zeroFrame = 0, oneFrame = 0, twoFrame = 0, threeFrame = 0, fourFrame = 0, fiveFrame = 0,
        sixFrame = 0, sevenFrame = 0, eightFrame = 0, nineFrame = 0, delFrame = 0, okFrame = 0;

    static TCalculator Create(media::Media& media);

    // The background at opacity 0.75, then the twelve keys at opacity 1 in
    // rows 7 8 9 / 4 5 6 / 1 2 3 / 0 Del OK.
    void draw(media::Media& media, int x, int y) const;
};

// The character a click at screen pixel (x, y) on the pad at (75, 75) types:
// '0' .. '9', 8 for Del, 13 for OK, 0 off the keys.
int calculatorKeyAt(int x, int y);
// Marks the key that types `character` pressed and every other key up.
void setPadFrames(TCalculator& calculator, int character);

// Modal: the player types digits on the keyboard or the pad until Enter, OK or
// Escape (Escape does not cancel). Backspace and Del remove the last digit.
// With echo 1 the digits also appear on the fifth HUD line. Returns the
// number typed, 0 when nothing was.
int enterNumber(GameScreen& game, int echo);
