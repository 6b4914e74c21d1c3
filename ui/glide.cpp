#include "ui/glide.h"

#include "rules/movement.h"
#include "ui/frame_renderer.h"
#include "ui/game_screen.h"
#include "ui/unit_panel.h"

namespace {

// A glide that has not arrived after this many steps gives up: a target off
// the hex grid could otherwise be circled for ever.
constexpr int maxGlideSteps = 45;
// The longest the next-unit search may take, in wall-clock milliseconds.
constexpr std::uint32_t nextUnitSearchLimitMs = 10000;
constexpr int nextUnitGlideDelayMs = 125;

bool canStillMove(const TGalanor& unit) {
    return unit.alive == 1 && unit.visible == 1 && (unit.activeThisTurn == 0 || unit.moves > 0);
}

} // namespace

void glideCursorTo(GameScreen& game, TPoint target, const GlideOptions& options) {
    int tx = target.x;
    const int ty = target.y;
    TSelector& cursor = game.selector;
    const TGameSetup& setup = game.gameSetup;
    const int halfWidth = setup.xIconSize / 2;
    int steps = 0;
    while (cursor.x != tx || cursor.y != ty) {
        const Direction direction = stepDirection(cursor.x, cursor.y, tx, ty);
        if (moveInDirection(cursor, setup, direction) == -1)
            moveInDirection(cursor, setup, pairedDirection(direction));
        // A target half a hex off the grid on the cursor's row is reached
        // where the cursor stands.
        if (cursor.y == ty && cursor.x == tx - halfWidth) {
            tx -= halfWidth;
        } else if (cursor.y == ty && cursor.x == tx + halfWidth) {
            tx += halfWidth;
        }
        if (steps > maxGlideSteps) break;
        if (options.frames != GlideFrames::None) {
            drawFrame(game, {.infoBox = options.frames == GlideFrames::MapWithInfoBox});
        }
        game.media.delay(options.stepDelayMs);
        ++steps;
    }
    switch (options.panel) {
    case GlidePanel::CurrentUnit:
        showUnitPanel(game, tx, ty, {.currentUnit = true});
        break;
    case GlidePanel::TargetHex:
        showUnitPanel(game, tx, ty);
        break;
    case GlidePanel::Cleared:
        game.gameText.clearTxt(game.media);
        break;
    }
}

void selectNextUnit(GameScreen& game) {
    // The walk covers the whole Galanor list, not just the scenario's
    // starting army size: every record that is alive and on the map can be
    // reached, whatever the settings file says about the army's size.
    const int candidates = static_cast<int>(game.galanors.size());
    if (candidates == 0) return;
    int& marker = game.gameSetup.nextUnitMarker;
    if (marker < 0 || marker >= candidates) marker = 0;
    const std::uint32_t started = game.media.millisecs();
    for (int tried = 0; tried < candidates; ++tried) {
        if (game.media.millisecs() - started > nextUnitSearchLimitMs) return;
        const int candidate = (marker + tried) % candidates;
        const TGalanor& unit = game.galanors[static_cast<std::size_t>(candidate)];
        if (!canStillMove(unit)) continue;
        game.currentUnit = candidate;
        // The next search starts after this unit, so repeated presses visit
        // every movable unit in turn.
        marker = (candidate + 1) % candidates;
        game.gameText.clearTxt(game.media);
        glideCursorTo(game, {unit.x, unit.y},
                      {.panel = GlidePanel::CurrentUnit, .stepDelayMs = nextUnitGlideDelayMs});
        showUnitPanel(game, unit.x, unit.y);
        return;
    }
}
