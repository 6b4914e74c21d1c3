#include "rules/fortress.h"

#include "app/game.h"

TFortress& TFortress::Create(Game& game) {
    TFortress& fortress = game.fortresses.emplace_back();
    fortress.index = static_cast<int>(game.fortresses.size()) - 1;
    return fortress;
}
