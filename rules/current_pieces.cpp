#include "rules/current_pieces.h"

#include "app/game.h"

namespace {

template <typename Piece> Piece* pieceAt(std::vector<Piece>& pieces, int index) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) return nullptr;
    return &pieces[static_cast<std::size_t>(index)];
}

} // namespace

TGalanor* currentGalanor(Game& game) {
    return pieceAt(game.galanors, game.currentUnit);
}

TShadowRizu* currentShadowRizu(Game& game) {
    return pieceAt(game.shadowRizus, game.currentEnemy);
}
