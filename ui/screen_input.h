// What a modal screen takes as its answer: characters typed, left clicks and
// joystick buttons pressed while it is open. A key or joystick button already
// held when the screen opens was pressed for the screen before; it is ignored,
// and so are the characters its repeats type, until it is released.
#pragma once

#include "media/input_state.h"

#include <array>

namespace media {
class Media;
}

class ScreenInput {
  public:
    // Discards what was typed and clicked before the screen opened and notes
    // the keys and joystick buttons still held.
    explicit ScreenInput(media::Media& media);

    // The next typed character, 0 when none; characters of a held-over key
    // are skipped.
    int nextCharacter();
    // Whether key `code` is down (media::Media::keyDown), unless it is held
    // over from the screen before.
    bool keyDown(int code);
    bool leftClicked();
    bool joystickButtonDown(int button);

  private:
    media::Media& media_;
    std::array<bool, media::InputState::keyCount> heldOverKeys_{};
    std::array<bool, media::InputState::joystickButtonCount> heldOverButtons_{};
};
