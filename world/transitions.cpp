#include "world/transitions.h"

#include "world/game_model.h"

#include <string>

namespace {

// Mountains and hills blend like plains, forested hills like forest, snow
// like icy wastes.
std::string_view foldTerrain(std::string_view letter) {
    if (letter == "m" || letter == "h") return "g";
    if (letter == "o") return "w";
    if (letter == "k" || letter == "t") return "i";
    return letter;
}

bool blends(std::string_view letter) {
    return letter == "g" || letter == "d" || letter == "s" || letter == "w" || letter == "i";
}

// The folded terrain letter of the tile at (column, row), or "" off the map.
std::string_view foldedLetterAt(const GameModel& game, int column, int row) {
    const TMap* tile = game.mapTiles.find(column, row);
    return tile != nullptr ? foldTerrain(tile->terrainType) : std::string_view{};
}

} // namespace

bool blendStripExists(std::string_view own, std::string_view other) {
    // Every ground blends with plains, and water with forest and icy wastes;
    // the other pairs (desert beside water, say) have no strip.
    const auto pair = [&](std::string_view a, std::string_view b) {
        return (own == a && other == b) || (own == b && other == a);
    };
    if (own == other || !blends(own) || !blends(other)) return false;
    return own == "g" || other == "g" || pair("s", "w") || pair("s", "i");
}

int setTransition(GameModel& game, std::string_view edge, std::string_view own,
                  std::string_view other, int column, int row) {
    const int variant = game.random.range(1, 2);
    TMap* tile = game.mapTiles.find(column, row);
    if (tile == nullptr) return 0;

    const auto fill = [&](EdgeBlend& blend, int& flag) {
        blend = {};
        flag = 0;
        if (game.gameSetup.oldTileSet != 0 || !blendStripExists(own, other)) return;
        blend = {own.empty() ? '\0' : own[0], other.empty() ? '\0' : other[0], variant};
        flag = 1;
    };
    const int lastRow = hexgrid::rows - 1;
    if (edge == "r") {
        fill(tile->blendR, tile->tranRImage);
    } else if (edge == "tr" && row > 0) {
        fill(tile->blendTR, tile->tranTRImage);
    } else if (edge == "br" && row < lastRow) {
        fill(tile->blendBR, tile->tranBRImage);
    }
    return 0;
}

int buildTransitions(GameModel& game, std::string_view terrainFileName) {
    if (game.files.type(terrainFileName) != media::FileType::File) return 0;

    for (int row = 0; row < hexgrid::rows; ++row) {
        // The upper-right and lower-right neighbours lie one column further
        // on even rows, in the same column on odd rows.
        const int k = row % 2 == 0 ? 1 : 0;
        for (int column = 0; column < hexgrid::columns; ++column) {
            const std::string own(foldTerrain(game.mapTiles(column, row).terrainType));
            if (!blends(own)) continue;
            const std::string topRight(foldedLetterAt(game, column + k, row - 1));
            const std::string right(foldedLetterAt(game, column + 1, row));
            const std::string bottomRight(foldedLetterAt(game, column + k, row + 1));
            if (blends(topRight) && topRight != own) {
                setTransition(game, "tr", own, topRight, column, row);
            }
            if (blends(right) && right != own) setTransition(game, "r", own, right, column, row);
            if (blends(bottomRight) && bottomRight != own) {
                setTransition(game, "br", own, bottomRight, column, row);
            }
        }
    }
    return 0;
}

int clearTransitions(GameModel& game) {
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row) {
            TMap& tile = game.mapTiles(column, row);
            tile.tranBRImage = tile.tranRImage = tile.tranTRImage = 0;
            tile.blendBR = tile.blendR = tile.blendTR = {};
        }
    }
    return 0;
}
