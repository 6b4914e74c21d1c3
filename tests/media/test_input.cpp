/*
 * Tests the input state that the game reads: mouse presses counted per query, keys that read down
 * once per press but stay held through flushes, a 256-character typing queue, and range checks on
 * codes and buttons. InputState is fed directly through mouseButton, keyPressed, typed and the
 * joystick setters, then read with mouseHit, keyDown, keyHeld and nextCharacter. The SdlInput
 * cases push real events into SDL's queue and call pump, which drains them into an InputState and
 * sets closeRequested. SDL must be initialised before the translator is made, and the translator
 * destroyed before SDL_Quit.
 */
#include "media/input_state.h"
#include "media/media.h"
#include "media/sdl_input.h"

#include <SDL.h>
#include <climits>
#include <gtest/gtest.h>

namespace media {
namespace {

TEST(InputState, MouseHitCountsPressesOnceWhileTheButtonIsHeld) {
    InputState input;
    input.mouseButton(1, true);
    // mouseHit returns presses since its last call for that button and resets the count, so the
    // second read is 0 while mouseDown still reports the held button.
    EXPECT_EQ(input.mouseHit(1), 1);
    EXPECT_EQ(input.mouseHit(1), 0);
    EXPECT_EQ(input.mouseDown(1), 1);
    input.mouseButton(1, false);
    input.mouseButton(1, true);
    input.mouseButton(1, false);
    input.mouseButton(1, true);
    // Two further press events after a release count as 2 hits, one per press.
    EXPECT_EQ(input.mouseHit(1), 2);
    EXPECT_EQ(input.mouseHit(2), 0); // other buttons count separately
    input.flushMouse();
    EXPECT_EQ(input.mouseDown(1), 0);
    EXPECT_EQ(input.mouseHit(1), 0);
}

TEST(InputState, HeldKeyReadsDownUntilReleaseOrFlushThenAgainOnRepeat) {
    InputState input;
    input.keyPressed(key::enter);
    // keyDown keeps reading 1 while the key is held; it does not reset on being read.
    EXPECT_EQ(input.keyDown(key::enter), 1);
    EXPECT_EQ(input.keyDown(key::enter), 1);
    input.flushKeys();
    EXPECT_EQ(input.keyDown(key::enter), 0) << "a flush forgets a held key";
    input.keyPressed(key::enter); // the system repeats its report
    EXPECT_EQ(input.keyDown(key::enter), 1);
    input.keyReleased(key::enter);
    EXPECT_EQ(input.keyDown(key::enter), 0);
}

TEST(InputState, KeyHeldLastsFromPressToReleaseThroughFlushes) {
    InputState input;
    EXPECT_EQ(input.keyHeld(key::enter), 0);
    input.keyPressed(key::enter);
    input.flushKeys();
    // keyHeld follows press and release only, so flushKeys, which clears keyDown, leaves it set.
    EXPECT_EQ(input.keyHeld(key::enter), 1) << "a flush does not lift the finger";
    EXPECT_EQ(input.keyHeld(key::escape), 0);
    input.keyReleased(key::enter);
    EXPECT_EQ(input.keyHeld(key::enter), 0);
    EXPECT_EQ(input.keyHeld(-1), 0);
    // Codes below zero or at keyCount and above are out of range and read as not held.
    EXPECT_EQ(input.keyHeld(InputState::keyCount), 0);
}

TEST(InputState, AQuickTapBetweenTwoQueriesReadsDownOnce) {
    InputState input;
    input.keyPressed('N');
    input.keyReleased('N'); // pressed and released before the game looked
    // A press and release between queries still reads down once, then clears because the key is no
    // longer held.
    EXPECT_EQ(input.keyDown('N'), 1);
    EXPECT_EQ(input.keyDown('N'), 0);

    input.keyPressed('N');
    input.keyReleased('N');
    input.flushKeys(); // a tap during a wait is flushed away like a held key
    EXPECT_EQ(input.keyDown('N'), 0);
}

TEST(InputState, FlushDiscardsTypedCharacters) {
    InputState input;
    input.typed('y');
    input.typed('n');
    EXPECT_EQ(input.nextCharacter(), 'y');
    input.flushKeys();
    EXPECT_EQ(input.nextCharacter(), 0);
    input.typed('3');
    EXPECT_EQ(input.nextCharacter(), '3');
}

TEST(InputState, CharacterQueueKeepsTheFirst256) {
    InputState input;
    for (int i = 0; i < 300; ++i)
        input.typed(1 + i % 200);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(input.nextCharacter(), 1 + i % 200) << i;
    EXPECT_EQ(input.nextCharacter(), 0);
    input.typed('a'); // room again once drained, and the ring wraps correctly
    EXPECT_EQ(input.nextCharacter(), 'a');
}

TEST(InputState, OutOfRangeCodesAndButtonsAreIgnored) {
    InputState input;
    // Key codes and buttons outside the accepted ranges must be ignored both when set and when
    // read, including extremes such as INT_MIN.
    for (int code : {-1, 256, 100000, INT_MIN}) {
        input.keyPressed(code);
        input.keyReleased(code);
        EXPECT_EQ(input.keyDown(code), 0);
        input.mouseButton(code, true);
        EXPECT_EQ(input.mouseDown(code), 0);
        EXPECT_EQ(input.mouseHit(code), 0);
        input.joystickButton(code, true);
        EXPECT_EQ(input.joyDown(code), 0);
    }
    input.mouseButton(0, true);
    input.mouseButton(4, true);
    input.joystickButton(7, true);
    // Mouse buttons 0 and 4 and joystick button 7 fall outside the accepted ranges, while joystick
    // button 6 is inside them.
    EXPECT_EQ(input.mouseHit(4), 0);
    EXPECT_EQ(input.joyDown(7), 0);
    input.joystickButton(6, true);
    EXPECT_EQ(input.joyDown(6), 1);
    input.joystickAxes(-3.0f, 0.5f);
    // Axis values are clamped to the range -1 to 1.
    EXPECT_EQ(input.joyX(), -1.0f);
    EXPECT_EQ(input.joyY(), 0.5f);
}

// SDL events pushed into SDL's own queue, drained by the translator.
struct SdlInputTest : ::testing::Test {
    void SetUp() override {
        // Lets joystick events through with no focused window, which the virtual-joystick test
        // needs under a headless run.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0) << SDL_GetError();
        translator = std::make_unique<SdlInput>();
    }
    void TearDown() override {
        // The translator is destroyed first so that it is gone before SDL shuts down.
        translator.reset();
        SDL_Quit();
    }
    void pump() { translator->pump(input, closeRequested); }
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void pushKey(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        // The key state follows the event type, pressed for SDL_KEYDOWN and released otherwise.
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = sym;
        push(event);
    }
    static void pushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // SDL_strlcpy truncates to the fixed text buffer and always ends it with a terminator.
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        push(event);
    }

