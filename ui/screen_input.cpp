#include "ui/screen_input.h"

#include "media/media.h"

namespace {

// The key that types `character`, or -1 for none (0, no character) and for
// characters no key table entry stands for: letters in either case, digits, space and the control
// keys whose code is their character.
int keyOf(int character) {
    using namespace media::key;
    if (character >= 'a' && character <= 'z') return letterA + (character - 'a');
    if (character >= 'A' && character <= 'Z') return character;
    if (character >= '0' && character <= '9') return character;
    switch (character) {
    case backspace:
    case tab:
    case enter:
    case escape:
    case space:
        return character;
    default:
        return -1;
    }
}

} // namespace

ScreenInput::ScreenInput(media::Media& media, TypeAhead typeAhead) : media_(media) {
    if (typeAhead == TypeAhead::Discard) {
        media_.flushKeys();
        media_.flushMouse();
    }
    noteHeldOver();
}

void ScreenInput::noteHeldOver() {
    for (std::size_t code = 0; code < heldOverKeys_.size(); ++code)
        heldOverKeys_[code] = media_.keyHeld(static_cast<int>(code)) != 0;
    for (std::size_t button = 0; button < heldOverButtons_.size(); ++button)
        heldOverButtons_[button] = media_.joyDown(static_cast<int>(button), 0) != 0;
}

void ScreenInput::noteReleases() {
    for (std::size_t code = 0; code < heldOverKeys_.size(); ++code) {
        if (heldOverKeys_[code] && media_.keyHeld(static_cast<int>(code)) == 0)
            heldOverKeys_[code] = false;
    }
}

int ScreenInput::keyDown(int code) {
    // keyDown pumps, so the held table is current: a released key answers
    // again from its next press.
    const int down = media_.keyDown(code);
    noteReleases();
    const bool heldOver = code >= 0 && static_cast<std::size_t>(code) < heldOverKeys_.size() &&
                          heldOverKeys_[static_cast<std::size_t>(code)];
    return heldOver ? 0 : down;
}

int ScreenInput::nextCharacter() {
    for (;;) {
        const int character = media_.getKey();
        // getKey has just pumped, as keyDown does.
        noteReleases();
        const int key = keyOf(character);
        if (key < 0 || !heldOverKeys_[static_cast<std::size_t>(key)]) return character;
    }
}

bool ScreenInput::leftClicked() {
    return media_.mouseHit(1) != 0;
}

bool ScreenInput::joystickButtonDown(int button) {
    if (button < 0 || static_cast<std::size_t>(button) >= heldOverButtons_.size()) return false;
    const bool down = media_.joyDown(button, 0) != 0;
    auto& heldOver = heldOverButtons_[static_cast<std::size_t>(button)];
    if (!down) heldOver = false;
    return down && !heldOver;
}
