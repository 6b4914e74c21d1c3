#include "rules/battle.h"

#include "app/game.h"

TFighting& TFighting::Create(Game& game) {
    media::Media& m = game.media;
    TFighting battle;
    battle.index = static_cast<int>(game.battles.size());
    battle.picture = m.loadImage(game.gameSetup.oldTileSet == 1 ? "incbin::fightingOld.png"
                                                                : "incbin::fighting.png");
    battle.engagedSound = m.loadSound("incbin::engaged.ogg");
    battle.sorcerySound = m.loadSound("incbin::summonSorcery.ogg");
    battle.fightingSound = m.loadSound("incbin::fighting.ogg");
    return game.battles.emplace_back(std::move(battle));
}

void TFighting::draw(media::Media& media, int ox, int oy) const {
    media.drawImage(picture, static_cast<float>(ox + x), static_cast<float>(oy + y), 0);
}

void TFighting::destroy(Game& game, int index) {
    if (index < 0 || index >= static_cast<int>(game.battles.size())) return;
    game.battles.erase(game.battles.begin() + index);
}

void TFighting::destroyAll(Game& game) {
    game.battles.clear();
}

void TFighting::drawAll(Game& game, int ox, int oy) {
    for (const TFighting& battle : game.battles)
        battle.draw(game.media, ox, oy);
}
