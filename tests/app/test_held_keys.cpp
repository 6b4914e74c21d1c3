// A key or joystick button held down from one screen into the next answers
// only the screen it was pressed on: the next one waits for a fresh press.
#include "app/game.h"
#include "app/introduction.h"
#include "app/player_turn.h"
#include "app/prompts.h"
#include "app/startup.h"
#include "rules/piece_lookups.h"
#include "tests/support/headless_game.h"
#include "ui/calculator.h"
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
// screen. A key hold presses `key`, whose code is also the character it
// types.
media::InputScript holdScript(Hold hold, int key,
                              std::shared_ptr<const std::optional<std::uint32_t>> start) {
    struct State {
        bool down = false;
        bool released = false;
        std::uint32_t nextReport = pressAt;
        int freshStage = 0;
    };
    auto state = std::make_shared<State>();
    const auto press = [hold, key](media::Media& m, bool down) {
        if (hold.device == Hold::Device::JoystickButton) {
            m.scriptJoyButton(0, down);
        } else if (down) {
            m.scriptKeyDown(key);
            m.scriptType(key);
        } else {
            m.scriptKeyUp(key);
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

// The first screen and the one that follows it, both answered by `key` (and
// by joystick button 0 where `joystick` says so).
struct ScreenPair {
    const char* name;
    std::function<void(Game&)> first, next;
    int key = media::key::enter;
    bool joystick = true;
};

// The prompts ask about the first unit and fortress of the scenario.
void askAboutFirstPieces(Game& game) {
    game.currentUnit = 0;
    game.currentFortress = 0;
    game.selector.x = game.galanors[0].x;
    game.selector.y = game.galanors[0].y;
}

} // namespace

TEST(HeldKeys, APressHeldIntoTheNextScreenDoesNotAnswerIt) {
    const ScreenPair pairs[] = {
        {"splash, then status screen", showSplash, [](Game& g) { showStatusScreen(g); }},
        {"one story panel, then the next", [](Game& g) { showIntroduction(g, "part1"); },
         [](Game& g) { showIntroduction(g, "part2"); }},
        // Recruiting asks for warriors, then at once for riders.
        {"number entry, then the next", [](Game& g) { enterNumber(g, 0); },
         [](Game& g) { enterNumber(g, 0); }, media::key::enter, false},
        {"march prompt, then garrison prompt",
         [](Game& g) {
             askAboutFirstPieces(g);
             askMarchMode(g, false);
         },
         [](Game& g) { askGarrisonAction(g); }, '1', false},
    };
    const Hold holds[] = {
        {Hold::Device::Key, 100, 0},   // a tenth of a second, no repeat
        {Hold::Device::Key, 100, 20},  // a fast-repeating keyboard
        {Hold::Device::Key, 1500, 30}, // held long
        {Hold::Device::JoystickButton, 1000, 0},
    };
    for (const ScreenPair& pair : pairs) {
        for (const Hold& hold : holds) {
            if (hold.device == Hold::Device::JoystickButton && !pair.joystick) continue;
            SCOPED_TRACE(testing::Message()
                         << pair.name << ", held " << hold.holdMs << " ms, repeat " << hold.repeatMs
                         << (hold.device == Hold::Device::Key ? " (key " : " (button ")
                         << (hold.device == Hold::Device::Key ? pair.key : 0) << ")");
            TempDir dir;
            dir.copyShippedData();
            auto start = std::make_shared<std::optional<std::uint32_t>>();
            auto media = headlessMedia(dir.path(),
                                       {media::Raster::Discard, holdScript(hold, pair.key, start)});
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

// Return (cycle the stack) or joystick button 0 (select) held from the last
// story panel into the player's turn does nothing there until pressed again;
// either command describes the enemy under the cursor.
TEST(HeldKeys, APressHeldFromAStoryPanelWaitsForAFreshPressOnThePlayersTurn) {
    const Hold holds[] = {
        {Hold::Device::Key, 1500, 30},
        {Hold::Device::JoystickButton, 1500, 0},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.device == Hold::Device::Key ? "Return" : "button 0");
        TempDir dir;
        dir.copyShippedData();
        auto start = std::make_shared<std::optional<std::uint32_t>>();
        Game* played = nullptr;
        std::string panelBeforeFreshPress;
        auto holding = holdScript(hold, media::key::enter, start);
        auto script = [&](media::Media& m) {
            holding(m);
            if (!start->has_value() || played == nullptr) return;
            const std::uint32_t now = m.millisecs() - **start;
            if (now < freshPressAt) panelBeforeFreshPress = played->gameText.txt1;
            if (now >= freshPressAt + 500) played->gameSetup.quit = 1;
        };
        auto media = headlessMedia(dir.path(), {media::Raster::Discard, script});
        Game game(*media);
        startUp(game);
        TShadowRizu& enemy = game.shadowRizus.front();
        enemy.x = game.selector.x;
        enemy.y = game.selector.y;
        enemy.alive = enemy.visible = 1;
        game.mapTiles.findAt(enemy.x, enemy.y)->canBeSeen = 1;
        ASSERT_EQ(galanorsAt(game, enemy.x, enemy.y, 0), 0);
        game.gameText.txt1 = "untouched";
        played = &game;
        *start = media->millisecs();
        showIntroduction(game, "part1");
        EXPECT_LT(media->millisecs() - **start, pressAt + 100) << "the press ends the panel";
        EXPECT_EQ(playerTurn(game), GameExit::Quit);
        EXPECT_EQ(panelBeforeFreshPress, "untouched") << "the held press acted on the turn";
        EXPECT_EQ(game.gameText.txt1, "Legion of the " + enemy.tribe) << "a fresh press did not";
    }
}
