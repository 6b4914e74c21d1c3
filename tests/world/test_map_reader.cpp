/*
 * Tests loadMapFiles, which reads a terrain file and a region file into the 30-column by 29-row
 * grids game.mapTiles and game.miniMapTiles. Each file holds one line per row and one letter per
 * column. Every tile gets its terrain and region letter, a height and a picture from
 * game.mapPictures. The picture comes from the numbered variants of the normal tile set, or from
 * the old set when gameSetup.oldTileSet is 1. The fixture writes both files to its directory
 * before each read. The tests cover placement, overlong, short and missing lines, missing and
 * damaged files, and when existing tiles are laid out afresh.
 */
#include "world/map_reader.h"
#include "world_fixture.h"

#include <set>

using world_testing::lines;
using world_testing::uniformRows;
using world_testing::WorldTest;

namespace {

struct TerrainCase {
    char letter;
    std::string picture; // normal tile set; "#" stands for the variant
    std::string oldPicture;
    std::string overview;
    int height;
};

// Expected pictures and height per terrain letter: m, i and k sit at height 2, h at 1, w at -1 and
// the rest at 0. Letters f and c share one overview picture, and pictures without a '#' have no
// variants.
const TerrainCase terrainCases[] = {
    {'m', "mountain#.png", "mountainOld1.png", "mountainMini.png", 2},
    {'o', "woodedHill#.png", "woodedHillOld1.png", "woodedHillMini.png", 0},
    {'s', "water#.png", "waterOld1.png", "waterMini.png", 0},
    {'w', "forest#.png", "forestOld1.png", "forestMini.png", -1},
    {'i', "icyWastes#.png", "icyWastesOld1.png", "icyWastesMini.png", 2},
    {'g', "grass#.png", "grassOld1.png", "grassMini.png", 0},
    {'h', "hills#.png", "hillsOld1.png", "hillsMini.png", 1},
    {'d', "desert#.png", "desertOld1.png", "desertMini.png", 0},
    {'f', "fortress.png", "Oldfortress.png", "fortressMini.png", 0},
    {'c', "citadel.png", "Oldcitadel.png", "fortressMini.png", 0},
    {'r', "runeRing.png", "OldruneRing.png", "runeRingMini.png", 0},
    {'t', "snow#.png", "snowOld1.png", "snowMini.png", 0},
    {'k', "snowMountain#.png", "snowMountainOld1.png", "snowMtnMini.png", 2},
    {'b', "bridge.png", "bridgeOld.png", "bridgeMini.png", 0},
};

// Turns a table name into a picture key for one variant, e.g. "water#.png" with 2 becomes the
// prefixed "water2.png". A name without '#' gets only the prefix.
std::string withVariant(std::string name, int variant) {
    const auto mark = name.find('#');
    if (mark == std::string::npos) return "incbin::" + name;
    return "incbin::" + name.substr(0, mark) + std::to_string(variant) + name.substr(mark + 1);
}

struct MapReaderTest : WorldTest {
    void writeMaps(const std::vector<std::string>& terrain,
                   const std::vector<std::string>& region) {
        dir.write("terrain.map", lines(terrain));
        dir.write("region.map", lines(region));
    }
    // Always reads the two fixed file names writeMaps produces.
    void readMaps() { loadMapFiles(game, "terrain.map", "region.map"); }
};

} // namespace

