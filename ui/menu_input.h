// The input rules every front-end menu shares: Up and Down arrows or the
// stick move the highlight a row, Enter, Space, the right arrow, a left click
// or joystick button 0 activate the highlighted row, and a pointer that has
// moved highlights the row under it.
#pragma once

#include "ui/screen_input.h"

#include <cstdint>
#include <optional>

struct GameScreen;
class Presentation;

enum class MenuCommand { None, Up, Down, Activate };

class MenuInput {
  public:
    // Notes where the pointer is and what is held as the screen opens.
    MenuInput(GameScreen& game, Presentation& presentation);

    // The pointer's y when it has moved since it was last noted (the system
    // pointer is then shown), else none. The noted place is refreshed every
    // half second, so a pointer at rest gives the keys their turn.
    std::optional<int> movedPointerY();

    // This pass's command. An activation waits 200 ms and plays the step
    // sound; a stick push waits 200 ms so one push moves one row.
    MenuCommand read();

    // Clears the key table at the end of a pass.
    void endPass();

    ScreenInput& screenInput() { return input_; }

  private:
    GameScreen& game_;
    Presentation& presentation_;
    ScreenInput input_;
    std::uint32_t pointerNotedAt_;
};
