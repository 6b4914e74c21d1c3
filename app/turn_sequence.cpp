#include "app/turn_sequence.h"

#include "app/game.h"
#include "app/introduction.h"
#include "rules/side_refresh.h"
#include "ui/glide.h"
#include "ui/phases.h"
#include "ui/status_screen.h"
#include "world/scenario_facts.h"

namespace {

constexpr int glideStepMs = 100;
// The pause before the computer's battles are resolved in a played turn.
constexpr int combatPauseMs = 1500;

// What differs between the opening of a game and a turn played through.
struct TurnPlan {
    // The phase the sequence starts in; it is entered only when `enterFirst`
    // (the opening is already in the computer's movement phase).
    Phase first;
    bool enterFirst;
    // A played turn tells the player whose combat it is and pauses first,
    // and checks the game's end after it.
    bool announceEnemyCombat;
    // The first turn of a scenario shows the second introduction page when
    // the player's movement begins.
    bool introductionBeforeMovement;
    // A played turn moves on to the next track of the playlist.
    bool nextSong;
};

constexpr TurnPlan openingPlan{Phase::EnemyMovement, false, false, true, false};
constexpr TurnPlan playedTurnPlan{Phase::PlayerCombat, true, true, false, true};

Phase nextPhase(Phase phase) {
    return phase == Phase::Options ? Phase::EnemyMovement
                                   : static_cast<Phase>(static_cast<int>(phase) + 1);
}

// Moves on to the next phase and says so on the HUD.
void enterNextPhase(Game& game) {
    game.gameSetup.nextPhase();
    refreshStatusText(game);
}

const IntroductionSpots& introductionSpots(const Game& game) {
    return scenarioFacts(game.gameSetup.scenario).introduction;
}

// One introduction page with the pointer shown, after the cursor glides to
// where the story is told.
std::optional<GameExit> showIntroductionAt(Game& game, bool glide, TPoint spot,
                                           std::string_view part) {
    game.media.showPointer();
    if (glide) glideCursorTo(game, spot, {.stepDelayMs = glideStepMs});
    showIntroduction(game, part);
    game.media.hidePointer();
    if (game.media.closeRequested()) return GameExit::WindowClosed;
    return std::nullopt;
}

std::optional<GameExit> checkGameEnd(Game& game) {
    const TurnRules& rules = game.turnRules;
    if (rules.checkDefeat) {
        if (auto exit = rules.checkDefeat(game)) return exit;
    }
    if (rules.checkVictory) return rules.checkVictory(game);
    return std::nullopt;
}

// The steps of one phase once it has been entered.
std::optional<GameExit> playPhase(Game& game, Phase phase, const TurnPlan& plan) {
    TurnRules& rules = game.turnRules;
    switch (phase) {
    case Phase::PlayerCombat:
        if (rules.resolveBattles) rules.resolveBattles(game, Side::Galanor);
        return std::nullopt;
    case Phase::Options:
        glideToMiddle(game);
        if (rules.optionsMenu) {
            if (auto exit = rules.optionsMenu(game, game.mouseControls.oFrame == 1)) return exit;
        }
        game.media.flushKeys();
        showStatusScreen(game);
        if (auto exit = exitRequested(game)) return exit;
        return checkGameEnd(game);
    case Phase::EnemyMovement:
        if (plan.enterFirst) glideToMiddle(game);
        if (rules.shadowRizuTurn) rules.shadowRizuTurn(game);
        return std::nullopt;
    case Phase::EnemyCombat:
        glideToMiddle(game);
        if (plan.announceEnemyCombat) {
            refreshStatusText(game);
            game.media.delay(combatPauseMs);
        }
        if (rules.resolveBattles) rules.resolveBattles(game, Side::ShadowLords);
        refreshSide(game, Side::ShadowLords);
        if (plan.announceEnemyCombat) return checkGameEnd(game);
        return std::nullopt;
    case Phase::Reinforcements:
        glideToMiddle(game);
        refreshStatusText(game);
        if (rules.mobiliseReinforcements) rules.mobiliseReinforcements(game);
        refreshSide(game, Side::Galanor);
        return std::nullopt;
    case Phase::PlayerMovement:
        if (plan.introductionBeforeMovement && game.gameSetup.currentTurn == 1) {
            const IntroductionSpots& spots = introductionSpots(game);
            if (auto exit = showIntroductionAt(game, true, spots.second, "part2")) return exit;
        }
        glideToMiddle(game);
        if (plan.nextSong) pauseMusic(game);
        refreshStatusText(game);
        if (plan.nextSong) playNextSong(game);
        return std::nullopt;
    }
    return std::nullopt;
}

// From the plan's first phase to the player's movement phase.
std::optional<GameExit> runPhases(Game& game, const TurnPlan& plan) {
    for (Phase phase = plan.first;; phase = nextPhase(phase)) {
        if (phase != plan.first || plan.enterFirst) {
            // The HUD lines of the player's phases are cleared as they end.
            if (phase == Phase::PlayerCombat || phase == Phase::Options) {
                game.gameText.clearTxt(game.media);
            }
            enterNextPhase(game);
        }
        if (auto exit = playPhase(game, phase, plan)) return exit;
        if (phase == Phase::PlayerMovement) return std::nullopt;
    }
}

} // namespace

void glideToMiddle(Game& game) {
    glideCursorTo(game, {middleHexX, middleHexY}, {.stepDelayMs = glideStepMs});
}

std::optional<GameExit> exitRequested(Game& game) {
    if (game.media.closeRequested()) return GameExit::WindowClosed;
    if (game.gameSetup.quit != 0) return GameExit::Quit;
    return std::nullopt;
}

std::optional<GameExit> openGame(Game& game, FrontEndChoice choice) {
    TGameSetup& setup = game.gameSetup;
    media::Media& m = game.media;

    showStatusScreen(game);
    if (m.closeRequested()) return GameExit::WindowClosed;
    // Games are saved in the Options phase: a loaded game resumes with the
    // next turn's first phase.
    if (choice == FrontEndChoice::LoadedGame) setup.nextPhase();

    m.hidePointer();
    glideCursorTo(game, {middleHexX, middleHexY}, {.frames = GlideFrames::None});
    refreshStatusText(game);
    if (setup.currentTurn == 1) {
        const IntroductionSpots& spots = introductionSpots(game);
        if (auto exit = showIntroductionAt(game, spots.glideToFirst, spots.first, "part1")) {
            return exit;
        }
    } else {
        glideToMiddle(game);
    }
    if (auto exit = checkGameEnd(game)) return exit;
    return runPhases(game, openingPlan);
}

std::optional<GameExit> openCampaignScenario(Game& game) {
    const IntroductionSpots& spots = introductionSpots(game);
    if (auto exit = showIntroductionAt(game, spots.glideToFirst, spots.first, "part1")) {
        return exit;
    }
    return runPhases(game, openingPlan);
}

std::optional<GameExit> endOfTurn(Game& game) {
    game.gameSetup.nextUnitMarker = 0;
    return runPhases(game, playedTurnPlan);
}