TEST_F(MapReaderTest, EachLetterGetsItsPicturesAndHeightInBothTileSets) {
    for (int oldSet = 0; oldSet <= 1; ++oldSet) {
        game.gameSetup.oldTileSet = oldSet;
        for (const TerrainCase& c : terrainCases) {
            writeMaps(uniformRows(c.letter), uniformRows('i'));
            readMaps();
            SCOPED_TRACE(std::string(1, c.letter) + (oldSet ? " old" : ""));
            std::set<const media::ImageData*> seen;
            // Row 5 is checked across all 30 columns, and the set gathers the distinct pictures
            // used there.
            for (int column = 0; column < 30; ++column) {
                const TMap& tile = game.mapTiles(column, 5);
                ASSERT_NE(game.mapPictures.tile(tile, game.gameSetup).data(), nullptr);
                seen.insert(game.mapPictures.tile(tile, game.gameSetup).data());
                EXPECT_EQ(tile.height, c.height);
                EXPECT_EQ(tile.terrainType, std::string(1, c.letter));
                EXPECT_EQ(game.mapPictures.overviewCell(game.miniMapTiles(column, 5)).data(),
                          pictureOf("incbin::" + c.overview));
                // Overview tiles always have height 0, whatever the terrain.
                EXPECT_EQ(game.miniMapTiles(column, 5).height, 0);
            }
            std::set<const media::ImageData*> allowed;
            if (oldSet == 1) {
                allowed.insert(pictureOf("incbin::" + c.oldPicture));
            } else {
                for (int v = 1; v <= 3; ++v)
                    allowed.insert(pictureOf(withVariant(c.picture, v)));
            }
            for (const media::ImageData* picture : seen)
                EXPECT_TRUE(allowed.count(picture));
            // Thirty draws over three variants: every variant shows up.
            if (oldSet == 0) {
                EXPECT_EQ(seen.size(), allowed.size());
            }
        }
    }
}

TEST_F(MapReaderTest, PlacesTilesAndOverviewTilesByColumnAndRow) {
    game.screenCentreX = 400;
    writeMaps(uniformRows('g'), uniformRows('v'));
    readMaps();
    struct Place {
        int column, row, x, y, overviewX, overviewY;
    };
    // Map tiles sit 56 pixels apart per column and 57 per row, with odd rows shifted 28 left:
    // column 29 row 28 gives 1624,1596. With screen centre 400, overview cells start at 465,5 and
    // step 4 per column and 2 per row, with odd rows shifted 2 left. So column 29 row 27 gives 465
    // + 116 - 2 = 579 and 5 + 54 = 59.
    const Place places[] = {
        {0, 0, 0, 0, 465, 5},          {1, 1, 28, 57, 467, 7},        {0, 1, -28, 57, 463, 7},
        {29, 28, 1624, 1596, 581, 61}, {29, 27, 1596, 1539, 579, 59},
    };
    for (const Place& p : places) {
        const TMap& tile = game.mapTiles(p.column, p.row);
        const TMap& overview = game.miniMapTiles(p.column, p.row);
        EXPECT_EQ(tile.x, p.x);
        EXPECT_EQ(tile.y, p.y);
        EXPECT_EQ(tile.indexX, p.column);
        EXPECT_EQ(tile.indexY, p.row);
        EXPECT_EQ(overview.x, p.overviewX);
        EXPECT_EQ(overview.y, p.overviewY);
        EXPECT_EQ(overview.indexX, p.column);
        EXPECT_EQ(tile.regionType, "v");
        EXPECT_EQ(overview.regionType, "v");
        EXPECT_EQ(tile.empty, 1);
    }
}

TEST_F(MapReaderTest, LongShortAndMissingLinesAndUnknownLetters) {
    std::vector<std::string> terrain = uniformRows('g');
    terrain[0] = std::string(30, 'g') + "mmmm"; // extra letters ignored
    terrain[1] = std::string(29, 'h');          // column 29 gets the empty letter
    terrain[2] = std::string(29, 'g') + "Z";    // not a terrain letter
    terrain.resize(20);                         // rows 20..28 missing
    writeMaps(uniformRows('g'), uniformRows('s'));
    readMaps();
    // The first all-grass read fixes the picture that the empty letter at column 29 of row 1 must
    // keep after the damaged read.
    const media::ImageData* grassPicture =
        game.mapPictures.tile(game.mapTiles(29, 1), game.gameSetup).data();

    // A region file of one line sets only columns 0 to 2 of row 0, leaving every other region
    // letter empty.
    writeMaps(terrain, {"ivh"});
    readMaps();
    EXPECT_EQ(game.mapTiles(29, 0).terrainType, "g");
    EXPECT_EQ(game.mapTiles(29, 1).terrainType, "");
    EXPECT_EQ(game.mapTiles(28, 1).terrainType, "h");
    EXPECT_EQ(game.mapTiles(28, 1).height, 1);
    // Letters without a table entry keep the tile's picture and height.
    EXPECT_EQ(game.mapPictures.tile(game.mapTiles(29, 1), game.gameSetup).data(), grassPicture);
    EXPECT_EQ(game.mapTiles(29, 2).terrainType, "Z");
    EXPECT_NE(game.mapPictures.tile(game.mapTiles(29, 2), game.gameSetup).data(), nullptr);
    // Row 25 lies among the rows cut off by the resize, so its tiles get the empty letter.
    EXPECT_EQ(game.mapTiles(5, 25).terrainType, "");
    EXPECT_EQ(game.mapTiles(0, 0).regionType, "i");
    EXPECT_EQ(game.mapTiles(2, 0).regionType, "h");
    EXPECT_EQ(game.mapTiles(3, 0).regionType, "");
    EXPECT_EQ(game.mapTiles(0, 1).regionType, "");
}

