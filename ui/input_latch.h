// Latching device input into the records the command loop reads: the pressed
// cells of the pointer controls and the joystick flags.
#pragma once

#include "ui/joystick.h"
#include "ui/mouse_controls.h"

struct GameScreen;

// Latches what one reading of the joystick asks for into its flag, clearing
// the others; a reading that asks for something waits 200 ms so one push is
// not read as several.
void latchJoystick(GameScreen& game, JoystickInput input);

// A click on a pad area or lettered button: latches that control alone as
// pressed among the pad areas or among the buttons, and shows the pressed
// cell for 100 ms. None latches nothing.
void latchPointerCommand(GameScreen& game, PointerCommand command);
