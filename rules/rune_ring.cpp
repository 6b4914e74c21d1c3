#include "rules/rune_ring.h"

#include "app/game.h"

void TRuneRing::draw(media::Media& media, int ox, int oy) const {
    media.drawImage(picture, static_cast<float>(ox + x), static_cast<float>(oy + y), 0);
}

TRuneRing& TRuneRing::Create(Game& game) {
    TRuneRing& ring = game.runeRings.emplace_back();
    ring.index = static_cast<int>(game.runeRings.size()) - 1;
    ring.takenOverSound = game.media.loadSound("incbin::fortressFallen.ogg");
    return ring;
}
