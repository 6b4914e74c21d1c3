/*
 * Rates a finished scenario and shows the result. `scoreCounters` copies the game-state counters,
 * `scoreGame` turns them into a card, and `bestScore` weighs the shown overall score against the
 * best kept for the scenario played. `showScoreScreen` stores the new best in the game state
 * before its loop, then redraws the whole screen every frame until an input closes it. Only after
 * that does it rewrite the settings file, and only when the best was matched or beaten.
 */
#include "app/score_screen.h"

#include "app/game.h"
#include "app/scoring.h"
#include "ui/frame_renderer.h"
#include "ui/screen_input.h"
#include "world/game_info.h"
#include "world/scenario_facts.h"

#include <string>

namespace {

constexpr float panelOpacity = 0.975f;
constexpr int lineSpacing = 40;

// The outline goes down first and the plain text is drawn over it at the same place.
void writeLine(Game& game, const std::string& text, int x, int y) {
    drawOutline(game, text, x, y, 255, 255, 255);
    game.media.drawText(text, static_cast<float>(x), static_cast<float>(y));
}

// Cut toward zero through `ScoreCard::shown`, so 87.9 reads "87%".
std::string percent(const char* label, float value) {
    return std::string(label) + std::to_string(ScoreCard::shown(value)) + "%";
}

void drawScoreScreen(Game& game, const ScoreCard& card, const BestScore& best) {
    media::Media& m = game.media;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    // The map is drawn without being presented, so the panel and text are added to it before the
    // single flip at the end.
    drawFrame(game, {.present = false});
    m.setAlpha(panelOpacity);
    m.drawImage(game.gameText.infoScreen, static_cast<float>(cx - 370),
                static_cast<float>(cy - 270), 0);
    m.setAlpha(1.0f);

    selectFont(game, game.fonts.heading);
    writeLine(game, "Score", cx - 50, cy - 250);
    const std::string lines[] = {
        percent("Scenario Completed: ", card.scenarioCompleted),
        percent("Fortresses Owned: ", card.fortressesOwned),
        percent("RuneRings Owned: ", card.runeRingsOwned),
        percent("ShadowRizu Units Dead: ", card.shadowRizuUnitsDead),
        percent("Galanor Units Left: ", card.galanorUnitsLeft),
        percent("Losses Comparison: ", card.lossesComparison),
        percent("Time Taken: ", card.timeTaken),
        percent("Overall: ", card.overall),
    };
    int y = cy - 160;
    for (const std::string& line : lines) {
        writeLine(game, line, cx - 200, y);
        y += lineSpacing;
    }

    selectFont(game, game.fonts.body);
    // The longer new-best line starts further left to stay on the panel.
    writeLine(game, bestScoreLine(best), best.newBest ? cx - 300 : cx - 200, cy + 180);
    m.drawImage(game.pictures.okIntroButton, static_cast<float>(cx - 10),
                static_cast<float>(cy + 240), 0);
    m.flip(-1);
}

} // namespace

ScoreCounters scoreCounters(const TGameSetup& s) {
    return {s.winGame,
            s.currentTurn,
            s.fortresses,
            s.fortressesG,
            s.runeRings,
            s.runeRingsG,
            s.gUnits,
            s.gUnitsLeft,
            s.slUnits,
            s.slUnitsLeft,
            s.totalGWarriorLosses,
            s.totalGRiderLosses,
            s.totalSLWarriorLosses,
            s.totalSLRiderLosses};
}

void showScoreScreen(Game& game) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    const ScoreCard card = scoreGame(scoreCounters(setup));
    BestScores kept{setup.scenario1Score, setup.scenario2Score};
    // A reference into the local copy; the two assignments below carry its change back into
    // `setup`.
    int& stored = kept.of(setup.scenario);
    // Decided once, on the first frame: the line stays as chosen.
    const BestScore best = bestScore(stored, ScoreCard::shown(card.overall));
    stored = best.best;
    setup.scenario1Score = kept.scenario1Score;
    setup.scenario2Score = kept.scenario2Score;

    m.showPointer();
    ScreenInput input(m);
    for (;;) {
        drawScoreScreen(game, card, best);
        const int character = input.nextCharacter();
        const bool clicked = input.leftClicked();
        const bool button = input.joystickButtonDown(0);
        // Characters 1 to 8 (backspace and the like) do not close the screen.
        if (character >= 9 || clicked || button || m.closeRequested()) break;
    }
    m.hidePointer();
    // The write happens after the loop, so the file is not touched while the screen is up.
    if (best.newBest) game.files.writeAtomically(settingsFileName, {newBestSettingsLine(setup)});
}
