#include "tests/world/world_fixture.h"
#include "ui/fog_layer.h"
#include "world/map_reader.h"

using world_testing::lines;
using world_testing::uniformRows;
using world_testing::WorldTest;

namespace {

struct FogLayerTest : WorldTest {
    void SetUp() override {
        dir.write("terrain.map", lines(uniformRows('g')));
        dir.write("region.map", lines(uniformRows('i')));
        loadMapFiles(game, "terrain.map", "region.map");
    }
};

} // namespace

TEST_F(FogLayerTest, FogIsDrawnOverTilesWithinOneTileOfTheView) {
    // Everything in sight but one unexplored tile at column 10, row 10
    // (map 560, 570): it costs one drawing call when inside the margin.
    media->openGraphics(800, 600, 0, 60, 0);
    game.gameSetup.level = 1;
    revealAllForBeginner(game);
    game.mapTiles(10, 10).visited = game.mapTiles(10, 10).canBeSeen = 0;
    struct Case {
        int xOffset, yOffset, calls;
    };
    const Case cases[] = {
        {0, 0, 1},
        {800 + 56 - 560, 0, 1}, // at the right margin
        {800 + 57 - 560, 0, 0}, // one pixel beyond
        {-56 - 560, 0, 1},      // at the left margin
        {-57 - 560, 0, 0},
        {0, 600 + 57 - 570, 1}, // bottom margin
        {0, 600 + 58 - 570, 0},
        {0, -57 - 570, 1}, // top margin
        {0, -58 - 570, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xOffset) + "," + std::to_string(c.yOffset));
        const auto before = media->drawCalls();
        drawFog(game, c.xOffset, c.yOffset, 800, 600);
        EXPECT_EQ(media->drawCalls() - before, static_cast<std::uint64_t>(c.calls));
    }
}
