/*
 * Turns SDL's queued events into calls on InputState. Keys become the game's virtual-key codes,
 * typed text is decoded from UTF-8 down to printable Latin-1 characters, and mouse buttons are
 * renumbered. The first joystick's two axes and its buttons are tracked. SdlInput holds the one
 * open joystick and its last axis values. pump is the entry point and opens or closes that
 * joystick as device events arrive in the queue, so later axis and button events are matched
 * against whatever is open at that moment.
 */
#include "media/sdl_input.h"

#include "media/media.h"

#include <SDL.h>

#include <algorithm>

namespace media {

namespace {

// Characters that are typed by a key rather than through text input: the
// control keys whose key code is also their character code.
int controlCharacter(SDL_Keycode key) {
    // Goes through the virtual-key mapping, so only backspace, tab, enter and escape give a
    // character; every other key gives 0.
    const int code = virtualKeyCode(key);
    const bool typed =
        code == key::backspace || code == key::tab || code == key::enter || code == key::escape;
    return typed ? code : 0;
}

// Decodes UTF-8 text and queues the printable Latin-1 characters in it.
void queueText(InputState& state, const char* text) {
    // Read as unsigned so lead bytes of 0x80 and above compare as such rather than as negative
    // chars.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; bytes[i] != 0;) {
        const unsigned char lead = bytes[i];
        int length = 1;
        int codePoint = lead;
        // The lead byte gives the sequence length and its payload bits: 0xC3 0xA9 is length 2,
        // 0xC3 & 0x1F = 0x03, then (0x03 << 6) | (0xA9 & 0x3F) = 0xE9.
        if (lead >= 0xF0)
            length = 4, codePoint = lead & 0x07;
        else if (lead >= 0xE0)
            length = 3, codePoint = lead & 0x0F;
        else if (lead >= 0xC0)
            length = 2, codePoint = lead & 0x1F;
        else if (lead >= 0x80)
            codePoint = -1; // a stray continuation byte
        // A zero terminator or any byte that is not a continuation byte marks the sequence bad
        // with -1, and the loop stops there, so it never reads past the terminator.
        for (int k = 1; k < length && codePoint >= 0; ++k) {
            const unsigned char next = bytes[i + k];
            codePoint = (next & 0xC0) == 0x80 ? (codePoint << 6) | (next & 0x3F) : -1;
        }
        // Only the two printable Latin-1 ranges pass; control codes, 0x7F to 0x9F, anything above
        // 0xFF and bad sequences at -1 are dropped.
        const bool printable =
            (codePoint >= 0x20 && codePoint < 0x7F) || (codePoint >= 0xA0 && codePoint <= 0xFF);
        if (printable) state.typed(codePoint);
        // Step over whole sequences, but never past a terminator.
        for (int k = 0; k < length && bytes[i] != 0; ++k)
            ++i;
    }
}

// Dividing by 32767 makes full positive deflection exactly 1; the lowest raw value, -32768, comes
// out slightly below -1 and is clamped to -1.
float axisValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

// Letters, digits, F1 to F12 and keypad 1 to 9 map by offset from a base code, relying on SDL's
// codes within each run being consecutive; keypad 0 does not come just before keypad 1 in SDL's
// order, so it has its own case.
int virtualKeyCode(int sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return key::letterA + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return key::digit0 + (sdlKey - SDLK_0);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return 112 + (sdlKey - SDLK_F1);
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return 97 + (sdlKey - SDLK_KP_1);
    switch (sdlKey) {
    case SDLK_BACKSPACE:
        return key::backspace;
    case SDLK_TAB:
        return key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_PAUSE:
        return 19;
    case SDLK_CAPSLOCK:
        return 20;
    case SDLK_ESCAPE:
        return key::escape;
    case SDLK_SPACE:
        return key::space;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return key::left;
    case SDLK_UP:
        return key::up;
    case SDLK_RIGHT:
        return key::right;
    case SDLK_DOWN:
        return key::down;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_KP_0:
        return 96;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_PERIOD:
        return 110;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        return -1;
    }
}

SdlInput::SdlInput() {
    // Only joystick port 0 is ever used; the axes stay at zero here until the first motion event.
    if (SDL_NumJoysticks() > 0) joystick_ = SDL_JoystickOpen(0);
}

SdlInput::~SdlInput() {
    if (joystick_) SDL_JoystickClose(joystick_);
}

void SdlInput::openJoystick(InputState& state) {
    // A joystick that is already open is kept, so a later device does not replace it.
    if (joystick_ || SDL_NumJoysticks() < 1) return;
    joystick_ = SDL_JoystickOpen(0);
    if (!joystick_) return;
    // Reads the axes at once so a stick held off-centre when plugged in is reported before it
    // moves.
    axisX_ = axisValue(SDL_JoystickGetAxis(joystick_, 0));
    axisY_ = axisValue(SDL_JoystickGetAxis(joystick_, 1));
    state.joystickAxes(axisX_, axisY_);
}

void SdlInput::closeJoystick(InputState& state) {
    // Zeroing the axes and releasing every button leaves nothing held once the device is gone.
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    axisX_ = axisY_ = 0.0f;
    state.joystickAxes(0.0f, 0.0f);
    for (int button = 0; button < InputState::joystickButtonCount; ++button)
        state.joystickButton(button, false);
}

void SdlInput::pump(InputState& state, bool& closeRequested) {
    // The joystick may be opened or closed part way through the queue.
    const auto fromOurJoystick = [this](SDL_JoystickID which) {
        // Compares against the instance id, which is what SDL puts in axis, button and removal
        // events.
        return joystick_ && which == SDL_JoystickInstanceID(joystick_);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_KEYDOWN:
            state.keyPressed(virtualKeyCode(event.key.keysym.sym));
            // Control keys arrive only as key events, not as text input, so they are sent as typed
            // characters here; other keys pass 0.
            state.typed(controlCharacter(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            state.keyReleased(virtualKeyCode(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            queueText(state, event.text.text);
            break;
        case SDL_MOUSEMOTION:
            state.mouseMoved(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL numbers the middle button 2 and the right 3; the game the other way round.
            const int button = event.button.button == SDL_BUTTON_RIGHT    ? 2
                               : event.button.button == SDL_BUTTON_MIDDLE ? 3
                                                                          : event.button.button;
            // Moving the pointer first puts the button at the click position even if no motion
            // event came before it.
            state.mouseMoved(event.button.x, event.button.y);
            state.mouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            state.mouseWheel(event.wheel.y);
            break;
        case SDL_JOYDEVICEADDED:
            // For this event `which` is a device index, so only a device appearing at index 0 is
            // opened.
            if (event.jdevice.which == 0) openJoystick(state);
            break;
        case SDL_JOYDEVICEREMOVED:
            // For removal `which` is an instance id, hence the check against the open joystick.
            if (fromOurJoystick(event.jdevice.which)) closeJoystick(state);
            break;
        case SDL_JOYAXISMOTION:
            // Only axes 0 and 1 are tracked; the one not moved keeps its last value, and both are
            // reported together.
            if (!fromOurJoystick(event.jaxis.which) || event.jaxis.axis > 1) break;
            (event.jaxis.axis == 0 ? axisX_ : axisY_) = axisValue(event.jaxis.value);
            state.joystickAxes(axisX_, axisY_);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (fromOurJoystick(event.jbutton.which))
                state.joystickButton(event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
            break;
        default:
            break;
        }
    }
}

} // namespace media
