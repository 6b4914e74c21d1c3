/*
 * Runs a modal number entry on a twelve-key pad drawn over the game screen. One table of member
 * pointers ties each key's character to its picture and frame in TCalculator and to its grid cell,
 * so drawing, hit testing and press feedback all walk the same table. enterNumber sets
 * drawCalculator so each drawFrame shows the pad at (75, 75), merges keyboard characters with pad
 * clicks, briefly shows a clicked key pressed, and clears the flag once Enter, OK, Escape or a
 * close request ends the loop.
 */
#include "ui/calculator.h"

#include "media/text.h"
#include "ui/frame_renderer.h"
#include "ui/game_screen.h"
#include "ui/screen_input.h"

#include <string>

namespace {

constexpr int backspace = media::key::backspace;
constexpr int enter = media::key::enter;
constexpr int escape = media::key::escape;
// How long a clicked key stays in its pressed frame before every key is released.
constexpr int pressedKeyMs = 100;

// One key of the pad: the character it types, its picture and frame, and its
// place in the 3 x 4 grid (rows 7 8 9 / 4 5 6 / 1 2 3 / 0 Del OK).
struct PadKey {
    int character;
    // Member pointers let one loop reach each key's own Image and frame field in any TCalculator
    // instance.
    media::Image TCalculator::*image;
    int TCalculator::*frame;
    int column, row;
};

// Create loads names[i] into padKeys[i].image, so this order and the names array there must change
// together.
constexpr std::array<PadKey, 12> padKeys{{
    {'7', &TCalculator::sevenButton, &TCalculator::sevenFrame, 0, 0},
    {'8', &TCalculator::eightButton, &TCalculator::eightFrame, 1, 0},
    {'9', &TCalculator::nineButton, &TCalculator::nineFrame, 2, 0},
    {'4', &TCalculator::fourButton, &TCalculator::fourFrame, 0, 1},
    {'5', &TCalculator::fiveButton, &TCalculator::fiveFrame, 1, 1},
    {'6', &TCalculator::sixButton, &TCalculator::sixFrame, 2, 1},
    {'1', &TCalculator::oneButton, &TCalculator::oneFrame, 0, 2},
    {'2', &TCalculator::twoButton, &TCalculator::twoFrame, 1, 2},
    {'3', &TCalculator::threeButton, &TCalculator::threeFrame, 2, 2},
    {'0', &TCalculator::zeroButton, &TCalculator::zeroFrame, 0, 3},
    {backspace, &TCalculator::delButton, &TCalculator::delFrame, 1, 3},
    {enter, &TCalculator::okButton, &TCalculator::okFrame, 2, 3},
}};

// Where the keys are drawn, relative to the pad's corner.
constexpr std::array<int, 3> drawColumns{7, 38, 67};
constexpr std::array<int, 4> drawRows{7, 29, 51, 73};
// Where they are hit on the screen (the pad at 75, 75); keys are 25 x 20.
constexpr std::array<int, 3> hitColumns{82, 112, 142};
constexpr std::array<int, 4> hitRows{82, 104, 126, 148};
// Also the cell size Create loads each key picture with, so frames 0 and 1 are cells of this size.
constexpr int keyWidth = 25;
constexpr int keyHeight = 20;
// The hand pointer is shown over the keys' block.
constexpr int padLeft = 82, padRight = 166, padTop = 82, padBottom = 167;

// True when any key shows frame 1; enterNumber then presents one extra frame before releasing.
bool anyKeyPressed(const TCalculator& calculator) {
    for (const PadKey& key : padKeys)
        if (calculator.*key.frame == 1) return true;
    return false;
}

void releaseKeys(TCalculator& calculator) {
    for (const PadKey& key : padKeys)
        calculator.*key.frame = 0;
}

} // namespace

