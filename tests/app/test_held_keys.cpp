// A key or joystick button held down from one screen into the next answers
// only the screen it was pressed on: the next one waits for a fresh press.
#include "app/game.h"
#include "app/introduction.h"
#include "app/startup.h"
#include "tests/support/headless_game.h"
#include "ui/status_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

// Times from the start of the first screen.
constexpr std::uint32_t pressAt = 500;
constexpr std::uint32_t freshPressAt = 3000;
constexpr std::uint32_t freshPressMs = 50;
constexpr std::uint32_t giveUpAt = 10000;

// One press held from `pressAt` for `holdMs`, reported again every
// `repeatMs` as a keyboard's repeat does (0: never), then a fresh press at
// `freshPressAt`. A key press also types its character.
struct Hold {
    enum class Device { Key, JoystickButton } device;
    std::uint32_t holdMs;
    std::uint32_t repeatMs;
};

// The script, quiet until `start` holds the clock's reading at the first
// screen.
media::InputScript holdScript(Hold hold,
                              std::shared_ptr<const std::optional<std::uint32_t>> start) {
    struct State {
        bool down = false;
        bool released = false;
        std::uint32_t nextReport = pressAt;
        int freshStage = 0;
    };
    auto state = std::make_shared<State>();
    const auto press = [hold](media::Media& m, bool down) {
        if (hold.device == Hold::Device::JoystickButton) {
            m.scriptJoyButton(0, down);
        } else if (down) {
            m.scriptKeyDown(media::key::enter);
            m.scriptType(media::key::enter);
        } else {
            m.scriptKeyUp(media::key::enter);
        }
    };
    return [=](media::Media& m) {
        State& s = *state;
        if (!start->has_value()) return;
        const std::uint32_t now = m.millisecs() - **start;
        // A screen that would wait for ever is answered, so the test fails
        // rather than hangs.
        if (now > giveUpAt) {
            m.scriptType(media::key::escape);
            return;
        }
        if (!s.released && now >= pressAt && now < pressAt + hold.holdMs) {
            if (now >= s.nextReport) {
                press(m, true);
                s.down = true;
                s.nextReport = hold.repeatMs == 0 ? UINT32_MAX : now + hold.repeatMs;
            }
        } else if (s.down) {
            press(m, false);
            s.down = false;
            s.released = true;
        }
        const bool freshDown = s.freshStage == 0 && now >= freshPressAt;
        const bool freshUp = s.freshStage == 1 && now >= freshPressAt + freshPressMs;
        if (freshDown || freshUp) {
            press(m, freshDown);
            ++s.freshStage;
        }
    };
}

// The first screen and the one that follows it.
struct ScreenPair {
    const char* name;
    std::function<void(Game&)> first, next;
};

} // namespace

TEST(HeldKeys, APressHeldIntoTheNextScreenDoesNotAnswerIt) {
    const ScreenPair pairs[] = {
        {"splash, then status screen", showSplash, [](Game& g) { showStatusScreen(g); }},
        {"one story panel, then the next", [](Game& g) { showIntroduction(g, "part1"); },
         [](Game& g) { showIntroduction(g, "part2"); }},
    };
    const Hold holds[] = {
        {Hold::Device::Key, 100, 0},   // a tenth of a second, no repeat
        {Hold::Device::Key, 100, 20},  // a fast-repeating keyboard
        {Hold::Device::Key, 1500, 30}, // held long
        {Hold::Device::JoystickButton, 1000, 0},
    };
    for (const ScreenPair& pair : pairs) {
        for (const Hold& hold : holds) {
            SCOPED_TRACE(testing::Message()
                         << pair.name << ", held " << hold.holdMs << " ms, repeat " << hold.repeatMs
                         << (hold.device == Hold::Device::Key ? " (Return)" : " (button 0)"));
            TempDir dir;
            dir.copyShippedData();
            auto start = std::make_shared<std::optional<std::uint32_t>>();
            auto media =
                headlessMedia(dir.path(), {media::Raster::Discard, holdScript(hold, start)});
            Game game(*media);
            startUp(game);
            *start = media->millisecs();
            pair.first(game);
            const auto elapsed = [&] { return media->millisecs() - **start; };
            EXPECT_LT(elapsed(), pressAt + 100) << "the press answers the first screen";
            pair.next(game);
            EXPECT_GE(elapsed(), freshPressAt) << "the held press answered the next";
            EXPECT_LT(elapsed(), freshPressAt + 100) << "a fresh press answers it";
        }
    }
}
