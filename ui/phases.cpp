#include "ui/phases.h"

#include "ui/game_screen.h"

std::string phaseName(const GameScreen& game, int phase) {
    const TGameSetup& setup = game.gameSetup;
    switch (phase) {
    case 1:
        return setup.enemyName + " Movement";
    case 2:
        return setup.enemyName + " Combat";
    case 3:
        return "Reinforcements";
    case 4:
        return setup.ourName + " Movement";
    case 5:
        return setup.ourName + " Combat";
    case 6:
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
    text.clearTxt(game.media);
    // The computer plays phases 1 and 2.
    text.txt1 = "Player: " + (setup.currentPhase < 3 ? setup.enemyName : setup.ourName);
    text.txt2 = "Turn: " + std::to_string(setup.currentTurn) +
                ", Phase: " + phaseName(game, setup.currentPhase);
}
