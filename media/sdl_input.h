// Translates SDL's events into the polled input tables.
#pragma once

#include "media/input_state.h"

struct _SDL_Joystick;

namespace media {

class SdlInput {
  public:
    // SDL's joystick subsystem must already be initialised. Opens joystick
    // port 0 if one is attached; one attached later is opened when it appears.
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Drains SDL's event queue into `state`; sets `closeRequested` when the
    // player closes the window.
    void pump(InputState& state, bool& closeRequested);

  private:
    void openJoystick(InputState& state);
    void closeJoystick(InputState& state);

    _SDL_Joystick* joystick_ = nullptr;
    float axisX_ = 0.0f;
    float axisY_ = 0.0f;
};

// The virtual-key code of an SDL key, or -1 for keys the game has no code for.
int virtualKeyCode(int sdlKey);

} // namespace media
