/*
 * Tests the unit panel and the garrison view, which write up to five text lines (txt1 to txt5)
 * into game.gameText. showUnitPanel also records the shown unit in game.currentUnit or
 * game.currentEnemy. Each case starts a fresh 800x600 Screen and places units by map pixel
 * position, mostly at 112,114. The helpers create own-side (TGalanor) and enemy (TShadowRizu)
 * units already alive and visible, so a test only sets the fields it checks. linesOf snapshots the
 * five lines so a whole panel can be compared after a call.
 */
#include "tests/ui/screen_fixture.h"
#include "ui/unit_panel.h"

#include <gtest/gtest.h>

using namespace screen_test;

namespace {

// Copies of the five panel lines, taken so later panel calls cannot change what a test compares.
struct Panel {
    std::string txt1, txt2, txt3, txt4, txt5;
};

Panel linesOf(const Game& game) {
    const TGameText& t = game.gameText;
    return {t.txt1, t.txt2, t.txt3, t.txt4, t.txt5};
}

// Returns a reference so callers can adjust fields such as z, the unit's place in its stack, or
// alive.
TGalanor& ownUnit(Game& game, int x, int y) {
    TGalanor& unit = TGalanor::Create(game);
    unit.name = "Olphid";
    unit.tribe = "Imryth";
    unit.x = x;
    unit.y = y;
    unit.alive = unit.visible = 1;
    return unit;
}

// The fixed sizes of 300 warriors and 50 riders give the known "Army: 300 Warriors 50 Riders" line
// whenever the enemy's size is revealed.
TShadowRizu& enemyUnit(Game& game, int x, int y) {
    TShadowRizu& unit = TShadowRizu::Create(game);
    unit.tribe = "Wolf";
    unit.x = x;
    unit.y = y;
    unit.alive = unit.visible = 1;
    unit.warriors = 300;
    unit.riders = 50;
    return unit;
}

} // namespace

TEST(UnitPanel, OwnUnitLines) {
    struct Case {
        const char* name;
        int warriors, riders, fighting, activeThisTurn, moves, forceMarch;
        const char* army;
        const char* status;
    };
    // The status line follows a precedence traced by these cases. Fighting gives Engaged;
    // otherwise a unit not active this turn is Ready. An active unit with no moves left is Halted,
    // an active one on forced march is Forced, and anything else is Normal. A warriors-only army
    // keeps a trailing space after "Warriors".
    const Case cases[] = {
        {"riders only", 0, 12, 0, 0, 0, 0, "Army: 12 Riders", "Ready"},
        {"warriors only keep the trailing space", 5, 0, 0, 0, 0, 0, "Army: 5 Warriors ", "Ready"},
        {"both", 120, 40, 0, 1, 3, 0, "Army: 120 Warriors 40 Riders", "Normal"},
        {"ready wins over forced", 5, 0, 0, 0, 4, 1, "Army: 5 Warriors ", "Ready"},
        {"forced march", 5, 0, 0, 1, 4, 1, "Army: 5 Warriors ", "Forced"},
        {"halted once the moves are spent", 5, 0, 0, 1, 0, 1, "Army: 5 Warriors ", "Halted"},
        {"engaged wins over everything", 5, 0, 1, 1, 0, 1, "Army: 5 Warriors ", "Engaged"},
        {"engaged even when idle", 5, 0, 1, 0, 2, 0, "Army: 5 Warriors ", "Engaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(800, 600, false, media::Raster::Discard);
        Game& game = screen.game();
        TGalanor& unit = ownUnit(game, 112, 114);
        unit.warriors = c.warriors;
        unit.riders = c.riders;
        unit.fighting = c.fighting;
        unit.activeThisTurn = c.activeThisTurn;
        unit.moves = c.moves;
        unit.forceMarch = c.forceMarch;
        unit.leadership = 7;
        unit.sorcery = 3;
        unit.fatigue = 2;
        unit.experience = 1;
        showUnitPanel(game, 112, 114);
        const Panel p = linesOf(game);
        EXPECT_EQ(p.txt1, "Leader: Olphid of Imryth");
        EXPECT_EQ(p.txt2, c.army);
        EXPECT_EQ(p.txt3, "Ldr: 7 Sor: 3 Ftg: 2 Exp: 1 Move: " + std::to_string(c.moves));
        EXPECT_EQ(p.txt4, c.status);
        // With a single unit on the hex there is no shared stack, so the stack count line stays
        // empty.
        EXPECT_EQ(p.txt5, "");
        EXPECT_EQ(game.currentUnit, unit.index);
    }
}

TEST(UnitPanel, StackCountOnlyWhenAskedAndShared) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    ownUnit(game, 112, 114);
    // Three own units share the hex at stack places 0, 1 and 2, giving a count of 3. Asking for
    // place 1 selects the second unit created, whose index is 1.
    ownUnit(game, 112, 114).z = 1;
    ownUnit(game, 112, 114).z = 2;
    showUnitPanel(game, 112, 114);
    EXPECT_EQ(game.gameText.txt5, "Units in Stack: 3");
    showUnitPanel(game, 112, 114, {.stackCount = false});
    EXPECT_EQ(game.gameText.txt5, "");
    // The unit on stack place 1 when the panel asks for that place.
    showUnitPanel(game, 112, 114, {.stackPlace = 1});
    EXPECT_EQ(game.currentUnit, 1);
}

