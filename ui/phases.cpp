/*
 * Builds the names of the turn phases and difficulty levels and writes the two HUD status lines
 * from the game setup. refreshStatusText takes the side names and the turn from the setup and uses
 * phaseName for the current phase.
 */
#include "ui/phases.h"

#include "ui/game_screen.h"

std::string phaseName(const GameScreen& game, Phase phase) {
    const TGameSetup& setup = game.gameSetup;
    switch (phase) {
    case Phase::EnemyMovement:
        return setup.enemyName + " Movement";
    case Phase::EnemyCombat:
        return setup.enemyName + " Combat";
    case Phase::Reinforcements:
        return "Reinforcements";
    case Phase::PlayerMovement:
        return setup.ourName + " Movement";
    case Phase::PlayerCombat:
        return setup.ourName + " Combat";
    case Phase::Options:
        return "Options";
    default:
        return "";
    }
}

std::string difficultyName(int level) {
    switch (level) {
    case 1:
        return "Beginner";
    case 2:
        return "Advanced";
    case 3:
        return "Expert";
    default:
        return "";
    }
}

void refreshStatusText(GameScreen& game) {
    const TGameSetup& setup = game.gameSetup;
    TGameText& text = game.gameText;
    // The lines are cleared before being rewritten, so no text from the previous phase is left
    // behind.
    text.clearTxt(game.media);
    // The computer plays phases 1 and 2.
    text.txt1 = "Player: " + (setup.currentPhase < 3 ? setup.enemyName : setup.ourName);
    // A phase with no name leaves the line ending in "Phase: ".
    text.txt2 =
        "Turn: " + std::to_string(setup.currentTurn) + ", Phase: " + phaseName(game, setup.phase());
}
