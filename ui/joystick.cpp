/*
 * Reads the joystick once. pollJoystick gathers the held buttons into a bit mask and passes it,
 * together with stick 0's position, to joystickInputAt. latchJoystick then stores the result. The
 * stick windows are tested before the buttons, so a deflected stick hides any held button.
 */
#include "ui/joystick.h"

#include "media/input_state.h"
#include "ui/game_screen.h"
#include "ui/input_latch.h"
#include "ui/screen_input.h"

#include <array>

namespace {

// Inclusive windows of the stick, y positive downward, in the order tested.
struct StickWindow {
    JoystickInput input;
    float xLow, xHigh, yLow, yHigh;
};

// A centred stick at (0, 0), or any position outside all six windows, counts as no stick input.
// Straight up and straight down have no window.
constexpr std::array<StickWindow, 6> stickWindows{{
    {JoystickInput::UpLeft, -0.65f, -0.45f, -0.7f, -0.5f},
    {JoystickInput::UpRight, 0.525f, 0.725f, -0.725f, -0.525f},
    {JoystickInput::Right, 0.7f, 0.9f, -0.01f, 0.1f},
    {JoystickInput::DownRight, 0.5f, 0.7f, 0.5f, 0.7f},
    {JoystickInput::DownLeft, -0.65f, -0.45f, 0.45f, 0.65f},
    {JoystickInput::Left, -0.85f, -0.65f, -0.01f, 0.1f},
}};

} // namespace

JoystickInput joystickInputAt(float stickX, float stickY, unsigned buttonsHeld) {
    for (const StickWindow& w : stickWindows)
        if (stickX >= w.xLow && stickX <= w.xHigh && stickY >= w.yLow && stickY <= w.yHigh)
            return w.input;
    for (int button = 0; button < media::InputState::joystickButtonCount; ++button)
        if (buttonsHeld & (1u << button))
            return static_cast<JoystickInput>(static_cast<int>(JoystickInput::Button0) + button);
    return JoystickInput::None;
}

void pollJoystick(GameScreen& game, ScreenInput& screenInput) {
    media::Media& m = game.media;
    unsigned held = 0;
    for (int button = 0; button < media::InputState::joystickButtonCount; ++button)
        if (screenInput.joystickButtonDown(button)) held |= 1u << button;
    latchJoystick(game, joystickInputAt(m.joyX(0), m.joyY(0), held));
}