    InputState input;
    bool closeRequested = false;
    std::unique_ptr<SdlInput> translator;
};

TEST_F(SdlInputTest, KeysBecomeVirtualKeyCodes) {
    const struct {
        SDL_Keycode sym;
        int code;
    } cases[] = {{SDLK_a, 65},        {SDLK_z, 90},        {SDLK_0, 48},      {SDLK_9, 57},
                 {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
                 {SDLK_LEFT, 37},     {SDLK_UP, 38},       {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
                 {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_F1, 112},    {SDLK_KP_5, 101}};
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.sym);
        pump();
        EXPECT_EQ(input.keyDown(c.code), 1) << SDL_GetKeyName(c.sym);
        pushKey(SDL_KEYUP, c.sym);
        pump();
        EXPECT_EQ(input.keyDown(c.code), 0) << SDL_GetKeyName(c.sym);
    }
    // A key with no mapping gives -1.
    EXPECT_EQ(virtualKeyCode(SDLK_VOLUMEUP), -1);
}

TEST_F(SdlInputTest, KeyRepeatReportsTheKeyDownAgainAfterAFlush) {
    pushKey(SDL_KEYDOWN, SDLK_UP);
    pump();
    input.flushKeys();
    // Pumping an empty queue must not bring back a key that was flushed.
    pump();
    EXPECT_EQ(input.keyDown(key::up), 0);
    pushKey(SDL_KEYDOWN, SDLK_UP, true);
    pump();
    EXPECT_EQ(input.keyDown(key::up), 1);
}

TEST_F(SdlInputTest, TypedCharactersKeepPrintableLatin1AndControlKeys) {
    pushText("a\xC3\xA9");    // "a" and "é"
    pushText("\xE2\x82\xAC"); // the euro sign is outside Latin-1
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYDOWN, SDLK_LEFT); // no character
    pushText("\xC3");                // cut short
    pushText("Z");
    pump();
    // UTF-8 is decoded to Latin-1 (é to 0xE9); the euro sign and the cut-short sequence are
    // dropped; Backspace and Return add 8 and 13, while Left adds nothing; the final 0 shows that
    // nothing else was queued.
    for (int expected : {int{'a'}, 0xE9, 8, 13, int{'Z'}, 0})
        EXPECT_EQ(input.nextCharacter(), expected);
}

TEST_F(SdlInputTest, MouseButtonsFollowTheGameNumbering) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 120;
    event.button.y = 45;
    push(event);
    // The same event is pushed again with the middle button, at the same position.
    event.button.button = SDL_BUTTON_MIDDLE;
    push(event);
    event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 300;
    event.motion.y = 200;
    push(event);
    pump();
    EXPECT_EQ(input.mouseHit(2), 1);
    EXPECT_EQ(input.mouseHit(3), 1);
    EXPECT_EQ(input.mouseHit(1), 0);
    // The position comes from the last event pumped, the motion, not from the button events.
    EXPECT_EQ(input.mouseX(), 300);
    EXPECT_EQ(input.mouseY(), 200);
}

TEST_F(SdlInputTest, QuitRequestsClose) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
    pump();
    EXPECT_TRUE(closeRequested);
}

TEST_F(SdlInputTest, JoystickPluggedInLaterIsReadOnPortZero) {
    // A virtual controller with 2 axes, 8 buttons and no hats, attached after the translator was
    // made.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump(); // sees the device appear and opens it
    SDL_Joystick* handle = SDL_JoystickOpen(device);
    ASSERT_TRUE(handle);
    SDL_JoystickSetVirtualAxis(handle, 0, 32767);
    // Full-scale raw axis values, 32767 and -32768, must map to exactly 1 and -1.
    SDL_JoystickSetVirtualAxis(handle, 1, -32768);
    SDL_JoystickSetVirtualButton(handle, 6, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(handle, 7, SDL_PRESSED); // beyond the seven the game reads
    pump();
    EXPECT_FLOAT_EQ(input.joyX(), 1.0f);
    EXPECT_FLOAT_EQ(input.joyY(), -1.0f);
    EXPECT_EQ(input.joyDown(6), 1);

    SDL_JoystickClose(handle);
    SDL_JoystickDetachVirtual(device);
    pump(); // unplugged: it reads centred and released
    EXPECT_EQ(input.joyX(), 0.0f);
    EXPECT_EQ(input.joyDown(6), 0);
}

} // namespace
} // namespace media
