#include "rules/galanor.h"

#include "app/game.h"

TGalanor& TGalanor::Create(Game& game) {
    TGalanor& unit = game.galanors.emplace_back();
    unit.index = static_cast<int>(game.galanors.size()) - 1;
    unit.multipleUnits = game.media.loadImage("incbin::multiple-galanors.png");
    return unit;
}
