// The joystick: six stick windows and seven buttons, latched into flags once
// per pass of the command loop.
#pragma once

struct GameScreen;
class ScreenInput;

struct TJoystick {
    int joyLeft = 0;
    int joyRight = 0;
    int joyUpLeft = 0;
    int joyUpRight = 0;
    int joyDownRight = 0;
    int joyDownLeft = 0;
    int button0 = 0;
    int button1 = 0;
    int button2 = 0;
    int button3 = 0;
    int button4 = 0;
    int button5 = 0;
    int button6 = 0;
};

// What one reading of the stick and buttons asks for, in the order the
// windows are tested.
enum class JoystickInput {
    None,
    UpLeft,
    UpRight,
    Right,
    DownRight,
    DownLeft,
    Left,
    Button0,
    Button1,
    Button2,
    Button3,
    Button4,
    Button5,
    Button6,
};

// The first stick window containing (stickX, stickY), else the lowest held
// button (bit k of `buttonsHeld` = button k), else None. Window bounds are
// inclusive; between the windows and beyond them nothing is asked for.
JoystickInput joystickInputAt(float stickX, float stickY, unsigned buttonsHeld);

// Reads port 0, the buttons through `screenInput` (a button held over from
// another screen counts as up). A match latches its flag and waits 200 ms; no
// match clears every flag without waiting.
void pollJoystick(GameScreen& game, ScreenInput& screenInput);
