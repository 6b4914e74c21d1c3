/*
 * Checks the picture cache that picks map images for units, places, stack and battle markers, and
 * ground blend strips, using the game setup and each object's state. Results are compared as data
 * pointers against pictureOf for a named embedded picture. Each check therefore fixes which image
 * comes back, and asking twice must give the very same pointer.
 */
#include "tests/world/world_fixture.h"
#include "ui/map_pictures.h"
#include "world/transitions.h"

using world_testing::WorldTest;

namespace {

struct MapPicturesTest : WorldTest {
    // Reads through the game's own cache and setup, so a tribe or oldTileSet changed by the test
    // takes effect on the next call.
    const media::ImageData* unitPicture(const TGalanor& unit) {
        return game.mapPictures.unit(unit, game.gameSetup).data();
    }
};

} // namespace

TEST_F(MapPicturesTest, AUnitShowsItsLegionInTheTileSetOfTheMoment) {
    struct Case {
        const char* tribe;
        int oldSet;
        const char* picture; // nullptr: no picture
    };
    // A non-zero oldSet picks the Old variant of the tribe's picture. A tribe with no picture
    // gives a null image, and so does the empty name.
    const Case cases[] = {
        {"Imryth", 0, "incbin::Imryth.png"},
        {"Savantor", 0, "incbin::Savantor.png"},
        {"Imryth", 1, "incbin::ImrythOld.png"},
        {"Rovanium", 1, "incbin::RovaniumOld.png"},
        {"Nowhere", 0, nullptr},
        {"", 0, nullptr},
    };
    // One unit is reused for every case. Each lookup after its tribe changes therefore checks that
    // the new tribe is not answered with an earlier picture.
    TGalanor& unit = TGalanor::Create(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tribe) + (c.oldSet ? " old" : ""));
        unit.tribe = c.tribe;
        game.gameSetup.oldTileSet = c.oldSet;
        EXPECT_EQ(unitPicture(unit), c.picture ? pictureOf(c.picture) : nullptr);
        // Asked again, the same picture.
        EXPECT_EQ(unitPicture(unit), c.picture ? pictureOf(c.picture) : nullptr);
    }
    // Enemy units have their own old-set picture.
    const TShadowRizu& enemy = TShadowRizu::Create(game);
    game.gameSetup.oldTileSet = 1;
    EXPECT_EQ(game.mapPictures.unit(enemy, game.gameSetup).data(),
              pictureOf("incbin::shadowRizuOld.png"));
    // The stack marker follows the unit's side: multiple-shadowLords for the enemy and
    // multiple-galanors for the Galanor unit.
    EXPECT_EQ(game.mapPictures.stackMarker(enemy).data(),
              pictureOf("incbin::multiple-shadowLords.png"));
    EXPECT_EQ(game.mapPictures.stackMarker(unit).data(),
              pictureOf("incbin::multiple-galanors.png"));
    game.gameSetup.oldTileSet = 0;
    // The battle marker depends only on the setup.
    EXPECT_EQ(game.mapPictures.battleMarker(game.gameSetup).data(),
              pictureOf("incbin::fighting.png"));
}

// A place's picture follows its holder. It uses the s picture while galanorOwned is 0 and the g
// picture once it is 1. A Galanor fortress with citadel set shows gCitadel instead.
TEST_F(MapPicturesTest, APlaceShowsWhoHoldsItNow) {
    TFortress& fortress = TFortress::Create(game);
    TRuneRing& ring = TRuneRing::Create(game);
    const auto fortressPicture = [&] {
        return game.mapPictures.place(fortress, game.gameSetup).data();
    };
    const auto ringPicture = [&] { return game.mapPictures.place(ring, game.gameSetup).data(); };
    EXPECT_EQ(fortressPicture(), pictureOf("incbin::sFortress.png"));
    EXPECT_EQ(ringPicture(), pictureOf("incbin::sRuneRing.png"));
    fortress.galanorOwned = ring.galanorOwned = 1;
    EXPECT_EQ(fortressPicture(), pictureOf("incbin::gFortress.png"));
    EXPECT_EQ(ringPicture(), pictureOf("incbin::gRuneRing.png"));
    fortress.citadel = 1;
    EXPECT_EQ(fortressPicture(), pictureOf("incbin::gCitadel.png"));
}

// The loops cover every edge, both ground letters and variants 1 and 2. A strip must be drawn
// exactly when blendStripExists says the two grounds blend, so the cache and the rule agree in
// both directions.
TEST_F(MapPicturesTest, EveryStripTheRulesLayHasAPictureAndNoOther) {
    const std::string grounds = "gdswi";
    for (TileEdge edge : {TileEdge::Right, TileEdge::TopRight, TileEdge::BottomRight}) {
        for (char own : grounds) {
            for (char other : grounds) {
                for (int variant = 1; variant <= 2; ++variant) {
                    SCOPED_TRACE(std::string(1, own) + "-" + other + std::to_string(variant));
                    const bool drawn =
                        static_cast<bool>(game.mapPictures.strip(edge, {own, other, variant}));
                    EXPECT_EQ(drawn, blendStripExists(std::string(1, own), std::string(1, other)));
                }
            }
        }
    }
    EXPECT_FALSE(game.mapPictures.strip(TileEdge::Right, {}));
    // An empty key, and a variant outside 1 to 2, both yield no strip.
    EXPECT_FALSE(game.mapPictures.strip(TileEdge::Right, {'g', 'd', 3}));
}
