/*
 * Keeps the terrain and region tables keyed by one-letter codes, the tile grid's lookups, and the
 * step that turns a map letter into a tile's terrain and picture. findAt turns a map pixel
 * position into a hex with hexAt, then find bounds-checks it, so an off-map position gives null.
 * applyTerrain looks the letter up in the terrain table and draws a picture variant for Variants
 * kinds. It then points both the main and the overview tile at the same table entry.
 */
#include "world/map_tile.h"

#include "world/game_model.h"

#include <array>

namespace {

using enum PictureForm;

// A tile's pictureKind points into this array, which terrainKindIndex needs to recover a position.
const std::array<TerrainKind, terrainKindCount> terrainKinds = {{
    {"m", "Mountains", "mountain", Variants, "mountainMini.png", 2, 6},
    {"o", "Forested Hills", "woodedHill", Variants, "woodedHillMini.png", 0, 6},
    {"s", "Water", "water", Variants, "waterMini.png", 0, 6},
    {"w", "Forest", "forest", Variants, "forestMini.png", -1, 4},
    {"i", "Icy Wastes", "icyWastes", Variants, "icyWastesMini.png", 2, 4},
    {"g", "Plains", "grass", Variants, "grassMini.png", 0, 2},
    {"h", "Hills", "hills", Variants, "hillsMini.png", 1, 4},
    {"d", "Desert", "desert", Variants, "desertMini.png", 0, 1},
    {"f", "Fortress", "fortress", SuffixFirst, "fortressMini.png", 0, 2},
    {"c", "Citadel", "citadel", SuffixFirst, "fortressMini.png", 0, 5},
    {"r", "Rune Ring", "runeRing", SuffixFirst, "runeRingMini.png", 0, 2},
    {"t", "Snow Covered Plains", "snow", Variants, "snowMini.png", 0, 2},
    {"k", "Snow Covered Mountains", "snowMountain", Variants, "snowMtnMini.png", 2, 4},
    {"b", "Bridge", "bridge", SuffixLast, "bridgeMini.png", 0, 1},
}};

const std::array<RegionKind, 6> regionKinds = {{
    {"s", "ShadowLands", 1},
    {"i", "Imryth", 2},
    {"v", "Savantor", 3},
    {"h", "Heredach", 4},
    {"r", "Rovanium", 5},
    {"m", "Morgalion", 6},
}};

} // namespace

TMap* TileGrid::find(int column, int row) {
    // A column or row outside the grid gives null, which callers must test.
    return hexgrid::onMap(column, row) ? &tiles_[index(column, row)] : nullptr;
}

const TMap* TileGrid::find(int column, int row) const {
    return hexgrid::onMap(column, row) ? &tiles_[index(column, row)] : nullptr;
}

TMap* TileGrid::findAt(int x, int y) {
    const TPoint hex = hexAt(x, y);
    return find(hex.x, hex.y);
}

const TMap* TileGrid::findAt(int x, int y) const {
    const TPoint hex = hexAt(x, y);
    return find(hex.x, hex.y);
}

int terrainKindIndex(const TerrainKind& kind) {
    // Only for kinds taken from terrainKinds: Plains, for example, gives 5.
    return static_cast<int>(&kind - terrainKinds.data());
}

// The whole string is compared, so an empty or longer letter matches nothing and gives null.
const TerrainKind* findTerrain(std::string_view letter) {
    for (const TerrainKind& kind : terrainKinds) {
        if (letter == kind.letter) return &kind;
    }
    return nullptr;
}

const RegionKind* findRegion(std::string_view letter) {
    for (const RegionKind& kind : regionKinds) {
        if (letter == kind.letter) return &kind;
    }
    return nullptr;
}

std::string tileSetSuffix(const TGameSetup& setup) {
    return setup.oldTileSet == 1 ? "Old" : "";
}

// With suffix "Old", for example, grass variant 2 gives "incbin::grassOld2.png", fortress gives
// "incbin::Oldfortress.png" and bridge gives "incbin::bridgeOld.png".
std::string tilePictureName(const TerrainKind& kind, std::string_view suffix, int variant) {
    const std::string base = kind.pictureBase;
    const std::string sfx(suffix);
    switch (kind.form) {
    case Variants:
        return "incbin::" + base + sfx + std::to_string(variant) + ".png";
    case SuffixFirst:
        return "incbin::" + sfx + base + ".png";
    case SuffixLast:
        return "incbin::" + base + sfx + ".png";
    }
    return {};
}

void applyTerrain(GameModel& game, TMap& tile, TMap& overviewTile, std::string_view letter) {
    // The letter is stored even when unknown; picture, variant and height then keep their previous
    // values.
    tile.terrainType = letter;
    overviewTile.terrainType = letter;
    const TerrainKind* kind = findTerrain(letter);
    if (kind == nullptr) return;

    // Kinds without variants always use variant 1.
    int variant = 1;
    if (kind->form == Variants) {
        // The draw is made with either tile set so the random sequence does
        // not depend on it; the "Old" set has one picture per terrain.
        const int drawn = game.random.range(1, 3);
        if (game.gameSetup.oldTileSet != 1) variant = drawn;
    }
    // The overview tile gets only the kind, not the variant or height.
    tile.pictureKind = overviewTile.pictureKind = kind;
    tile.variant = variant;
    tile.height = kind->height;
}
