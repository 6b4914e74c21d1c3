/*
 * Counts and finds pieces at a map position by scanning the `GameState` lists in order. Each find
 * writes every visited index into a current-piece global, so callers rely on that side effect as
 * well as on the return value. `mobiliseAt` combines a find for a hidden, inactive top unit with
 * mobilisation, a sight refresh, a sound and a notice. It then runs a second find to leave
 * `currentUnit` on the active shown unit.
 */
#include "rules/piece_lookups.h"

#include "rules/mobilisation_notice.h"
#include "world/game_state.h"
#include "world/visibility.h"

namespace {

template <typename Unit> int countUnitsAt(std::vector<Unit>& units, int x, int y, int stopAtTwo) {
    int count = 0;
    for (Unit& unit : units) {
        if (unit.x != x || unit.y != y || unit.visible != 1 || unit.alive != 1) continue;
        ++count;
        // Only counted units are lifted to z 0. After an early stop at two, later matches keep
        // their place.
        if (unit.z < 0) unit.z = 0;
        // With `stopAtTwo` set, three matching units still count as 2.
        if (stopAtTwo == 1 && count == 2) return 2;
    }
    return count;
}

// Walks `pieces` in list order, leaving each visited index in `current`.
template <typename Piece, typename Match>
int findPiece(const std::vector<Piece>& pieces, int& current, Match matches) {
    for (const Piece& piece : pieces) {
        // The global is set before the test. A hit leaves it on the match, a miss leaves it on the
        // last piece, and an empty list leaves it untouched.
        current = piece.index;
        if (matches(piece)) return piece.index;
    }
    return -1;
}

} // namespace

int galanorsAt(GameState& game, int x, int y, int stopAtTwo) {
    return countUnitsAt(game.galanors, x, y, stopAtTwo);
}

int shadowLordsAt(GameState& game, int x, int y, int stopAtTwo) {
    return countUnitsAt(game.shadowRizus, x, y, stopAtTwo);
}

int findGalanor(GameState& game, int x, int y, int z, int active, int visible) {
    return findPiece(game.galanors, game.currentUnit, [&](const TGalanor& unit) {
        return unit.x == x && unit.y == y && unit.z == z && unit.visible == visible &&
               unit.active == active && unit.alive == 1;
    });
}

int findShadowRizu(GameState& game, int x, int y) {
    return findPiece(game.shadowRizus, game.currentEnemy, [&](const TShadowRizu& unit) {
        return unit.x == x && unit.y == y && unit.visible == 1 && unit.alive == 1;
    });
}

int findFortress(GameState& game, int x, int y, int owner) {
    return findPiece(game.fortresses, game.currentFortress, [&](const TFortress& fortress) {
        return fortress.x == x && fortress.y == y && fortress.galanorOwned == owner;
    });
}

int findRuneRing(GameState& game, int x, int y, int owner) {
    return findPiece(game.runeRings, game.currentRuneRing, [&](const TRuneRing& ring) {
        return ring.x == x && ring.y == y && ring.galanorOwned == owner;
    });
}

int mobiliseAt(GameState& game, Presentation& show, int x, int y) {
    const int found = findGalanor(game, x, y, 0, 0, 0);
    if (found != -1) {
        // `Create` gives each piece its list position as its index, so the found index addresses
        // the vector directly.
        TGalanor& unit = game.galanors[static_cast<std::size_t>(found)];
        unit.mobiliseUnit();
        refreshVisibility(game);
        show.playSound(SoundCue::Reinforcements);
        show.showMobilisation(
            mobilisationNotice(unit.name, unit.tribe, unit.warriors, unit.riders));
    }
    // The result is discarded; this call runs only for its effect on `currentUnit`, whether or not
    // a unit was mobilised.
    findGalanor(game, x, y, 0, 1, 1);
    return 0;
}
