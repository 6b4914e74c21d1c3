#include "app/player_turn.h"

#include "app/game.h"
#include "app/map_clicks.h"
#include "app/player_commands.h"
#include "app/turn_sequence.h"
#include "ui/frame_renderer.h"
#include "ui/joystick.h"
#include "ui/screen_input.h"

namespace {

constexpr int blinkMs = 100;

// One pass of the loop: draw, read the devices, run at most one command,
// present. Answers how the game was left when the command left it.
std::optional<GameExit> playFrame(Game& game, ScreenInput& input, std::uint32_t& lastBlink) {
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
    std::optional<GameExit> exit;
    if (game.gameSetup.phase() == Phase::PlayerMovement) {
        updatePointerShape(game);
        if (m.mouseHit(1) != 0) handleLeftClick(game);
        pollJoystick(game, input);
        const Command command = pendingCommand(game, input);
        exit = runCommand(game, command);
        if (opensAScreen(command)) input.noteHeldOver();
    }
    m.flushKeys();
    m.flushMouse();
    if (m.framesPresented() == presentedBefore) m.flip(-1);
    return exit;
}

} // namespace

GameExit playerTurn(Game& game) {
    game.gameSetup.currentPhase = static_cast<int>(Phase::PlayerMovement);
    playNextSong(game);
    std::uint32_t lastBlink = game.media.millisecs();
    // A key still held from the screen before (a story panel, the end of the
    // last turn) acts only once it is pressed again.
    ScreenInput input(game.media);
    for (;;) {
        if (const std::optional<GameExit> exit = exitRequested(game)) return *exit;
        if (const std::optional<GameExit> exit = playFrame(game, input, lastBlink)) return *exit;
    }
}

GameExit playGalanorTurns(Game& game) {
    const TurnRules& rules = game.turnRules;
    return rules.galanorPlayer ? rules.galanorPlayer(game) : playerTurn(game);
}
