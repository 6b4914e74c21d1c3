/*
 * Tests the calculator pad: which key a screen point hits, how the pad and its pressed frames are
 * drawn, and that only one key shows pressed at a time. Also tests enterNumber on a started
 * headless game, fed by queued keystrokes and by PadClicks. PadClicks is an input script run on
 * every pump. It clicks the next pad key only after the previous click has shown as a pressed key
 * and every key has gone back to released.
 */
#include "tests/ui/input_fixtures.h"
#include "ui/calculator.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

using input_fixtures::Canvas;
using input_fixtures::colourFor;
using input_fixtures::solidCells;
using input_fixtures::StartedGame;

TEST(CalculatorKeys, ClickOnEachKeyWithInclusiveBoundsAndGaps) {
    struct Case {
        int x, y, character;
    };
    // Bounds are inclusive: x 82–106 hits the first column, 107 is a gap, and y 82–101 is the top
    // row with 102 a gap. The bottom row holds '0' (x 82–106, to y 167), character 8 and character
    // 13, and 0 means no key.
    const Case cases[] = {
        {82, 82, '7'},   {106, 101, '7'}, {107, 90, 0},    {112, 82, '8'}, {136, 101, '8'},
        {142, 82, '9'},  {166, 101, '9'}, {167, 90, 0},    {81, 90, 0},    {90, 102, 0},
        {82, 104, '4'},  {120, 110, '5'}, {166, 123, '6'}, {82, 126, '1'}, {112, 145, '2'},
        {150, 130, '3'}, {82, 148, '0'},  {82, 167, '0'},  {112, 160, 8},  {142, 148, 13},
        {166, 167, 13},  {82, 168, 0},    {90, 81, 0},     {300, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(calculatorKeyAt(c.x, c.y), c.character);
    }
}

TEST(CalculatorDrawing, TranslucentBackgroundAndKeysInTheCellOfTheirFrame) {
    Canvas canvas(200, 200);
    media::Media& m = *canvas.media;
    TCalculator c;
    c.background = solidCells(110, 110, {0xC8C8C8FFu});
    media::Image TCalculator::*const keys[] = {
        &TCalculator::sevenButton, &TCalculator::eightButton, &TCalculator::nineButton,
        &TCalculator::fourButton,  &TCalculator::fiveButton,  &TCalculator::sixButton,
        &TCalculator::oneButton,   &TCalculator::twoButton,   &TCalculator::threeButton,
        &TCalculator::zeroButton,  &TCalculator::delButton,   &TCalculator::okButton};
    // Each key gets two differently coloured 3x3 cells. Frame 0 uses colourFor(2k+1) and frame 1
    // uses colourFor(2k+2), so the pixel read back tells both which key and which frame was drawn.
    for (int k = 0; k < 12; ++k)
        c.*keys[k] = solidCells(3, 3, {colourFor(2 * k + 1), colourFor(2 * k + 2)});
    // Five and OK are drawn pressed, so those two must show their frame-1 colour.
    c.fiveFrame = 1;
    c.okFrame = 1;
    c.draw(m, 75, 75);
    m.flip(0);
    // 0.75 of the background over black.
    const std::uint32_t backdrop = m.pixel(75, 75);
    // The background red is 0xC8, which is 200; 200 × 0.75 = 150, with 2 allowed for rounding.
    EXPECT_NEAR(static_cast<int>(backdrop >> 24), 150, 2);
    // Points inside each key's picture with the pad drawn at 75,75. Keys run row by row: 7 8 9, 4
    // 5 6, 1 2 3, 0 Del OK, matching the order of keys[].
    const int columns[] = {82, 113, 142};
    const int rows[] = {82, 104, 126, 148};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const bool pressed = k == 4 || k == 11;
        EXPECT_EQ(m.pixel(columns[k % 3], rows[k / 3]), colourFor(2 * k + 1 + (pressed ? 1 : 0)));
    }
}

TEST(CalculatorKeys, PressingOneKeyReleasesTheOthers) {
    TCalculator c;
    c.sevenFrame = 1;
    // Character 8 presses Del and releases the seven pressed above.
    setPadFrames(c, 8);
    EXPECT_EQ(c.delFrame, 1);
    EXPECT_EQ(c.sevenFrame, 0);
    setPadFrames(c, '0');
    EXPECT_EQ(c.zeroFrame, 1);
    EXPECT_EQ(c.delFrame, 0);
}

namespace {

// Clicks the pad keys one after another, each once the number entry has
// shown the previous one pressed.
struct PadClicks {
    // Screen positions to click, in order.
    std::vector<std::pair<int, int>> at;
    // Index of the next click; once the test ends it equals the number of clicks made.
    std::size_t next = 0;
    // Set after a click until some key shows pressed, so the next click waits for enterNumber to
    // have seen this one.
    bool waitingForPress = false;
    // ORs in showMouseHand on every pump while the pad is shown.
    int sawHand = 0;

