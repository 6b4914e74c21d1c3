#include "world/visibility.h"

#include "app/game.h"

int revealAllForBeginner(Game& game) {
    const int seen = game.gameSetup.level == 1 ? 1 : 0;
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row) {
            TMap& tile = game.mapTiles(column, row);
            tile.visited = seen;
            tile.canBeSeen = seen;
        }
    }
    return 0;
}
