/*
 * Keeps the stack places of units that share a hex in order. Every operation goes through
 * forStack, so hidden and dead units keep their z. The side-named functions only choose the
 * Galanor or ShadowRizu list for the shared templates. exceptIndex lets the arriving or departing
 * unit keep its own place while the others shift around it.
 */
#include "rules/stacking.h"

#include "rules/current_pieces.h"
#include "world/game_state.h"

#include <algorithm>

namespace {

// Calls `change` for every visible living unit of the list at (x, y).
template <typename Unit, typename Change>
void forStack(std::vector<Unit>& units, int x, int y, Change change) {
    for (Unit& unit : units) {
        if (unit.x == x && unit.y == y && unit.visible == 1 && unit.alive == 1) change(unit);
    }
}

template <typename Unit> void cycleStack(std::vector<Unit>& units, int x, int y, int count) {
    // Example with count 3 and places 0, 1, 2: the top unit goes to 2, and the units at 1 and 2
    // rise to 0 and 1.
    forStack(units, x, y,
             [count](Unit& unit) { unit.z = unit.z == 0 ? count - 1 : std::max(unit.z - 1, 0); });
}

template <typename Unit>
void shiftStack(std::vector<Unit>& units, int x, int y, int exceptIndex, int mode) {
    forStack(units, x, y, [exceptIndex, mode](Unit& unit) {
        // This compares the unit's index field, not its position in the list.
        if (unit.index == exceptIndex) return;
        if (mode == 0) {
            ++unit.z;
        } else if (mode == 1) {
            unit.z = std::max(unit.z - 1, 0);
        }
    });
}

template <typename Unit>
void closeGap(std::vector<Unit>& units, int x, int y, int z, int exceptIndex) {
    forStack(units, x, y, [z, exceptIndex](Unit& unit) {
        // Only units below the vacated place rise, so the places stay contiguous. Example: with
        // places 0, 1, 2, 3, if the unit at 1 leaves, the units at 2 and 3 become 1 and 2.
        if (unit.index != exceptIndex && unit.z > z) unit.z = std::max(unit.z - 1, 0);
    });
}

} // namespace

void cycleGalanorStack(GameState& game, int x, int y, int count) {
    cycleStack(game.galanors, x, y, count);
}

void cycleShadowRizuStack(GameState& game, int x, int y, int count) {
    cycleStack(game.shadowRizus, x, y, count);
}

void shiftGalanorStack(GameState& game, int x, int y, int exceptIndex, int mode) {
    shiftStack(game.galanors, x, y, exceptIndex, mode);
}

void shiftShadowRizuStack(GameState& game, int x, int y, int exceptIndex, int mode) {
    shiftStack(game.shadowRizus, x, y, exceptIndex, mode);
}

void closeStackGap(GameState& game, int x, int y, int z, int exceptIndex, Side side) {
    if (side == Side::Galanor) {
        closeGap(game.galanors, x, y, z, exceptIndex);
    } else {
        closeGap(game.shadowRizus, x, y, z, exceptIndex);
    }
}

void putDownUnit(GameState& game, int x, int y, int index) {
    // With no current Galanor only the stack shift happens, and the shift skips the unit numbered
    // `index`, which keeps its own z.
    if (TGalanor* unit = currentGalanor(game)) unit->active = 0;
    shiftGalanorStack(game, x, y, index, 0);
}
