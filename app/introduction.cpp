#include "app/introduction.h"

#include "app/game.h"
#include "ui/frame_renderer.h"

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
    int lastKey = 0;
    while (lastKey < firstClosingCharacter && !m.closeRequested()) {
        lastKey = m.getKey();
        drawFrame(game, {});
        if (m.mouseHit(1) != 0 || m.joyDown(0, 0) != 0) lastKey = firstClosingCharacter;
    }
    *page = 0;
}
