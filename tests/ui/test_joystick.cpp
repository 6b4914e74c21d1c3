/*
 * Checks how a stick position and a button mask become one joystick input, and how polling stores
 * that input in the game's joystick flags. The table test calls joystickInputAt directly. The
 * polling test sets the headless media's scripted stick and buttons, runs pollJoystick, and then
 * reads back the thirteen flags and the media clock.
 */
#include "tests/ui/input_fixtures.h"
#include "ui/joystick.h"
#include "ui/screen_input.h"

#include <gtest/gtest.h>

using input_fixtures::StartedGame;
using J = JoystickInput;

// Each row gives a stick position, a button bit mask and the single input expected. The rows are
// checked one by one, so a wrong window shows up as one failing row.
TEST(JoystickWindows, FirstMatchWithDeadZonesAndButtonOrder) {
    struct Case {
        float x, y;
        unsigned buttons;
        JoystickInput expected;
    };
    // The cases put Right's corners at x 0.7 to 0.9 and y -0.01 to 0.1, so y 0.11 and y -0.02 at x
    // 0.8 fall just outside. A stick inside a window beats any button: bit 0 with the stick at 0.8
    // still gives Right. Bits 3 and 5 together give Button3 because the lowest set bit wins.
    const Case cases[] = {
        // Each window's corners are inside.
        {-0.65f, -0.7f, 0, J::UpLeft},
        {-0.45f, -0.5f, 0, J::UpLeft},
        {0.525f, -0.725f, 0, J::UpRight},
        {0.725f, -0.525f, 0, J::UpRight},
        {0.7f, -0.01f, 0, J::Right},
        {0.9f, 0.1f, 0, J::Right},
        {0.8f, 0.05f, 0, J::Right},
        {0.5f, 0.5f, 0, J::DownRight},
        {0.7f, 0.7f, 0, J::DownRight},
        {-0.65f, 0.45f, 0, J::DownLeft},
        {-0.45f, 0.65f, 0, J::DownLeft},
        {-0.85f, -0.01f, 0, J::Left},
        {-0.65f, 0.1f, 0, J::Left},
        // Centred, between the windows and pushed fully to an edge: nothing.
        {0.0f, 0.0f, 0, J::None},
        {0.95f, 0.0f, 0, J::None},
        {-0.9f, 0.0f, 0, J::None},
        {0.6f, 0.0f, 0, J::None},
        {0.8f, 0.11f, 0, J::None},
        {0.8f, -0.02f, 0, J::None},
        {0.6f, -0.4f, 0, J::None},
        {-0.44f, -0.6f, 0, J::None},
        {0.0f, 1.0f, 0, J::None},
        // Buttons after the stick, lowest first.
        {0.0f, 0.0f, 1u << 0, J::Button0},
        {0.0f, 0.0f, (1u << 3) | (1u << 5), J::Button3},
        {0.0f, 0.0f, 1u << 6, J::Button6},
        {0.8f, 0.0f, 1u << 0, J::Right},
        {0.95f, 0.0f, 1u << 4, J::Button4},
    };
    for (const Case& c : cases) {
        // The trace prints the position and mask, so a failure names its row.
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " buttons " << c.buttons);
        EXPECT_EQ(joystickInputAt(c.x, c.y, c.buttons), c.expected);
    }
}

TEST(JoystickPolling, MatchLatchesOneFlagAndWaitsNoMatchClearsAtOnce) {
    StartedGame started;
    Game& game = *started.game;
    media::Media& m = *started.media;
    const TJoystick& j = game.joystick;
    // The vector order is joyLeft, joyRight, the four diagonals, then button0 to button6. So index
    // 1 is Right, index 5 is DownLeft and index 8 is button2.
    auto flags = [&j] {
        return std::vector<int>{j.joyLeft,      j.joyRight,    j.joyUpLeft, j.joyUpRight,
                                j.joyDownRight, j.joyDownLeft, j.button0,   j.button1,
                                j.button2,      j.button3,     j.button4,   j.button5,
                                j.button6};
    };
    using V = std::vector<int>;

    ScreenInput input(m);
    m.scriptJoystick(0.8f, 0.05f);
    auto start = m.millisecs();
    pollJoystick(game, input);
    EXPECT_EQ(flags(), (V{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A matched input costs exactly 200 ms of media time, counted from the clock just before the
    // poll.
    EXPECT_EQ(m.millisecs() - start, 200u);

    m.scriptJoystick(-0.55f, 0.55f);
    m.scriptJoyButton(2, true);
    // The stick and button 2 are both active here, yet only joyDownLeft is set and joyRight is
    // cleared. Polling holds one flag at a time, and the stick comes first.
    pollJoystick(game, input);
    EXPECT_EQ(flags(), (V{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));

    m.scriptJoystick(0.0f, 0.0f);
    // With the stick centred, the held button 2 becomes the only flag.
    pollJoystick(game, input);
    EXPECT_EQ(flags(), (V{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

    m.scriptJoyButton(2, false);
    start = m.millisecs();
    pollJoystick(game, input);
    EXPECT_EQ(flags(), V(13, 0));
    // When nothing matches, every flag clears and the clock does not move, so an idle poll adds no
    // wait.
    EXPECT_EQ(m.millisecs() - start, 0u);
}
