#include "app/monkey_input.h"

#include "app/game.h"
#include "media/media.h"
#include "ui/main_menu.h"

#include <algorithm>
#include <array>

namespace {

// Characters and keys worth pressing: the letter commands, the digits of the
// prompts and the number pad, Return, Escape, Space, Tab, Backspace and the
// arrows.
constexpr std::array<int, 10> specialKeys = {8, 9, 13, 27, 32, 37, 38, 39, 40, 127};

// Pumps of asking the game to end before the window is closed instead; well
// inside the run's allowance for winding down, so a screen that ignores even
// the close still shows as a hang.
constexpr std::uint64_t windowClosePumps = 50'000;

int randomKey(std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 3);
    switch (kind(random)) {
    case 0:
        return std::uniform_int_distribution<int>('0', '9')(random);
    case 1:
        return std::uniform_int_distribution<int>('A', 'Z')(random);
    case 2:
        return specialKeys[std::uniform_int_distribution<std::size_t>(0, specialKeys.size() -
                                                                             1)(random)];
    default:
        return std::uniform_int_distribution<int>(1, 255)(random);
    }
}

} // namespace

int MonkeyInput::pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void MonkeyInput::operator()(media::Media& media) {
    if (game_ == nullptr) return;
    ++coverage_.pumps;
    note();
    if (finishing_) {
        windDown(media);
        return;
    }
    act(media);
}

void MonkeyInput::note() {
    const Game& game = *game_;
    coverage_.highestTurn = std::max(coverage_.highestTurn, game.gameSetup.currentTurn);
    if (game.promptButtons == PromptButtons::march) ++coverage_.marchPrompts;
    if (game.promptButtons == PromptButtons::garrison) ++coverage_.garrisonPrompts;
    if (game.calculator.drawCalculator == 1) ++coverage_.numberPad;
    if (game.gameSetup.currentPhase == 4) ++coverage_.playerMovement;
}

void MonkeyInput::act(media::Media& media) {
    ++coverage_.actions;
    const int width = std::max(game_->gameSetup.xRes, 1);
    const int height = std::max(game_->gameSetup.yRes, 1);
    const int roll = pick(0, 99);
    if (roll < 25) {
        media.scriptType(randomKey(random_));
    } else if (roll < 45) {
        const int key = randomKey(random_);
        media.scriptKeyDown(key);
        heldKeys_.push_back(key);
    } else if (roll < 55) {
        for (int key : heldKeys_)
            media.scriptKeyUp(key);
        heldKeys_.clear();
    } else if (roll < 85) {
        // Anywhere; or the prompts' buttons and the number pad at the top
        // left; or the HUD strip with its pad and lettered buttons.
        const int where = pick(0, 2);
        const int x = where == 1 ? pick(0, 260) : pick(0, width - 1);
        const int y = where == 1   ? pick(0, 300)
                      : where == 2 ? pick(std::max(height - 160, 0), height - 1)
                                   : pick(0, height - 1);
        media.scriptMouseMove(x, y);
        if (pick(0, 2) > 0) {
            const int button = pick(0, 3) == 0 ? 2 : 1;
            media.scriptMouseButton(button, true);
            media.scriptMouseButton(button, false);
        }
    } else if (roll < 93) {
        const float positions[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
        media.scriptJoystick(positions[pick(0, 4)], positions[pick(0, 4)]);
    } else {
        media.scriptJoyButton(pick(0, 6), pick(0, 1) == 1);
    }
}

void MonkeyInput::windDown(media::Media& media) {
    for (int key : heldKeys_)
        media.scriptKeyUp(key);
    heldKeys_.clear();
    media.scriptJoystick(0.0f, 0.0f);
    for (int button = 0; button < 7; ++button)
        media.scriptJoyButton(button, false);
    game_->gameSetup.quit = 1;
    // A screen no answer here ends (the define-keys screen wants letters, a
    // menu may keep a row highlighted that Enter opens again) is left as a
    // player would at last leave it: by closing the window.
    if (coverage_.pumps - finishedAt_ > windowClosePumps) {
        media.scriptWindowClose();
        return;
    }
    switch (coverage_.pumps % 3) {
    case 0:
        media.scriptType(media::key::escape);
        break;
    case 1:
        media.scriptType(media::key::enter);
        break;
    default:
        media.scriptMouseMove(game_->screenCentreX,
                              mainMenuRow(MainMenuItem::Quit, game_->screenCentreY) + 10);
        media.scriptMouseButton(1, true);
        media.scriptMouseButton(1, false);
        break;
    }
}
