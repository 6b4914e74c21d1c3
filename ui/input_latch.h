// Latching device input into the records the command loop reads: the pressed
// cells of the pointer controls and the joystick flags.
#pragma once

#include "ui/mouse_controls.h"

struct GameScreen;

// Stores the pad's seven frames, draws a frame so the pressed cell shows and
// waits 100 ms.
void setDirectionFrames(GameScreen& game, int upLeft, int left, int downLeft, int select,
                        int upRight, int right, int downRight);
// The same for the six lettered buttons.
void setButtonFrames(GameScreen& game, int h, int stack, int o, int n, int t, int g);
// Stores the thirteen joystick flags; waits 200 ms when wait is 1.
void setJoystickState(GameScreen& game, int left, int upLeft, int upRight, int right, int downRight,
                      int downLeft, int b0, int b1, int b2, int b3, int b4, int b5, int b6,
                      int wait);

// A click on a pad area or lettered button: latches that control alone as
// pressed (pad areas through setDirectionFrames, buttons through
// setButtonFrames). None latches nothing.
void latchPointerCommand(GameScreen& game, PointerCommand command);
