/*
 * Runs the screen on which the player rebinds the seven map keys one after another. defineKeys
 * walks the bindings table top to bottom, redrawing with the highlight bar on the current row
 * until bindingKeyFor accepts a typed letter, then stores it in the key handler through the
 * table's member pointer. drawDefineKeys paints the background, the texts and the current letter
 * of each binding, so an accepted key shows on the next redraw.
 */
#include "ui/define_keys.h"

#include "ui/frame_renderer.h"
#include "ui/front_end_text.h"
#include "ui/game_screen.h"
#include "ui/screen_input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The letters of the fixed map commands: binding one of them would make that
// command unreachable.
constexpr std::array<char, 5> commandLetters = {'g', 'h', 'n', 'o', 't'};

constexpr float highlightOpacity = 0.4f;
constexpr int doneWaitMs = 1000;
// Spacing of the label rows and also the step of the highlight bar in defineKeys, so both stay
// aligned.
constexpr int rowSpacing = 60;

struct Binding {
    const char* label;
    int TKeyHandler::*key;
};

// The order the screen asks for them, top to bottom.
constexpr std::array<Binding, 7> bindings = {{
    {"Left", &TKeyHandler::keyLeft},
    {"Up Left", &TKeyHandler::keyUpLeft},
    {"Up Right", &TKeyHandler::keyUpRight},
    {"Right", &TKeyHandler::keyRight},
    {"Down Right", &TKeyHandler::keyDownRight},
    {"Down Left", &TKeyHandler::keyDownLeft},
    {"Select", &TKeyHandler::keySelect},
}};

// A line centred at 3.25 pixels per character, cut toward zero.
int centredLeft(int cx, const std::string& text) {
    // Integer arithmetic in hundredths: with cx 512 and an 80-character line, (51200 - 26000) /
    // 100 gives 252.
    return (cx * 100 - static_cast<int>(text.size()) * 325) / 100;
}

} // namespace

// 0 means refused, and defineKeys keeps asking while it gets 0.
int bindingKeyFor(int character, std::span<const int> taken) {
    if (character < 'a' || character > 'z') return 0;
    if (std::find(commandLetters.begin(), commandLetters.end(), character) !=
        commandLetters.end()) {
        return 0;
    }
    // Upper-cases by offset: 'q' gives 113 - 97 + 65 = 81, which is 'Q'.
    const int code = character - 'a' + 'A';
    // taken holds upper-case codes, so a letter already bound to an earlier row is refused.
    if (std::find(taken.begin(), taken.end(), code) != taken.end()) return 0;
    return code;
}

void drawDefineKeys(GameScreen& game, int hx, int hy) {
    media::Media& m = game.media;
    const TGameSetup& setup = game.gameSetup;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    m.cls();
    game.mainMenu.drawBackground(m, cx, cy, setup.xRes);
    // Any resolution other than 1024 wide or 768 high uses the 30-pixel corner.
    const float px = setup.xRes == 1024 ? 150.0f : 30.0f;
    const float py = setup.yRes == 768 ? 110.0f : 30.0f;
    m.drawImage(game.gameText.infoScreen, px, py, 0);

    selectFont(game, game.fonts.body);
    const std::string rule =
        "Define keys for movement and selecting a unit.  Keys must be in the range a - z.";
    const std::string note = "Note: The game can be completely controlled via the mouse or "
                             "keyboard (a joystick can also be used).";
    writeHeading(game, "Define Keys", cx - 100, cy - 250);
    // Black on the parchment: white would fade into it, and under the
    // highlight bar most of all.
    const auto write = [&m](const std::string& text, int x, int y) {
        m.drawText(text, static_cast<float>(x), static_cast<float>(y));
    };
    m.setColour(0, 0, 0);
    write(rule, centredLeft(cx, rule), cy - 205);
    write(note, centredLeft(cx, note), cy - 185);
    int y = cy - 150;
    for (const Binding& binding : bindings) {
        write(binding.label, cx - 200, y);
        // Each binding is shown as its single key code character.
        write(std::string(1, static_cast<char>(game.keyHandler.*binding.key)), cx + 100, y);
        y += rowSpacing;
    }
    m.setColour(255, 255, 255);
    // Passing 0 for either coordinate draws the screen without the bar.
    if (hx > 0 && hy > 0) {
        m.setAlpha(highlightOpacity);
        game.keyHandler.drawHighlight(m, hx, hy);
        m.setAlpha(1.0f);
    }
    m.flip(-1);
}

void defineKeys(GameScreen& game) {
    media::Media& m = game.media;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    ScreenInput input(m);
    std::vector<int> defined;
    for (const Binding& binding : bindings) {
        // Drops keys typed before this row is asked for.
        m.flushKeys();
        // The bar sits 3 pixels above its label: the third binding (two defined) gives cy - 153 +
        // 120 = cy - 33, against the label at cy - 30.
        const int barY = cy - 153 + rowSpacing * static_cast<int>(defined.size());
        int code = 0;
        while (code == 0) {
            drawDefineKeys(game, cx + 88, barY);
            // A close request leaves the bindings already stored in place and the rest unchanged.
            if (m.closeRequested()) return;
            code = bindingKeyFor(input.nextCharacter(), defined);
        }
        game.keyHandler.*binding.key = code;
        defined.push_back(code);
    }
    // A last redraw without the bar shows the full set of new keys for a second.
    drawDefineKeys(game, 0, 0);
    m.delay(doneWaitMs);
    // Leaves the body font and white as the current text settings for the screen that follows.
    selectFont(game, game.fonts.body);
    m.setColour(255, 255, 255);
}