    static bool anyPressed(const TCalculator& c) {
        for (int f : {c.zeroFrame, c.oneFrame, c.twoFrame, c.threeFrame, c.fourFrame, c.fiveFrame,
                      c.sixFrame, c.sevenFrame, c.eightFrame, c.nineFrame, c.delFrame, c.okFrame})
            if (f == 1) return true;
        return false;
    }

    void operator()(Game& game, media::Media& m) {
        if (game.calculator.drawCalculator == 1) sawHand |= game.mouseControls.showMouseHand;
        if (game.calculator.drawCalculator == 0) return;
        if (waitingForPress) {
            if (anyPressed(game.calculator)) waitingForPress = false;
            return;
        }
        // Also waits until all keys are released again, so two clicks never merge into one press.
        if (next == at.size() || anyPressed(game.calculator)) return;
        m.scriptMouseMove(at[next].first, at[next].second);
        // Press and release go into the same pump, as a quick click would.
        m.scriptMouseButton(1, true);
        m.scriptMouseButton(1, false);
        ++next;
        waitingForPress = true;
    }
};

constexpr std::pair<int, int> key7{90, 90}, key4{90, 110}, key5{120, 110}, key1{90, 130},
    key2{120, 130}, key9{150, 90}, keyDel{120, 155}, keyOK{150, 155};

struct EntryCase {
    const char* what;
    std::string typed;
    std::vector<std::pair<int, int>> clicks;
    // Passed to enterNumber; with 1 the digits entered are appended to txt5 after the prompt.
    int echo;
    int expected;
    std::string echoed; // the fifth HUD line afterwards, after the prompt
};

const std::string prompt = "Recruit warriors (120): ";

// Worked example: pad keys 4, 2 give 42, Del leaves 4, 9 makes 49, and OK returns it; "12\b5\r"
// gives 15 in the same way.
const EntryCase entryCases[] = {
    {"1 2 Backspace 5 Enter", "12\b5\r", {}, 0, 15, ""},
    {"Escape keeps the digits", "7\x1b", {}, 0, 7, ""},
    {"OK at once", "", {keyOK}, 0, 0, ""},
    {"Enter at once", "\r", {}, 0, 0, ""},
    {"pad keys", "", {key4, key2, keyDel, key9, keyOK}, 0, 49, ""},
    {"every digit key", "", {key7, key5, key1, keyOK}, 0, 751, ""},
    {"letters are ignored", "a3x\r", {}, 0, 3, ""},
    {"echo follows typing and backspace", "30\b\b\b8\r", {}, 1, 8, "8"},
    {"echo of pad keys", "", {key1, key2, keyOK}, 1, 12, "12"},
    {"no echo leaves the prompt alone", "45\r", {}, 0, 45, ""},
    // Far more digits than an int holds: saturates rather than wrapping to a
    // small number the caller would accept.
    {"a huge number saturates", "99999999999999999999\r", {}, 0, INT_MAX, ""},
};

} // namespace

TEST(EnterNumber, KeyboardAndPadEntries) {
    for (const EntryCase& c : entryCases) {
        SCOPED_TRACE(c.what);
        PadClicks clicks{c.clicks};
        // A fresh game per case, so no calculator or text state carries over between cases.
        StartedGame started(media::Raster::Discard,
                            [&clicks](Game& g, media::Media& m) { clicks(g, m); });
        Game& game = *started.game;
        media::Media& m = *started.media;
        // Parks the pointer at 400,300, away from the pad keys, so keyboard-only cases must see no
        // hand.
        m.scriptMouseMove(400, 300);
        game.gameText.txt5 = prompt;
        // Keystrokes are queued before enterNumber runs. The cast through unsigned char keeps
        // every character's code non-negative.
        for (const char ch : c.typed)
            m.scriptType(static_cast<unsigned char>(ch));
        EXPECT_EQ(enterNumber(game, c.echo), c.expected);
        EXPECT_EQ(game.gameText.txt5, prompt + c.echoed);
        EXPECT_EQ(game.calculator.drawCalculator, 0);
        EXPECT_EQ(clicks.next, c.clicks.size());
        EXPECT_EQ(game.mouseControls.showMouseHand, 0);
        EXPECT_EQ(clicks.sawHand, c.clicks.empty() ? 0 : 1); // the hand only over the pad
    }
}

TEST(EnterNumber, PadIsShownWhileTyping) {
    int shownFrames = 0;
    StartedGame started(media::Raster::Discard, [&shownFrames](Game& g, media::Media&) {
        // Adds one for each pump on which the pad was being drawn.
        shownFrames += g.calculator.drawCalculator;
    });
    started.media->scriptType('3');
    started.media->scriptType('\r');
    EXPECT_EQ(enterNumber(*started.game, 0), 3);
    EXPECT_GT(shownFrames, 0);
}
