/*
 * Draws the outlined white title block at the top of the map screen: a credit line, the scenario
 * title, the turn count and the phase name. Each centred line starts left of column 380 by half
 * its estimated width. That estimate is the character count times a fixed per-line width in
 * hundredths of a pixel.
 */
#include "ui/title_lines.h"

#include "ui/frame_renderer.h"
#include "ui/game_screen.h"
#include "ui/phases.h"

namespace {

constexpr int centreX = 380;
constexpr int creditX = 280;
// Pixels per character, in hundredths, for each centred line.
constexpr int titleWidth = 360;
constexpr int turnWidth = 375;
constexpr int phaseWidth = 385;

void drawLine(GameScreen& game, const std::string& text, int x, int y) {
    drawOutline(game, text, x, y, 255, 255, 255);
    game.media.drawText(text, static_cast<float>(x), static_cast<float>(y));
}

void drawCentredLine(GameScreen& game, const std::string& text, int hundredthsPerCharacter, int y) {
    // The length is text.size(), a count of bytes, which matches the character count only for
    // single-byte text.
    drawLine(game, text, titleLineX(static_cast<int>(text.size()), hundredthsPerCharacter), y);
}

} // namespace

int titleLineX(int length, int hundredthsPerCharacter) {
    // Whole-number arithmetic keeps 25 x 3.6 at exactly 90; integer division
    // truncates toward zero as the line's place requires.
    return (centreX * 100 - length * hundredthsPerCharacter) / 100;
}

std::string scenarioTitle(int scenario) {
    if (scenario == 0) return "#1 Resistance in Galanor";
    if (scenario == 1) return "#2 Northern Wastes";
    // An empty title puts the centred line at x = 380 with nothing drawn visibly.
    return "";
}

void drawTitleLines(GameScreen& game) {
    const TGameSetup& setup = game.gameSetup;
    // The credit is not centred; it sits at a fixed column near the top edge.
    drawLine(game, "By Vostrel v1.0", creditX, 2);
    drawCentredLine(game, scenarioTitle(setup.scenario), titleWidth, 18);
    drawCentredLine(
        game, "Turn " + std::to_string(setup.currentTurn) + " of " + std::to_string(setup.turns),
        turnWidth, 34);
    drawCentredLine(game, "Phase: " + phaseName(game, setup.phase()), phaseWidth, 50);
}
