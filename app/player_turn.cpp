#include "app/player_turn.h"

#include "app/game.h"
#include "app/map_clicks.h"
#include "app/player_commands.h"
#include "ui/frame_renderer.h"
#include "ui/joystick.h"

namespace {

constexpr int movementPhase = 4;
constexpr int blinkMs = 100;

// One pass of the loop: draw, read the devices, run at most one command,
// present.
void playFrame(Game& game, std::uint32_t& lastBlink) {
    media::Media& m = game.media;
    drawFrame(game, {.present = false});
    // Whatever presents frames of its own below (the latches, prompts,
    // glides, the end of the turn) stands in for this frame's presentation.
    const std::uint64_t presentedBefore = m.framesPresented();
    showPointerOnceMoved(game);
    if (m.millisecs() - lastBlink > blinkMs) {
        game.selector.frame = 1 - game.selector.frame;
        lastBlink = m.millisecs();
    }
    if (game.gameSetup.currentPhase == movementPhase) {
        updatePointerShape(game);
        if (m.mouseHit(1) != 0) handleLeftClick(game);
        pollJoystick(game);
        runCommand(game, pendingCommand(game));
    }
    m.flushKeys();
    m.flushMouse();
    if (m.framesPresented() == presentedBefore) m.flip(-1);
}

} // namespace

void playerTurn(Game& game) {
    game.gameSetup.currentPhase = movementPhase;
    playNextSong(game);
    std::uint32_t lastBlink = game.media.millisecs();
    while (game.gameSetup.quit == 0 && !game.media.closeRequested()) {
        playFrame(game, lastBlink);
    }
}
