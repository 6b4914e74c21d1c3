#include "world/transitions.h"
#include "world_fixture.h"

using world_testing::WorldTest;

namespace {

struct TransitionTest : WorldTest {
    TransitionTest() {
        dir.write("terrain.map", "g\r\n");
        fill("g");
    }
    void fill(const std::string& letter) {
        for (int c = 0; c < 30; ++c) {
            for (int r = 0; r < 29; ++r)
                game.mapTiles(c, r).terrainType = letter;
        }
    }
    void set(int column, int row, const std::string& letter) {
        game.mapTiles(column, row).terrainType = letter;
    }
    TMap& tile(int column, int row) { return game.mapTiles(column, row); }
    void build() { buildTransitions(game, "terrain.map"); }
    // The strip the screen draws for `blend`.
    const media::Image& strip(TileEdge edge, const EdgeBlend& blend) {
        return game.mapPictures.strip(edge, blend);
    }
    // One of the two variants of the overlay named.
    bool isOverlay(const media::Image& image, const std::string& stem) {
        return image && (image.data() == pictureOf("incbin::" + stem + "1.png") ||
                         image.data() == pictureOf("incbin::" + stem + "2.png"));
    }
    int overlaysOnMap() {
        int count = 0;
        for (int c = 0; c < 30; ++c) {
            for (int r = 0; r < 29; ++r) {
                count += tile(c, r).tranRImage + tile(c, r).tranTRImage + tile(c, r).tranBRImage;
            }
        }
        return count;
    }
};

} // namespace

TEST_F(TransitionTest, BlendsIntoEachDifferingNeighbourOnItsEdge) {
    set(6, 4, "d"); // right of (5, 4)
    set(6, 3, "s"); // upper right of (5, 4), an even row
    set(6, 5, "w"); // lower right of (5, 4)
    set(8, 4, "s"); // upper right of (8, 5), an odd row
    build();
    EXPECT_TRUE(isOverlay(strip(TileEdge::Right, tile(5, 4).blendR), "trans-r-g-d"));
    EXPECT_TRUE(isOverlay(strip(TileEdge::TopRight, tile(5, 4).blendTR), "trans-tr-g-s"));
    EXPECT_TRUE(isOverlay(strip(TileEdge::BottomRight, tile(5, 4).blendBR), "trans-br-g-w"));
    EXPECT_EQ(tile(5, 4).tranRImage + tile(5, 4).tranTRImage + tile(5, 4).tranBRImage, 3);
    // On an odd row the upper neighbours are in the same column and one left.
    EXPECT_TRUE(isOverlay(strip(TileEdge::TopRight, tile(8, 5).blendTR), "trans-tr-g-s"));
    EXPECT_EQ(tile(7, 5).tranTRImage, 0);
    // The forest tile: plains to its right and below, desert (no overlay) above.
    EXPECT_TRUE(isOverlay(strip(TileEdge::Right, tile(6, 5).blendR), "trans-r-w-g"));
    EXPECT_TRUE(isOverlay(strip(TileEdge::BottomRight, tile(6, 5).blendBR), "trans-br-w-g"));
    EXPECT_EQ(tile(6, 5).tranTRImage, 0);
}

TEST_F(TransitionTest, FoldedTerrainsBlendAsTheirKin) {
    struct Case {
        const char* own;
        const char* neighbour;
    };
    // Mountains and hills count as plains, forested hills as forest, snow
    // as icy wastes: none of these pairs differ once folded.
    const Case cases[] = {{"g", "m"}, {"g", "h"}, {"w", "o"}, {"i", "k"},
                          {"i", "t"}, {"h", "g"}, {"t", "k"}, {"m", "h"}};
    for (const Case& c : cases) {
        fill(c.own);
        set(6, 4, c.neighbour);
        clearTransitions(game);
        build();
        EXPECT_EQ(overlaysOnMap(), 0) << c.own << " beside " << c.neighbour;
    }
    // A folded own tile blends with its folded letter: a hill beside desert.
    fill("d");
    set(5, 4, "h");
    build();
    EXPECT_TRUE(isOverlay(strip(TileEdge::Right, tile(5, 4).blendR), "trans-r-g-d"));
}

