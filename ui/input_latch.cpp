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

void setDirectionFrames(GameScreen& game, int upLeft, int left, int downLeft, int select,
                        int upRight, int right, int downRight) {
    mouseSelector& c = game.mouseControls;
    c.upLeftFrame = upLeft;
    c.leftFrame = left;
    c.downLeftFrame = downLeft;
    c.selectFrame = select;
    c.upRightFrame = upRight;
    c.rightFrame = right;
    c.downRightFrame = downRight;
    showPressed(game);
}

void setButtonFrames(GameScreen& game, int h, int stack, int o, int n, int t, int g) {
    mouseSelector& c = game.mouseControls;
    c.hFrame = h;
    c.stackFrame = stack;
    c.oFrame = o;
    c.nFrame = n;
    c.tFrame = t;
    c.gFrame = g;
    showPressed(game);
}

void setJoystickState(GameScreen& game, int left, int upLeft, int upRight, int right, int downRight,
                      int downLeft, int b0, int b1, int b2, int b3, int b4, int b5, int b6,
                      int wait) {
    TJoystick& j = game.joystick;
    j.joyLeft = left;
    j.joyUpLeft = upLeft;
    j.joyUpRight = upRight;
    j.joyRight = right;
    j.joyDownRight = downRight;
    j.joyDownLeft = downLeft;
    j.button0 = b0;
    j.button1 = b1;
    j.button2 = b2;
    j.button3 = b3;
    j.button4 = b4;
    j.button5 = b5;
    j.button6 = b6;
    if (wait == 1) game.media.delay(joystickDebounceMs);
}

void latchPointerCommand(GameScreen& game, PointerCommand command) {
    using P = PointerCommand;
    const auto on = [command](P wanted) { return command == wanted ? 1 : 0; };
    switch (command) {
    case P::None:
        return;
    case P::UpLeft:
    case P::Left:
    case P::DownLeft:
    case P::Select:
    case P::UpRight:
    case P::Right:
    case P::DownRight:
        setDirectionFrames(game, on(P::UpLeft), on(P::Left), on(P::DownLeft), on(P::Select),
                           on(P::UpRight), on(P::Right), on(P::DownRight));
        return;
    case P::H:
    case P::Stack:
    case P::O:
    case P::N:
    case P::T:
    case P::G:
        setButtonFrames(game, on(P::H), on(P::Stack), on(P::O), on(P::N), on(P::T), on(P::G));
        return;
    }
}
