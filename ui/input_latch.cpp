/*
 * Turns one reading of a device into the per-control flags that the command loop reads.
 * latchJoystick rewrites every joystick flag so that only the input just read is 1, and it pauses
 * after any real input. latchPointerCommand rewrites only the group that its command belongs to,
 * either the direction pad or the lettered buttons. It then draws one frame and waits so the
 * pressed cell is seen before the command runs.
 */
#include "ui/input_latch.h"

#include "ui/frame_renderer.h"
#include "ui/game_screen.h"

namespace {

// How long a pressed control stays on screen, and the joystick's debounce.
constexpr int pressedControlMs = 100;
constexpr int joystickDebounceMs = 200;

// Shows the pressed cell before the command acts on it.
void showPressed(GameScreen& game) {
    drawFrame(game, {});
    game.media.delay(pressedControlMs);
}

} // namespace

void latchJoystick(GameScreen& game, JoystickInput input) {
    using J = JoystickInput;
    // Every flag is rewritten, so a None reading clears them all and returns without waiting.
    const auto on = [input](J wanted) { return input == wanted ? 1 : 0; };
    TJoystick& j = game.joystick;
    j.joyLeft = on(J::Left);
    j.joyUpLeft = on(J::UpLeft);
    j.joyUpRight = on(J::UpRight);
    j.joyRight = on(J::Right);
    j.joyDownRight = on(J::DownRight);
    j.joyDownLeft = on(J::DownLeft);
    j.button0 = on(J::Button0);
    j.button1 = on(J::Button1);
    j.button2 = on(J::Button2);
    j.button3 = on(J::Button3);
    j.button4 = on(J::Button4);
    j.button5 = on(J::Button5);
    j.button6 = on(J::Button6);
    // The debounce delay blocks the caller for the full 200 ms.
    if (input != J::None) game.media.delay(joystickDebounceMs);
}

void latchPointerCommand(GameScreen& game, PointerCommand command) {
    using P = PointerCommand;
    const auto on = [command](P wanted) { return command == wanted ? 1 : 0; };
    mouseSelector& c = game.mouseControls;
    switch (command) {
    case P::None:
        // None returns before showPressed, so no frame is drawn and no time is spent.
        return;
    case P::UpLeft:
    case P::Left:
    case P::DownLeft:
    case P::Select:
    case P::UpRight:
    case P::Right:
    case P::DownRight:
        // Pressing a pad area leaves the lettered buttons' frames untouched, and pressing a button
        // leaves the pad's frames untouched.
        c.upLeftFrame = on(P::UpLeft);
        c.leftFrame = on(P::Left);
        c.downLeftFrame = on(P::DownLeft);
        c.selectFrame = on(P::Select);
        c.upRightFrame = on(P::UpRight);
        c.rightFrame = on(P::Right);
        c.downRightFrame = on(P::DownRight);
        break;
    case P::H:
    case P::Stack:
    case P::O:
    case P::N:
    case P::T:
    case P::G:
        c.hFrame = on(P::H);
        c.stackFrame = on(P::Stack);
        c.oFrame = on(P::O);
        c.nFrame = on(P::N);
        c.tFrame = on(P::T);
        c.gFrame = on(P::G);
        break;
    }
    showPressed(game);
}