TEST(UnitPanel, CurrentUnitIsShownWithoutALookup) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    ownUnit(game, 112, 114).name = "Yarthros";
    game.currentUnit = 0;
    // The position is only used for the stack count.
    showUnitPanel(game, 0, 0, {.currentUnit = true});
    EXPECT_EQ(game.gameText.txt1, "Leader: Yarthros of Imryth");
}

TEST(UnitPanel, EmptyHexLeavesEveryLineEmpty) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    game.gameText.txt1 = "stale";
    game.gameText.txt4 = "stale";
    showUnitPanel(game, 112, 114);
    const Panel p = linesOf(game);
    EXPECT_EQ(p.txt1 + p.txt2 + p.txt3 + p.txt4 + p.txt5, "");
    // Even with no unit to show as the current one.
    showUnitPanel(game, 112, 114, {.currentUnit = true});
    EXPECT_EQ(game.gameText.txt1, "");
}

TEST(UnitPanel, EnemySizeShowsOnlyAfterBattleOrBesideOurArmy) {
    struct Case {
        const char* name;
        int fought;
        int galanorX, galanorY; // -1: no Galanor army
        bool sizeShown;
    };
    // Neighbours lie 56 pixels away on the same row, or 28 across and 57 up or down. So a
    // 112-pixel gap or a two-row gap of 114 is not adjacent. A past battle (foughtGalanors 1)
    // reveals the size with no army nearby.
    const Case cases[] = {
        {"two hexes away", 0, 112 + 112, 114, false},
        {"never met", 0, -1, -1, false},
        {"fought before", 1, -1, -1, true},
        {"right neighbour", 0, 112 + 56, 114, true},
        {"up-left neighbour", 0, 112 - 28, 114 - 57, true},
        {"one row too far", 0, 112, 114 + 114, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(800, 600, false, media::Raster::Discard);
        Game& game = screen.game();
        TShadowRizu& enemy = enemyUnit(game, 112, 114);
        enemy.foughtGalanors = c.fought;
        // A second enemy at stack place 1 makes the revealed stack count 2. For an enemy that
        // count goes on txt3 rather than txt5.
        enemyUnit(game, 112, 114).z = 1;
        if (c.galanorX >= 0) ownUnit(game, c.galanorX, c.galanorY);
        showUnitPanel(game, 112, 114);
        const Panel p = linesOf(game);
        EXPECT_EQ(p.txt1, "Legion of the Wolf");
        EXPECT_EQ(p.txt2, c.sizeShown ? "Army: 300 Warriors 50 Riders" : "");
        EXPECT_EQ(p.txt3, c.sizeShown ? "Units in Stack: 2" : "");
        EXPECT_EQ(p.txt4 + p.txt5, "");
        EXPECT_EQ(game.currentEnemy, 0);
    }
}

TEST(UnitPanel, DeadOrHiddenGalanorArmiesDoNotRevealAnEnemy) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    enemyUnit(game, 112, 114);
    // One neighbouring army is dead but visible, the other alive but hidden. Neither may count as
    // an adjacent army.
    ownUnit(game, 168, 114).alive = 0;
    ownUnit(game, 168, 114).visible = 0;
    showUnitPanel(game, 112, 114);
    EXPECT_EQ(game.gameText.txt2, "");
}

TEST(UnitPanel, EnemyOutOfSightIsNotDescribed) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    enemyUnit(game, 112, 114).foughtGalanors = 1;
    // A hidden tile blanks the panel even for an enemy already fought.
    game.mapTiles.findAt(112, 114)->canBeSeen = 0;
    showUnitPanel(game, 112, 114);
    EXPECT_EQ(game.gameText.txt1, "");
}

TEST(Garrison, ListsTheFortressTroopsAndThePrompt) {
    struct Case {
        int warriors, riders, withPrompt;
        const char* troops;
        const char* fifth;
    };
    // The troop line follows the unit panel's rule: empty with no troops and a trailing space
    // after warriors alone. txt3 is cleared, and txt5 is exactly the prompt passed in, empty or
    // not.
    const Case cases[] = {
        {200, 50, 1, "200 Warriors 50 Riders", "0:Return  1:Recruit  2:Station"},
        {0, 50, 0, "50 Riders", ""},
        {7, 0, 0, "7 Warriors ", ""},
        {0, 0, 1, "", "0:Return  1:Recruit  2:Station"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.troops);
        Screen screen(800, 600, false, media::Raster::Discard);
        Game& game = screen.game();
        TFortress& fortress = TFortress::Create(game);
        fortress.warriors = c.warriors;
        fortress.riders = c.riders;
        game.currentFortress = fortress.index;
        game.gameText.txt3 = "stale";
        showGarrison(game, c.withPrompt == 1 ? "0:Return  1:Recruit  2:Station" : "");
        EXPECT_EQ(game.gameText.txt1, "Garrison");
        EXPECT_EQ(game.gameText.txt2, c.troops);
        EXPECT_EQ(game.gameText.txt3, "");
        EXPECT_EQ(game.gameText.txt5, c.fifth);
    }
}
