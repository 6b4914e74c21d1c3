/*
 * Collects keyboard, mouse and joystick events as they arrive and answers polling queries about
 * them. Event methods only set state; keyDown, nextCharacter and mouseHit consume what they
 * report, while keyHeld, mouseDown and joyDown only read. Out-of-range key and button numbers are
 * ignored by events and read as 0.
 */
#include "media/input_state.h"

#include <algorithm>
#include <utility>

namespace media {

namespace {

bool validKey(int code) {
    return code >= 0 && code < InputState::keyCount;
}
bool validMouseButton(int button) {
    return button >= 1 && button <= InputState::mouseButtonCount;
}
bool validJoystickButton(int button) {
    return button >= 0 && button < InputState::joystickButtonCount;
}
float clampAxis(float value) {
    return std::clamp(value, -1.0f, 1.0f);
}

} // namespace

void InputState::keyPressed(int code) {
    if (!validKey(code)) return;
    keysDown_[code] = true;
    // keysDown_ and keysHeld_ follow the key, while pressedUnread_ remembers the press until
    // keyDown reads it.
    pressedUnread_[code] = true;
    keysHeld_[code] = true;
}

void InputState::keyReleased(int code) {
    if (!validKey(code)) return;
    keysDown_[code] = false;
    keysHeld_[code] = false;
}

void InputState::typed(int character) {
    // 0 means "no character" to the reader, so it cannot be queued.
    if (character <= 0 || characterCount_ == characters_.size()) return;
    // The queue is a ring: a full one drops new characters, and the slot after the last is found
    // modulo its size.
    characters_[(firstCharacter_ + characterCount_) % characters_.size()] = character;
    ++characterCount_;
}

void InputState::mouseMoved(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
}

void InputState::mouseButton(int button, bool down) {
    if (!validMouseButton(button)) return;
    // Each press adds one hit, so two clicks between polls make mouseHit return 2.
    if (down) ++buttonHits_[button];
    buttonsDown_[button] = down;
}

void InputState::mouseWheel(int steps) {
    wheel_ += steps;
}

void InputState::joystickAxes(float x, float y) {
    joyX_ = clampAxis(x);
    joyY_ = clampAxis(y);
}

void InputState::joystickButton(int button, bool down) {
    if (validJoystickButton(button)) joyButtonsDown_[button] = down;
}

int InputState::keyDown(int code) {
    if (!validKey(code)) return 0;
    // A press released before this poll still reads as 1 once, since the unread flag survives the
    // release.
    const bool tapped = std::exchange(pressedUnread_[code], false);
    return keysDown_[code] || tapped ? 1 : 0;
}

int InputState::keyHeld(int code) const {
    return validKey(code) && keysHeld_[code] ? 1 : 0;
}

int InputState::nextCharacter() {
    if (characterCount_ == 0) return 0;
    const int character = characters_[firstCharacter_];
    firstCharacter_ = (firstCharacter_ + 1) % characters_.size();
    --characterCount_;
    return character;
}

void InputState::flushKeys() {
    // keysHeld_ is left alone, so keyHeld still reports keys that are physically down, while
    // keyDown reports them only after a new press.
    keysDown_.fill(false);
    pressedUnread_.fill(false);
    firstCharacter_ = 0;
    characterCount_ = 0;
}

int InputState::mouseHit(int button) {
    if (!validMouseButton(button)) return 0;
    return std::exchange(buttonHits_[button], 0);
}

int InputState::mouseDown(int button) const {
    return validMouseButton(button) && buttonsDown_[button] ? 1 : 0;
}

void InputState::flushMouse() {
    buttonsDown_.fill(false);
    buttonHits_.fill(0);
    wheel_ = 0;
}

int InputState::joyDown(int button) const {
    return validJoystickButton(button) && joyButtonsDown_[button] ? 1 : 0;
}

} // namespace media
