// What battles read from the map: ground and home-region values at a unit's
// hex, the nearest rune ring and the open battle on a hex.
#include "rules/combat_map.h"
#include "tests/rules/combat_fixture.h"

#include <gtest/gtest.h>

namespace {

using combat_testing::CombatTest;

struct CombatMap : CombatTest {};

// The mountain hex is worth 6 at its anchor point and 20 pixels inside it. The hex next to it
// keeps the fixture's ground, worth 2, and a point far off the map is worth 0.
TEST_F(CombatMap, TheGroundIsReadAtAnyPixelOfItsHexAndIsWorthNothingOffTheMap) {
    setTerrain(3, 2, 'm');
    const TPoint at = hex(3, 2);
    EXPECT_EQ(terrainCombatValue(game, at.x, at.y), 6);
    EXPECT_EQ(terrainCombatValue(game, at.x + 20, at.y + 20), 6);
    EXPECT_EQ(terrainCombatValue(game, hex(4, 2).x, at.y), 2);
    EXPECT_EQ(terrainCombatValue(game, -500, -500), 0);
}

// regionCombatValue reads the region of the hex under the side's current unit: currentUnit for
// Galanor, currentEnemy for the ShadowLords. A currentUnit of -1 gives 0.
TEST_F(CombatMap, TheHomeRegionOfTheCurrentUnitOfEachSide) {
    struct Case {
        Side side;
        const char* tribe;
        const char* region;
        int value;
    };
    const Case cases[] = {
        {Side::Galanor, "Savantor", "v", 9},      {Side::Galanor, "Imryth", "v", 3},
        {Side::Galanor, "Imryth", "s", 0},        {Side::Galanor, "Heredach", "h", 6},
        {Side::ShadowLords, "Morgalion", "m", 6}, {Side::ShadowLords, "Morgalion", "v", 0},
    };
    const TPoint at = hex(6, 6);
    game.mapTiles(6, 6).regionType = "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tribe) + " in " + c.region);
        game.mapTiles(6, 6).regionType = c.region;
        if (c.side == Side::Galanor) {
            // Each pass adds a new unit on the hex, and currentUnit is pointed at that latest
            // unit.
            galanorAt(at.x, at.y).tribe = c.tribe;
            game.currentUnit = static_cast<int>(game.galanors.size()) - 1;
        } else {
            shadowRizuAt(at.x, at.y).tribe = c.tribe;
            game.currentEnemy = static_cast<int>(game.shadowRizus.size()) - 1;
        }
        EXPECT_EQ(regionCombatValue(game, c.side), c.value);
    }
    game.currentUnit = -1;
    EXPECT_EQ(regionCombatValue(game, Side::Galanor), 0);
}

// hex(12, 10) and hex(10, 12) are both two away from the battle, and the one earlier in the list
// (index 1, ShadowLords) wins. A ring added later on the battle hex itself (index 3) then wins at
// distance 0. In both cases currentRuneRing is set to the winner's index.
TEST_F(CombatMap, TheNearestRuneRingIsTheEarliestOfTheClosest) {
    const TPoint battle = hex(10, 10);
    ringOn(hex(20, 20), 1);
    ringOn(hex(12, 10), 0); // two rings away
    ringOn(hex(10, 12), 1); // also two rings away, later in the list
    const std::optional<NearestRing> nearest = nearestRuneRing(game, battle.x, battle.y);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->owner, Side::ShadowLords);
    EXPECT_EQ(nearest->distance, 2);
    EXPECT_EQ(game.currentRuneRing, 1);

    ringOn(battle, 1);
    const std::optional<NearestRing> onHex = nearestRuneRing(game, battle.x, battle.y);
    ASSERT_TRUE(onHex.has_value());
    EXPECT_EQ(onHex->owner, Side::Galanor);
    EXPECT_EQ(onHex->distance, 0);
    EXPECT_EQ(game.currentRuneRing, 3);
}

// With no rings, the result is empty and currentRuneRing keeps its -1.
TEST_F(CombatMap, AMapWithoutRuneRingsHasNoNearestRing) {
    game.currentRuneRing = -1;
    EXPECT_FALSE(nearestRuneRing(game, 100, 100).has_value());
    EXPECT_EQ(game.currentRuneRing, -1);
}

// findBattle matches a battle by its exact coordinates, returns its index, sets currentBattle and
// plays BattleEngaged. A miss returns -1 and adds no sound.
TEST_F(CombatMap, FindingABattleSoundsItsEngagement) {
    TFighting& first = TFighting::Create(game);
    first.x = 56;
    first.y = 57;
    TFighting& second = TFighting::Create(game);
    second.x = 112;
    second.y = 57;
    EXPECT_EQ(findBattle(game, show, 112, 57), 1);
    EXPECT_EQ(game.currentBattle, 1);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::BattleEngaged});
    EXPECT_EQ(findBattle(game, show, 168, 57), -1);
    EXPECT_EQ(show.sounds.size(), 1u);
}

} // namespace
