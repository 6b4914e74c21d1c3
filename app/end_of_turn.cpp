#include "app/end_of_turn.h"

#include "app/game.h"
#include "rules/side_refresh.h"
#include "ui/glide.h"
#include "ui/phases.h"
#include "ui/status_screen.h"

namespace {

constexpr int glideStepMs = 100;
// The pause before the computer's battles are resolved.
constexpr int combatPauseMs = 1500;

bool gameLeft(Game& game) {
    return game.gameSetup.quit != 0 || game.media.closeRequested();
}

// Moves on to the next phase and says so on the HUD.
void enterNextPhase(Game& game) {
    game.gameSetup.nextPhase();
    refreshStatusText(game);
}

} // namespace

void glideToMiddle(Game& game) {
    glideCursorTo(game, {middleHexX, middleHexY}, {.stepDelayMs = glideStepMs});
}

void endOfTurn(Game& game) {
    TGameSetup& setup = game.gameSetup;

    // The player's combat.
    setup.nextUnitMarker = 0;
    game.gameText.clearTxt(game.media);
    enterNextPhase(game);
    // Not built yet: resolveBattles() settles the player's battles here.

    // Options.
    game.gameText.clearTxt(game.media);
    enterNextPhase(game);
    glideToMiddle(game);
    // Not built yet: the in-game options menu (save, load, quit, continue)
    // opens here, with the pointer moved onto it when the turn was ended
    // with the O button.
    game.media.flushKeys();
    showStatusScreen(game);
    if (gameLeft(game)) return;
    // Not built yet: checkDefeat() and checkVictory() for the turn just
    // played.

    // The computer's movement, in the next turn.
    enterNextPhase(game);
    glideToMiddle(game);
    // Not built yet: shadowRizuTurn() moves the ShadowLords here.

    // The computer's combat.
    enterNextPhase(game);
    glideToMiddle(game);
    refreshStatusText(game);
    game.media.delay(combatPauseMs);
    // Not built yet: resolveBattles() settles the ShadowLords' battles here.
    refreshSide(game, 0);
    // Not built yet: checkDefeat() and checkVictory() after the computer's
    // combat.

    // Reinforcements.
    enterNextPhase(game);
    glideToMiddle(game);
    refreshStatusText(game);
    // Not built yet: mobiliseReinforcements() raises Galanor's reinforcements
    // here.
    refreshSide(game, 1);

    // The player's next movement phase, with the next track.
    enterNextPhase(game);
    glideToMiddle(game);
    pauseMusic(game);
    refreshStatusText(game);
    playNextSong(game);
}
