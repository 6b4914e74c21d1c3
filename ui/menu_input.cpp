/*
 * Turns one pass of keys, pointer and stick into a command for the front-end menus. A screen
 * builds a MenuInput as it opens. Each pass then calls movedPointerY so the pointer can pick a
 * row, read for the key, click or stick command, and endPass to clear the key table. The pointer's
 * noted place lives in GameScreen's shared mouse controls.
 */
#include "ui/menu_input.h"

#include "rules/presentation.h"
#include "ui/game_screen.h"

namespace {

constexpr int debounceMs = 200;
constexpr int pointerRefreshMs = 500;
constexpr float stickThreshold = 0.7f;

} // namespace

MenuInput::MenuInput(GameScreen& game, Presentation& presentation)
    : game_(game), presentation_(presentation), input_(game.media),
      pointerNotedAt_(game.media.millisecs()) {
    rememberInitialPointer(game_);
}

std::optional<int> MenuInput::movedPointerY() {
    media::Media& m = game_.media;
    mouseSelector& controls = game_.mouseControls;
    const int x = m.mouseX();
    const int y = m.mouseY();
    const bool moved = x != controls.initialX || y != controls.initialY;
    // The refresh runs whether or not the pointer moved, so movement is measured against a place
    // up to 500 ms old.
    if (m.millisecs() - pointerNotedAt_ >= pointerRefreshMs) {
        controls.initialX = x;
        controls.initialY = y;
        pointerNotedAt_ = m.millisecs();
    }
    if (!moved) return std::nullopt;
    if (!m.pointerShown()) m.showPointer();
    return y;
}

MenuCommand MenuInput::read() {
    using namespace media::key;
    media::Media& m = game_.media;
    // Activation is tested first, so Enter with Down held activates rather than moves.
    const bool activate = input_.keyDown(enter) || input_.keyDown(space) || input_.keyDown(right) ||
                          input_.leftClicked() || input_.joystickButtonDown(0);
    if (activate) {
        m.delay(debounceMs);
        presentation_.playSound(SoundCue::GalanorMovement);
        return MenuCommand::Activate;
    }
    if (input_.keyDown(down)) return MenuCommand::Down;
    if (input_.keyDown(up)) return MenuCommand::Up;
    const float stickY = m.joyY(0);
    // A stick reading between -0.7 and 0.7 counts as centred.
    if (stickY > stickThreshold || stickY < -stickThreshold) {
        m.delay(debounceMs);
        return stickY > 0 ? MenuCommand::Down : MenuCommand::Up;
    }
    return MenuCommand::None;
}

void MenuInput::endPass() {
    game_.media.flushKeys();
}
