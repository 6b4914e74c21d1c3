// One hex of the map (`TMap`), the grids of the main map and the overview map,
// and the tables keyed by the terrain and region letters: pictures, overview
// pictures, heights, names and values.
#pragma once

#include "world/hex_geometry.h"

#include <string>
#include <string_view>
#include <vector>

struct GameModel;
struct TGameSetup;
struct TerrainKind;

// The blending strip laid over one edge of a tile: the tile's own ground and
// its neighbour's (folded to the five grounds that blend) and which of the
// two drawings of the pair.
struct EdgeBlend {
    char own = 0;
    char other = 0;
    int variant = 0;
    friend bool operator==(const EdgeBlend&, const EdgeBlend&) = default;
};

struct TMap {
    int x = 0; // main map: map pixels of the top-left corner; overview: screen pixels
    int y = 0;
    int z = 0;
    // What picks the tile's picture: the terrain it shows (none until a
    // known letter was read) and which of that terrain's drawings (1..3).
    const TerrainKind* pictureKind = nullptr;
    int variant = 1;
    EdgeBlend blendBR;
    int tranBRImage = 0;
    EdgeBlend blendTR;
    int tranTRImage = 0;
    EdgeBlend blendR;
    int tranRImage = 0;
    std::string terrainType; // one letter, or "" where the map line was too short
    std::string regionType;
    int empty = 1;
    int numberOfUnits = 0;
    int indexX = 0; // column
    int indexY = 0; // row
    int height = 0;
    int visited = 0;   // the player has seen this tile at some time
    int canBeSeen = 0; // the tile is in sight now

    static TMap Create() { return TMap{}; }
    friend bool operator==(const TMap&, const TMap&) = default;
};

// A 30 x 29 grid of tiles indexed [column][row]. Anything that starts from a
// position goes through `find` or `findAt`, which answer nullptr off the map,
// so a damaged position can never reach outside the grid.
class TileGrid {
  public:
    TileGrid() : tiles_(hexgrid::columns * hexgrid::rows) {}

    TMap* find(int column, int row);
    const TMap* find(int column, int row) const;
    // The tile containing map pixel position (x, y).
    TMap* findAt(int x, int y);
    const TMap* findAt(int x, int y) const;

    // For loops over the whole grid: column 0..29, row 0..28 only.
    TMap& operator()(int column, int row) { return tiles_[index(column, row)]; }
    const TMap& operator()(int column, int row) const { return tiles_[index(column, row)]; }

    // Set once the map reader has given the tiles their places.
    bool placed = false;

    friend bool operator==(const TileGrid&, const TileGrid&) = default;

  private:
    static int index(int column, int row) { return column * hexgrid::rows + row; }
    std::vector<TMap> tiles_;
};

// How a terrain's picture name is put together from its base name, the
// tile-set suffix and the variant.
enum class PictureForm {
    Variants,    // base + suffix + variant: "grass" "Old" "1"
    SuffixFirst, // suffix + base: "Old" "fortress"
    SuffixLast,  // base + suffix: "bridge" "Old"
};

// What a terrain letter stands for.
struct TerrainKind {
    const char* letter;
    const char* name; // shown to the player
    const char* pictureBase;
    PictureForm form;
    const char* overviewPicture;
    int height;
    int value; // weight of the terrain in battle and in the computer's plans
};

struct RegionKind {
    const char* letter;
    const char* name;
    int value;
};

inline constexpr int terrainKindCount = 14;

// The place of `kind` in the terrain table, 0 .. terrainKindCount - 1.
int terrainKindIndex(const TerrainKind& kind);

// The entry for a terrain or region letter; nullptr for any other letter
// (including the empty one).
const TerrainKind* findTerrain(std::string_view letter);
const RegionKind* findRegion(std::string_view letter);

// "Old" with the alternative tile pictures, else empty.
std::string tileSetSuffix(const TGameSetup& setup);

// The picture of a main map tile of `kind`: `variant` (1..3) applies to the
// sets that have variants.
std::string tilePictureName(const TerrainKind& kind, std::string_view suffix, int variant);

// Stores `letter` on both tiles and gives them the pictures and height it
// calls for; the main tile draws one of the terrain's variants. A letter not
// in the table keeps the tiles' pictures and height.
void applyTerrain(GameModel& game, TMap& tile, TMap& overviewTile, std::string_view letter);
