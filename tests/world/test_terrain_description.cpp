/*
 * Tests terrainDescription, which gives the two text lines for the tile at a pixel position, and
 * describeTerrain, which returns a value for that tile's terrain or region and can hand the lines
 * to a presentation. The fixture writes terrain and region letters onto one tile by column and
 * row, then converts them to the pixel position through hexgrid. fortressAt adds fortress records
 * at a position. The fixture starts at level 1; at higher levels, tiles that have not been visited
 * read as unknown.
 */
#include "tests/support/recording_presentation.h"
#include "world/terrain_description.h"
#include "world_fixture.h"

using world_testing::WorldTest;

namespace {

struct DescribeTest : WorldTest {
    DescribeTest() { game.gameSetup.level = 1; }
    // Puts letters on the tile at (column, row) and returns its position.
    TPoint place(int column, int row, const std::string& terrain, const std::string& region) {
        TMap& tile = game.mapTiles(column, row);
        tile.terrainType = terrain;
        tile.regionType = region;
        // Returns the pixel position of the tile, which is what both functions under test take.
        return {hexgrid::tileX(column, row), hexgrid::tileY(row)};
    }
    TFortress& fortressAt(TPoint at, const std::string& name) {
        // Records are made in call order; the fortress test relies on that order.
        TFortress& fortress = TFortress::Create(game);
        fortress.x = at.x;
        fortress.y = at.y;
        fortress.name = name;
        return fortress;
    }
};

std::string spaces(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

} // namespace

TEST_F(DescribeTest, DescribesTerrainAndRegionWithCentringSpaces) {
    struct Case {
        const char* terrain;
        const char* region;
        std::string txt1;
        std::string txt2;
    };
    // Worked from the rows: "Terrain: Plains" has 15 letters and " in Savantor" has 12, so (15 -
    // 12) / 2 = 1 and two spaces are given. Snow Covered Mountains gives (31 - 15) / 2 = 8 and
    // nine spaces. Water leaves txt2 empty, and an unknown region letter leaves only " in ".
    const Case cases[] = {
        {"g", "v", "Terrain: Plains", spaces(2) + " in Savantor"},
        {"k", "s", "Terrain: Snow Covered Mountains", spaces(9) + " in ShadowLands"},
        {"d", "m", "Terrain: Desert", spaces(2) + " in Morgalion"},
        {"w", "", "Terrain: Forest", spaces(6) + " in "},
        // (14 - 15) / 2 truncates to 0: one space.
        {"h", "s", "Terrain: Hills", spaces(1) + " in ShadowLands"},
        // An unknown letter has no name; a negative count gives no spaces.
        {"x", "s", "Terrain: ", " in ShadowLands"},
        {"s", "i", "Terrain: Water", ""},
        {"r", "r", "Terrain: Rune Ring", spaces(4) + " in Rovanium"},
        {"b", "h", "Terrain: Bridge", spaces(2) + " in Heredach"},
        {"o", "i", "Terrain: Forested Hills", spaces(7) + " in Imryth"},
        {"t", "q", "Terrain: Snow Covered Plains", spaces(13) + " in "},
    };
    for (const Case& c : cases) {
        // The same tile is used each round, and both letters are overwritten, so no case depends
        // on the one before it.
        const TPoint at = place(7, 3, c.terrain, c.region);
        const TerrainDescription d = terrainDescription(game, at.x, at.y);
        EXPECT_EQ(d.txt1, c.txt1) << c.terrain;
        EXPECT_EQ(d.txt2, c.txt2) << c.terrain;
    }
}

TEST_F(DescribeTest, NamesTheFortressStandingOnTheHex) {
    const TPoint fort = place(4, 5, "f", "i");
    fortressAt({0, 0}, "Elsewhere");
    fortressAt(fort, "Khalaz");
    // Two records stand on the same tile, and the name given is that of the first one created.
    fortressAt(fort, "Second");
    const TerrainDescription d = terrainDescription(game, fort.x, fort.y);
    EXPECT_EQ(d.txt1, "Terrain: Fortress of Khalaz");
    EXPECT_EQ(d.txt2, spaces(18) + " in Imryth");

    // A citadel letter with no fortress record on it.
    const TPoint citadel = place(10, 10, "c", "h");
    // The citadel letter still gives "of " even though there is no name to follow it.
    const TerrainDescription bare = terrainDescription(game, citadel.x, citadel.y);
    EXPECT_EQ(bare.txt1, "Terrain: Citadel of ");
    EXPECT_EQ(bare.txt2, spaces(9) + " in Heredach");
}

TEST_F(DescribeTest, UnexploredTilesAreUnknownAboveBeginner) {
    const TPoint at = place(2, 2, "g", "v");
    // At levels 2 and 3 an unvisited tile shows "Unknown!" with an empty second line.
    for (int level : {2, 3}) {
        game.gameSetup.level = level;
        EXPECT_EQ(terrainDescription(game, at.x, at.y).txt1, "Terrain: Unknown!");
        EXPECT_EQ(terrainDescription(game, at.x, at.y).txt2, "");
    }
    game.mapTiles(2, 2).visited = 1;
    EXPECT_EQ(terrainDescription(game, at.x, at.y).txt1, "Terrain: Plains");
    game.gameSetup.level = 1;
    game.mapTiles(2, 2).visited = 0;
    EXPECT_EQ(terrainDescription(game, at.x, at.y).txt1, "Terrain: Plains");
    // A position off the map is unknown even at level 1 with nothing else set.
    EXPECT_EQ(terrainDescription(game, -500, 99999).txt1, "Terrain: Unknown!");
}

TEST_F(DescribeTest, ReturnsTerrainAndRegionValues) {
    QuietPresentation quiet;
    const std::pair<const char*, int> terrainValues[] = {
        {"m", 6}, {"o", 6}, {"s", 6}, {"w", 4}, {"i", 4}, {"g", 2}, {"h", 4}, {"d", 1},
        {"f", 2}, {"c", 5}, {"r", 2}, {"t", 2}, {"k", 4}, {"b", 1}, {"", 0},  {"M", 0}};
    for (const auto& [letter, value] : terrainValues) {
        const TPoint at = place(9, 9, letter, "v");
        EXPECT_EQ(describeTerrain(game, quiet, at.x, at.y, 1, 1), value) << letter;
    }
    const std::pair<const char*, int> regionValues[] = {{"s", 1}, {"i", 2}, {"v", 3}, {"h", 4},
                                                        {"r", 5}, {"m", 6}, {"g", 0}, {"", 0}};
    for (const auto& [letter, value] : regionValues) {
        const TPoint at = place(9, 9, "g", letter);
        // The fifth argument set to 0 selects the region value, and set to 1 selects the terrain
        // value.
        EXPECT_EQ(describeTerrain(game, quiet, at.x, at.y, 0, 1), value) << letter;
    }
    // Positions off the map return 0 for either kind of value.
    EXPECT_EQ(describeTerrain(game, quiet, -56, 0, 1, 0), 0);
    EXPECT_EQ(describeTerrain(game, quiet, 0, 5000, 0, 1), 0);
}

TEST_F(DescribeTest, TheDescriptionFormHandsTheLinesToTheHud) {
    testing_support::RecordingPresentation show;
    const std::vector<TerrainDescription>& shown = show.descriptions;
    const TPoint at = place(1, 1, "d", "m");
    // With the sixth argument at 0, this call returns 0 and records nothing. The next call returns
    // desert's value 1 and hands over one description, so only one is recorded.
    EXPECT_EQ(describeTerrain(game, show, at.x, at.y, 0, 0), 0);
    EXPECT_EQ(describeTerrain(game, show, at.x, at.y, 1, 0), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].txt1, "Terrain: Desert");
    // Two spaces, matching the Desert/Morgalion row of the centring test.
    EXPECT_EQ(shown[0].txt2, "   in Morgalion");
}
