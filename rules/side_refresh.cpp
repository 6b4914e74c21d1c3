/*
 * Refreshes one side's pieces after its phase. Each visible living unit is reset first, and then
 * the stack places of the whole list are repaired, hidden units included.
 */
#include "rules/side_refresh.h"

#include "rules/piece_lookups.h"

#include "world/game_state.h"

namespace {

// The stacking value of dead units.
constexpr int deadPlace = 100;

template <typename Unit> void fixStackPlaces(std::vector<Unit>& units) {
    for (Unit& unit : units) {
        // Runs over every unit, not only the ones the reset loop touched.
        if (unit.alive == 1 && unit.z < 0) unit.z = 0;
        if (unit.alive == 0 && unit.z != deadPlace) unit.z = deadPlace;
    }
}

} // namespace

void refreshSide(GameState& game, Side side) {
    if (side == Side::Galanor) {
        for (TGalanor& unit : game.galanors) {
            if (unit.visible != 1 || unit.alive != 1) continue;
            // This is read before the reset, because the base reset clears activeThisTurn and
            // every unit would then look idle.
            const bool idle = unit.activeThisTurn == 0;
            unit.reset(0);
            // A unit that rested inside a friendly fortress recovers twice.
            if (idle && findFortress(game, unit.x, unit.y, 1) != -1) unit.reset(0);
        }
        fixStackPlaces(game.galanors);
    } else {
        for (TShadowRizu& unit : game.shadowRizus) {
            if (unit.visible == 1 && unit.alive == 1) unit.reset(game.gameSetup.level);
        }
        fixStackPlaces(game.shadowRizus);
    }
}
