#include "rules/shadow_rizu.h"

#include "app/game.h"

void TShadowRizu::checkForWarriors(int level) {
    moves = (warriors > 0 ? 4 : 6) + level - 1;
}

void TShadowRizu::reset(int level) {
    fighting = 0;
    moves = level + 3;
    fatigue = 0;
}

TShadowRizu& TShadowRizu::Create(Game& game) {
    TShadowRizu& unit = game.shadowRizus.emplace_back();
    unit.index = static_cast<int>(game.shadowRizus.size()) - 1;
    unit.picture = game.media.loadImage("incbin::shadowRizu.png");
    unit.multipleUnits = game.media.loadImage("incbin::multiple-shadowLords.png");
    return unit;
}
