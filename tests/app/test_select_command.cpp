// The select command on a hex without an army of ours: the panel describes
// what stands on the hex, never the unit a failed lookup left current.
#include "app/game.h"
#include "app/player_commands.h"
#include "app/startup.h"
#include "rules/piece_lookups.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

using testing_support::headlessMedia;
using testing_support::TempDir;

namespace {

class SelectCommand : public ::testing::Test {
  protected:
    SelectCommand() {
        dir.copyShippedData();
        media = headlessMedia(dir.path(), {media::Raster::Discard, {}});
        game = std::make_unique<Game>(*media);
        startUp(*game);
        game->gameSetup.currentPhase = 4;
    }

    // A hex with no unit of either side on it.
    TPoint emptyHex() {
        for (int row = 0; row < 29; ++row) {
            for (int col = 0; col < 30; ++col) {
                const TPoint p{col * 56 + (row % 2 == 1 ? 28 : 0), row * 57};
                if (galanorsAt(*game, p.x, p.y, 0) == 0 && shadowLordsAt(*game, p.x, p.y, 0) == 0)
                    return p;
            }
        }
        ADD_FAILURE() << "no empty hex";
        return {};
    }

    void selectAt(TPoint p) {
        game->selector.x = p.x;
        game->selector.y = p.y;
        game->gameText.txt1 = "stale";
        runCommand(*game, Command::Select);
    }

    TempDir dir;
    std::unique_ptr<media::Media> media;
    std::unique_ptr<Game> game;
};

} // namespace

TEST_F(SelectCommand, EmptyHexShowsNoUnit) {
    ASSERT_FALSE(game->galanors.empty());
    // The current unit is one that stands elsewhere, as after any failed lookup.
    game->currentUnit = game->galanors.back().index;
    selectAt(emptyHex());
    const TGameText& text = game->gameText;
    EXPECT_EQ(text.txt1 + text.txt2 + text.txt3 + text.txt4 + text.txt5, "");
    EXPECT_EQ(game->selector.unitSelected, 0);
}

TEST_F(SelectCommand, EnemyHexDescribesTheEnemy) {
    ASSERT_FALSE(game->shadowRizus.empty());
    TShadowRizu& enemy = game->shadowRizus.front();
    const TPoint p = emptyHex();
    enemy.x = p.x;
    enemy.y = p.y;
    enemy.alive = enemy.visible = 1;
    game->mapTiles.findAt(p.x, p.y)->canBeSeen = 1;
    game->currentUnit = game->galanors.back().index;
    selectAt(p);
    EXPECT_EQ(game->gameText.txt1, "Legion of the " + enemy.tribe);
    EXPECT_EQ(game->gameText.txt4, "");
    EXPECT_EQ(game->selector.unitSelected, 0);
}