TEST_F(MapReaderTest, LaterReadsKeepTilesOutsideANewCampaign) {
    game.gameSetup.scenario = 0;
    game.gameSetup.campaignMode = 1;
    writeMaps(uniformRows('g'), uniformRows('i'));
    readMaps();
    // These fields are not set from the map files, so they show whether the tiles were kept or
    // laid out anew.
    game.mapTiles(4, 4).visited = 1;
    game.mapTiles(4, 4).tranRImage = 1;

    // A loaded game: the tiles stay, only letters and pictures change.
    game.gameSetup.campaignMode = 0;
    writeMaps(uniformRows('w'), uniformRows('m'));
    readMaps();
    EXPECT_EQ(game.mapTiles(4, 4).visited, 1);
    EXPECT_EQ(game.mapTiles(4, 4).tranRImage, 1);
    EXPECT_EQ(game.mapTiles(4, 4).terrainType, "w");
    EXPECT_EQ(game.mapTiles(4, 4).regionType, "m");

    // A new campaign lays out fresh tiles.
    game.gameSetup.campaignMode = 1;
    readMaps();
    EXPECT_EQ(game.mapTiles(4, 4).visited, 0);
    EXPECT_EQ(game.mapTiles(4, 4).tranRImage, 0);
}

// Scenario 1 outside campaign mode would keep existing tiles on later reads. The first read still
// places every tile, e.g. column 29 row 28 at 1624.
TEST_F(MapReaderTest, FirstReadPlacesTilesWhateverTheSettings) {
    game.gameSetup.scenario = 1;
    game.gameSetup.campaignMode = 0;
    writeMaps(uniformRows('g'), uniformRows('i'));
    readMaps();
    EXPECT_EQ(game.mapTiles(29, 28).x, 1624);
    EXPECT_EQ(game.mapTiles(29, 28).indexY, 28);
}

TEST_F(MapReaderTest, AMissingFileChangesNothing) {
    writeMaps(uniformRows('g'), uniformRows('i'));
    readMaps();
    dir.write("terrain2.map", lines(uniformRows('w')));
    // If either file is missing the read changes nothing, whether the terrain or the region file
    // is the absent one.
    loadMapFiles(game, "terrain2.map", "region2.map");
    loadMapFiles(game, "nothing.map", "region.map");
    EXPECT_EQ(game.mapTiles(3, 3).terrainType, "g");
    EXPECT_EQ(game.mapTiles(3, 3).regionType, "i");
}

TEST_F(MapReaderTest, DamagedMapFilesStillGiveAWholeGrid) {
    std::string binary;
    for (int i = 0; i < 5000; ++i)
        binary += static_cast<char>((i * 37 + 11) % 256);
    const std::string huge(1 << 20, 'g');
    // The inputs are 5000 bytes from a repeating formula, one 1 MiB line with no break, an empty
    // file, zero bytes before letters, and only line breaks. Each must leave every tile with at
    // most one terrain letter.
    const std::string cases[] = {binary, huge, "", std::string(3, '\0') + "gggg", "\r\r\r\n\n"};
    for (const std::string& content : cases) {
        dir.write("terrain.map", content);
        dir.write("region.map", content);
        readMaps();
        for (int column = 0; column < 30; ++column) {
            for (int row = 0; row < 29; ++row) {
                ASSERT_LE(game.mapTiles(column, row).terrainType.size(), 1u);
            }
        }
        if (content == huge) {
            // The over-long line gives row 0 its first 30 letters; the rows
            // after it are missing.
            EXPECT_EQ(game.mapTiles(29, 0).terrainType, "g");
            EXPECT_EQ(game.mapTiles(0, 1).terrainType, "");
        }
    }
}
