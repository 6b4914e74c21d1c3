// The polled input tables: keys, typed characters, mouse and joystick.
// Fed by SDL events on the window back end and by the input script when
// headless; the game only ever reads them.
#pragma once

#include <array>
#include <cstddef>

namespace media {

class InputState {
  public:
    static constexpr int keyCount = 256;
    static constexpr std::size_t characterQueueSize = 256;
    static constexpr int mouseButtonCount = 3;    // 1 left, 2 right, 3 middle
    static constexpr int joystickButtonCount = 7; // 0 .. 6

    // The system reports the key down (first press or a repeat).
    void keyPressed(int code);
    void keyReleased(int code);
    // Queues a typed character; when the queue is full new ones are dropped.
    void typed(int character);
    void mouseMoved(int x, int y);
    void mouseButton(int button, bool down);
    void mouseWheel(int steps);
    void joystickAxes(float x, float y);
    void joystickButton(int button, bool down);

    // 1 from a press until its release or a flush; a key held through a
    // flush reads 1 again only when the system repeats its press. A press
    // released before anyone asked (a quick tap between two frames) still
    // reads 1 once.
    int keyDown(int code);
    // 1 from a press until its release, whatever was flushed meanwhile: the
    // key is physically down.
    int keyHeld(int code) const;
    int nextCharacter(); // oldest typed character, 0 when none
    void flushKeys();

    int mouseHit(int button); // presses since the previous query of that button
    int mouseDown(int button) const;
    void flushMouse();
    int mouseX() const { return mouseX_; }
    int mouseY() const { return mouseY_; }
    int mouseZ() const { return wheel_; }

    float joyX() const { return joyX_; }
    float joyY() const { return joyY_; }
    int joyDown(int button) const;

  private:
    std::array<bool, keyCount> keysDown_{};
    std::array<bool, keyCount> pressedUnread_{};
    std::array<bool, keyCount> keysHeld_{};
    std::array<int, characterQueueSize> characters_{};
    std::size_t firstCharacter_ = 0;
    std::size_t characterCount_ = 0;

    std::array<bool, mouseButtonCount + 1> buttonsDown_{}; // indexed by button number
    std::array<int, mouseButtonCount + 1> buttonHits_{};
    int mouseX_ = 0;
    int mouseY_ = 0;
    int wheel_ = 0;

    float joyX_ = 0.0f;
    float joyY_ = 0.0f;
    std::array<bool, joystickButtonCount> joyButtonsDown_{};
};

} // namespace media
