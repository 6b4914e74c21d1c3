/*
 * Box searches around a position, one for each kind of Galanor target. Each passes its piece list
 * and a filter to one shared search.
 */
#include "rules/box_search.h"

#include "world/game_state.h"

#include <cstdlib>

namespace {

template <typename Piece, typename Eligible>
std::optional<TPoint> nearestWithin(const GameState& game, const std::vector<Piece>& pieces,
                                    TPoint centre, int r, Eligible eligible) {
    // Growing k from 1 lets a piece in a smaller box win over an earlier-listed piece farther out.
    // For example, with r 3, a unit two widths away is found at k 2 even when a unit three widths
    // away comes first in the list. The cost is up to r passes over the list.
    for (int k = 1; k <= r; ++k) {
        for (const Piece& piece : pieces) {
            if (eligible(piece) && withinBox(game, centre, k, {piece.x, piece.y}))
                return TPoint{piece.x, piece.y};
        }
    }
    return std::nullopt;
}

} // namespace

bool withinBox(const GameState& game, TPoint centre, int r, TPoint target) {
    const TGameSetup& setup = game.gameSetup;
    // Positions are held to the readers' limits, so the products stay small.
    return std::abs(target.x - centre.x) <= r * setup.xIconSize &&
           std::abs(target.y - centre.y) <= r * setup.yIconSize;
}

std::optional<TPoint> nearestGalanorFortress(const GameState& game, TPoint centre, int r) {
    return nearestWithin(game, game.fortresses, centre, r,
                         [](const TFortress& fortress) { return fortress.galanorOwned == 1; });
}

std::optional<TPoint> nearestGalanorUnit(const GameState& game, TPoint centre, int r) {
    return nearestWithin(game, game.galanors, centre, r,
                         [](const TGalanor& unit) { return unit.visible == 1 && unit.alive == 1; });
}

std::optional<TPoint> nearestGalanorRuneRing(const GameState& game, TPoint centre, int r) {
    return nearestWithin(game, game.runeRings, centre, r,
                         [](const TRuneRing& ring) { return ring.galanorOwned == 1; });
}
