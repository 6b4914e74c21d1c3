// What a modal screen takes as its answer: keys, characters typed, left
// clicks and joystick buttons pressed while it is open. A key or joystick
// button already held when the screen opens was pressed for the screen
// before; it is ignored, and so are the characters its repeats type, until it
// is released.
#pragma once

#include "media/input_state.h"

#include <array>

namespace media {
class Media;
}

// What becomes of the characters typed and the clicks made before a screen
// opens.
enum class TypeAhead {
    Discard, // they were meant for the screen before
    Keep,    // they answer this screen: a quick player types ahead
};

class ScreenInput {
  public:
    // Notes the keys and joystick buttons still held.
    explicit ScreenInput(media::Media& media, TypeAhead typeAhead = TypeAhead::Discard);

    // Notes the keys and buttons held now as held over, as when the screen
    // opens: for a screen that comes back after another one covered it.
    void noteHeldOver();

    // As the media layer's keyDown, but 0 for a held-over key.
    int keyDown(int code);
    // The next typed character, 0 when none; characters of a held-over key
    // are skipped.
    int nextCharacter();
    bool leftClicked();
    bool joystickButtonDown(int button);

  private:
    // Forgets the held-over keys that are no longer down.
    void noteReleases();

    media::Media& media_;
    std::array<bool, media::InputState::keyCount> heldOverKeys_{};
    std::array<bool, media::InputState::joystickButtonCount> heldOverButtons_{};
};
