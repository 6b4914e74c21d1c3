/*
 * Shows one introduction page by raising its flag in the game setup and drawing frames until the
 * player answers, then lowers the flag again.
 */
#include "app/introduction.h"

#include "app/game.h"
#include "ui/frame_renderer.h"
#include "ui/screen_input.h"

namespace {

// Typed characters from tab (9) up end the page; backspace and the like do not.
constexpr int firstClosingCharacter = 9;

} // namespace

void showIntroduction(Game& game, std::string_view part) {
    TGameSetup& setup = game.gameSetup;
    int* page = part == "part1"   ? &setup.introductionPrt1
                : part == "part2" ? &setup.introductionPrt2
                                  : nullptr;
    if (page == nullptr) return;
    media::Media& m = game.media;
    *page = 1;
    ScreenInput input(m);
    int lastKey = 0;
    // Ends on a closing key, on a click or on button 0 (which force lastKey to 9), or when the
    // window closes; the flag is lowered in every case.
    while (lastKey < firstClosingCharacter && !m.closeRequested()) {
        lastKey = input.nextCharacter();
        drawFrame(game, {});
        if (input.leftClicked() || input.joystickButtonDown(0)) lastKey = firstClosingCharacter;
    }
    *page = 0;
}
