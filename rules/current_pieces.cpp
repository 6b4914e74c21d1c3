/*
 * Turns the current-piece indices into pointers, using one bounds check for both lists.
 */
#include "rules/current_pieces.h"

#include "world/game_state.h"

namespace {

template <typename Piece> Piece* pieceAt(std::vector<Piece>& pieces, int index) {
    // Negative and past-the-end indices both give nullptr instead of indexing the vector.
    if (index < 0 || index >= static_cast<int>(pieces.size())) return nullptr;
    return &pieces[static_cast<std::size_t>(index)];
}

} // namespace

TGalanor* currentGalanor(GameState& game) {
    return pieceAt(game.galanors, game.currentUnit);
}

TShadowRizu* currentShadowRizu(GameState& game) {
    return pieceAt(game.shadowRizus, game.currentEnemy);
}
