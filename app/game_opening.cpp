#include "app/game_opening.h"

#include "app/end_of_turn.h"
#include "app/game.h"
#include "app/introduction.h"
#include "rules/side_refresh.h"
#include "ui/glide.h"
#include "ui/phases.h"
#include "ui/status_screen.h"

namespace {

constexpr int glideStepMs = 100;

// Where the cursor shows the player the story of each scenario's first turn:
// the ShadowLords' host (only the second scenario glides there), then the
// Galanor stronghold.
struct IntroductionSpots {
    bool glideToFirst;
    TPoint first;
    TPoint second;
};
constexpr IntroductionSpots firstScenarioSpots{false, {0, 0}, {448, 684}};
constexpr IntroductionSpots secondScenarioSpots{true, {224, 1482}, {168, 1596}};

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
    glideCursorTo(game, {middleHexX, middleHexY}, {.frames = GlideFrames::None});
    refreshStatusText(game);
    const bool firstTurn = setup.currentTurn == 1;
    const IntroductionSpots& spots = setup.scenario == 1 ? secondScenarioSpots : firstScenarioSpots;
    if (firstTurn) {
        // The pages are answered with a click, so the pointer shows.
        m.showPointer();
        if (spots.glideToFirst) glideCursorTo(game, spots.first, {.stepDelayMs = glideStepMs});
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
        glideCursorTo(game, spots.second, {.stepDelayMs = glideStepMs});
        showIntroduction(game, "part2");
        m.hidePointer();
        if (m.closeRequested()) return;
    }
    glideToMiddle(game);
    refreshStatusText(game);
}
