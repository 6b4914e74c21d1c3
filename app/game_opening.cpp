#include "app/game_opening.h"

#include "app/end_of_turn.h"
#include "app/game.h"
#include "app/introduction.h"
#include "app/phases.h"
#include "rules/side_refresh.h"
#include "ui/glide.h"
#include "ui/status_screen.h"
#include "world/scenario_facts.h"

namespace {

constexpr int glideStepMs = 100;
constexpr int noFrames = -1;

void enterNextPhase(Game& game) {
    game.gameSetup.nextPhase();
    refreshStatusText(game);
}

} // namespace

void openGame(Game& game, FrontEndChoice choice) {
    TGameSetup& setup = game.gameSetup;
    media::Media& m = game.media;

    showStatusScreen(game);
    if (m.closeRequested()) return;
    // Games are saved in the Options phase: a loaded game resumes with the
    // next turn's first phase.
    if (choice == FrontEndChoice::LoadedGame) setup.nextPhase();

    m.hidePointer();
    glideCursorTo(game, middleHexX, middleHexY, noFrames, 0, 0);
    refreshStatusText(game);
    const bool firstTurn = setup.currentTurn == 1;
    const IntroductionSpots& spots = scenarioFacts(setup.scenario).introduction;
    if (firstTurn) {
        // The pages are answered with a click, so the pointer shows.
        m.showPointer();
        if (spots.glideToFirst)
            glideCursorTo(game, spots.first.x, spots.first.y, 0, 0, glideStepMs);
        showIntroduction(game, "part1");
        m.hidePointer();
        if (m.closeRequested()) return;
    } else {
        glideToMiddle(game);
    }
    // Not built yet: checkDefeat() and checkVictory() run here.

    // Phase 1, the computer's movement. Not built yet: shadowRizuTurn().

    // Phase 2, the computer's combat.
    enterNextPhase(game);
    glideToMiddle(game);
    // Not built yet: resolveBattles().
    refreshSide(game, 0);

    // Phase 3, reinforcements.
    enterNextPhase(game);
    glideToMiddle(game);
    refreshStatusText(game);
    // Not built yet: mobiliseReinforcements().
    refreshSide(game, 1);

    // Phase 4, the player's movement.
    enterNextPhase(game);
    if (firstTurn) {
        m.showPointer();
        glideCursorTo(game, spots.second.x, spots.second.y, 0, 0, glideStepMs);
        showIntroduction(game, "part2");
        m.hidePointer();
        if (m.closeRequested()) return;
    }
    glideToMiddle(game);
    refreshStatusText(game);
}
