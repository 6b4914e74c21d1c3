#include "rules/battle.h"

#include "app/game.h"

TFighting& TFighting::Create(Game& game) {
    media::Media& m = game.media;
    TFighting battle;
    battle.index = static_cast<int>(game.battles.size());
    battle.picture = m.loadImage(game.gameSetup.oldTileSet == 1 ? "incbin::fightingOld.png"
                                                                : "incbin::fighting.png");
    return game.battles.emplace_back(std::move(battle));
}

void TFighting::destroy(Game& game, int index) {
    if (index < 0 || index >= static_cast<int>(game.battles.size())) return;
    game.battles.erase(game.battles.begin() + index);
}

void TFighting::destroyAll(Game& game) {
    game.battles.clear();
}