// The calculator comes back hidden; it is drawn only once drawCalculator is set to 1.
TCalculator TCalculator::Create(media::Media& m) {
    TCalculator calculator;
    const char* const names[] = {"7Button.png", "8Button.png", "9Button.png",   "4Button.png",
                                 "5Button.png", "6Button.png", "1Button.png",   "2Button.png",
                                 "3Button.png", "0Button.png", "delButton.png", "OKButton.png"};
    for (std::size_t i = 0; i < padKeys.size(); ++i)
        calculator.*padKeys[i].image =
            m.loadAnimImage(std::string("incbin::") + names[i], keyWidth, keyHeight, 0, 2);
    calculator.background = m.loadImage("incbin::calcBackground.png");
    return calculator;
}

void TCalculator::draw(media::Media& m, int x, int y) const {
    // Only the background is translucent, so the alpha goes back to 1 before the keys are drawn.
    m.setAlpha(0.75f);
    m.drawImage(background, static_cast<float>(x), static_cast<float>(y), 0);
    m.setAlpha(1.0f);
    for (const PadKey& key : padKeys)
        m.drawImage(this->*key.image, static_cast<float>(x + drawColumns[key.column]),
                    static_cast<float>(y + drawRows[key.row]), this->*key.frame);
}

// A click at (90, 110) falls in column 82..106 and row 104..123, the cell at column 0, row 1, so
// it types '4'.
int calculatorKeyAt(int x, int y) {
    for (const PadKey& key : padKeys) {
        const int left = hitColumns[key.column];
        const int top = hitRows[key.row];
        if (x >= left && x < left + keyWidth && y >= top && y < top + keyHeight)
            return key.character;
    }
    // Points in the gaps between cells, such as x 108, also give 0.
    return 0;
}

// A character no key types, such as 0, leaves every key up.
void setPadFrames(TCalculator& calculator, int character) {
    for (const PadKey& key : padKeys)
        calculator.*key.frame = key.character == character ? 1 : 0;
}

int enterNumber(GameScreen& game, int echo) {
    media::Media& m = game.media;
    TCalculator& calculator = game.calculator;
    std::string& echoLine = game.gameText.txt5;
    std::string digits;
    // Return may still be down from the entry before: its repeats must not
    // end this one.
    ScreenInput input(m, TypeAhead::Keep);
    calculator.drawCalculator = 1;
    for (;;) {
        // Each pass paints a full frame, including the pad while drawCalculator is 1, before input
        // is read.
        drawFrame(game, {});
        const int px = m.mouseX();
        const int py = m.mouseY();
        const bool overPad = px >= padLeft && px <= padRight && py >= padTop && py <= padBottom;
        showHandPointer(game, overPad ? 1 : 0);
        int character = input.nextCharacter();
        // A click on a key replaces whatever keyboard character this pass read; a click off the
        // keys leaves it as it was.
        if (input.leftClicked()) {
            if (const int key = calculatorKeyAt(px, py); key != 0) {
                character = key;
                setPadFrames(calculator, key);
            }
        }
        // Only a pad click sets a frame to 1, so keyboard entry never flashes a key; the pressed
        // frame is presented, held 100 ms, then cleared so the next frame shows every key up.
        if (anyKeyPressed(calculator)) {
            drawFrame(game, {});
            m.delay(pressedKeyMs);
            releaseKeys(calculator);
        }
        if (character >= '0' && character <= '9') {
            digits.push_back(static_cast<char>(character));
            if (echo == 1) echoLine.push_back(static_cast<char>(character));
        } else if (character == backspace && !digits.empty()) {
            digits.pop_back();
            if (echo == 1 && !echoLine.empty()) echoLine.pop_back();
        } else if (character == enter || character == escape) {
            break;
        }
        // A closed window ends the entry like Escape, so the game can wind down.
        if (m.closeRequested()) break;
    }
    // Hides the pad again for every later frame.
    calculator.drawCalculator = 0;
    showHandPointer(game, 0);
    // Saturates on absurdly long entries; the caller's range check rejects them.
    return media::textToInt(digits);
}
