#include "app/prompts.h"

#include "app/game.h"
#include "media/text.h"
#include "ui/calculator.h"
#include "ui/frame_renderer.h"
#include "ui/screen_input.h"
#include "ui/unit_panel.h"
#include "world/visibility.h"

#include <string>

namespace {

constexpr const char* marchPrompt = "1:Normal 0:Forced 2:Cancel";
constexpr const char* garrisonPrompt = "0:Return  1:Recruit  2:Station";

// Where the pointer rests while the march prompt waits, over its buttons.
constexpr int marchPointerX = 40;
constexpr int marchPointerY = 56;
// Where the pointer goes when the garrison prompt replaces the hand pointer.
constexpr int garrisonPointerX = 50;
constexpr int garrisonPointerY = 50;
// The hand pointer shows from x 10 to this x over each prompt's buttons.
constexpr int marchHandRight = 195;
constexpr int garrisonHandRight = 203;
constexpr int handLeft = 10;

bool isAnswer(int character) {
    return character == '0' || character == '1' || character == '2' || character == answerEscape;
}

// The answer of a left click on one of the prompt's buttons, else 0.
int clickedAnswer(Game& game, PromptButtons prompt) {
    const int px = game.media.mouseX();
    const int py = game.media.mouseY();
    if (py < promptButtonTop || py > promptButtonBottom) return 0;
    for (const PromptButton& button : promptButtonsOf(prompt)) {
        if (px >= button.left && px <= button.right) return button.label[0];
    }
    return 0;
}

// Presents frames until the player types or clicks an answer. The buttons
// of `prompt` show meanwhile, with the hand pointer over them. Closing the
// window answers Escape.
int waitForAnswer(Game& game, PromptButtons prompt, int handRight) {
    media::Media& m = game.media;
    game.promptButtons = prompt;
    // The key that asked the question may still be down, and its repeats
    // answer nothing.
    ScreenInput input(m, TypeAhead::Keep);
    int answer = 0;
    while (!isAnswer(answer)) {
        if (m.closeRequested()) {
            answer = answerEscape;
            break;
        }
        answer = input.nextCharacter();
        const int px = m.mouseX();
        const int py = m.mouseY();
        showHandPointer(game, px >= handLeft && px <= handRight && py >= promptButtonTop &&
                                  py <= promptButtonBottom);
        if (input.leftClicked()) {
            const int clicked = clickedAnswer(game, prompt);
            if (clicked != 0) answer = clicked;
        }
        drawFrame(game, {});
    }
    game.promptButtons = PromptButtons::none;
    showHandPointer(game, 0);
    return answer;
}

// Asks for an amount of `available` troops with `label` ("Recruit warriors")
// and returns it, or 0 when it lies outside 1 .. available.
int askAmount(Game& game, const std::string& label, int available) {
    showGarrison(game, label + " (" + media::intToText(available) + "): ");
    drawFrame(game, {});
    const int amount = enterNumber(game, 1);
    return amount >= 1 && amount <= available ? amount : 0;
}

} // namespace

int askMarchMode(Game& game, bool fromPointer) {
    TSelector& cursor = game.selector;
    if (fromPointer) game.media.movePointer(marchPointerX, marchPointerY);
    showUnitPanel(game, cursor.x, cursor.y, {.currentUnit = true});
    game.gameText.txt5 = marchPrompt;
    drawFrame(game, {});
    const int answer = waitForAnswer(game, PromptButtons::march, marchHandRight);
    if (fromPointer) {
        game.media.movePointer(cursor.x + cursor.xOffset, cursor.y + cursor.yOffset);
    }
    return answer;
}

int askGarrisonAction(Game& game) {
    if (game.mouseControls.showMouseHand == 1) {
        game.media.movePointer(garrisonPointerX, garrisonPointerY);
        showHandPointer(game, 0);
    }
    showGarrison(game, garrisonPrompt);
    return waitForAnswer(game, PromptButtons::garrison, garrisonHandRight);
}

void recruitFromFortress(Game& game) {
    TFortress& fortress = game.fortresses[static_cast<std::size_t>(game.currentFortress)];
    TGalanor& unit = game.galanors[static_cast<std::size_t>(game.currentUnit)];
    if (fortress.warriors > 0) {
        const int n = askAmount(game, "Recruit warriors", fortress.warriors);
        unit.warriors += n;
        fortress.warriors -= n;
        refreshVisibility(game);
    }
    if (fortress.riders > 0) {
        const int n = askAmount(game, "Recruit Riders", fortress.riders);
        unit.riders += n;
        fortress.riders -= n;
        refreshVisibility(game);
    }
}

void stationInFortress(Game& game) {
    TFortress& fortress = game.fortresses[static_cast<std::size_t>(game.currentFortress)];
    TGalanor& unit = game.galanors[static_cast<std::size_t>(game.currentUnit)];
    if (unit.warriors > 0) {
        const int n = askAmount(game, "Station warriors", unit.warriors);
        fortress.warriors += n;
        unit.warriors -= n;
        refreshVisibility(game);
    }
    if (unit.riders > 0) {
        const int n = askAmount(game, "Station Riders", unit.riders);
        fortress.riders += n;
        unit.riders -= n;
        refreshVisibility(game);
    }
}