TEST_F(TransitionTest, PlacesAndBridgesTakeNoPart) {
    const char* places[] = {"f", "c", "r", "b", "", "Z"};
    for (const char* place : places) {
        fill("d");
        set(5, 4, place);
        clearTransitions(game);
        build();
        EXPECT_EQ(tile(5, 4).tranRImage + tile(5, 4).tranTRImage + tile(5, 4).tranBRImage, 0)
            << place;
        EXPECT_EQ(tile(4, 4).tranRImage, 0) << place; // as a neighbour
    }
}

TEST_F(TransitionTest, MapEdgesGetNoOverlayOutward) {
    set(29, 4, "d");
    set(3, 0, "d");
    set(3, 28, "d");
    build();
    EXPECT_EQ(tile(29, 4).tranRImage, 0);  // last column: no right neighbour
    EXPECT_EQ(tile(29, 4).tranTRImage, 0); // nor upper right on an even row
    EXPECT_EQ(tile(28, 4).tranRImage, 1);
    EXPECT_EQ(tile(3, 0).tranTRImage, 0);
    EXPECT_EQ(tile(3, 0).tranRImage, 1);
    EXPECT_EQ(tile(3, 0).tranBRImage, 1);
    EXPECT_EQ(tile(3, 28).tranBRImage, 0);
    EXPECT_EQ(tile(3, 28).tranTRImage, 1);
}

TEST_F(TransitionTest, PairsWithoutAnOverlayShowNothing) {
    const char* pairs[][2] = {{"d", "s"}, {"s", "d"}, {"d", "w"}, {"w", "d"},
                              {"d", "i"}, {"i", "d"}, {"w", "i"}, {"i", "w"}};
    for (const auto& pair : pairs) {
        fill(pair[0]);
        set(6, 4, pair[1]);
        clearTransitions(game);
        build();
        EXPECT_EQ(tile(5, 4).tranRImage, 0) << pair[0] << pair[1];
        EXPECT_FALSE(strip(TileEdge::Right, tile(5, 4).blendR)) << pair[0] << pair[1];
    }
}

TEST_F(TransitionTest, TheOldTileSetShowsNoneButKeepsTheRandomSequence) {
    game.gameSetup.oldTileSet = 1;
    set(6, 4, "d");
    set(12, 12, "s");
    media->seedRnd(7);
    build();
    EXPECT_EQ(overlaysOnMap(), 0);
    const int next = media->rand(1, 1000);

    game.gameSetup.oldTileSet = 0;
    media->seedRnd(7);
    build();
    EXPECT_GT(overlaysOnMap(), 0);
    EXPECT_EQ(media->rand(1, 1000), next);
}

TEST_F(TransitionTest, OverlaysStayUntilCleared) {
    set(6, 4, "d");
    build();
    set(6, 4, "g");
    build();
    EXPECT_EQ(tile(5, 4).tranRImage, 1);
    clearTransitions(game);
    EXPECT_EQ(overlaysOnMap(), 0);
    EXPECT_FALSE(strip(TileEdge::Right, tile(5, 4).blendR));
}

TEST_F(TransitionTest, AMissingTerrainFileBuildsNothing) {
    set(6, 4, "d");
    buildTransitions(game, "absent.map");
    EXPECT_EQ(overlaysOnMap(), 0);
}

TEST_F(TransitionTest, SetTransitionOffTheMapIsIgnored) {
    setTransition(game, "r", "g", "d", 30, 0);
    setTransition(game, "r", "g", "d", -1, -1);
    setTransition(game, "tr", "g", "d", 4, 0);
    setTransition(game, "br", "g", "d", 4, 28);
    EXPECT_EQ(overlaysOnMap(), 0);
}
