/*
 * Tests refreshSide, which resets one side's units at the start of a turn. Galanor fatigue
 * recovers by rest, and recovers twice as fast in a fortress the side owns. Shadow Lords units get
 * a move allowance from the game level and lose all fatigue. Stray stack places are set right only
 * on the side being refreshed. Each case rebuilds the fixture's lists and then calls refreshSide
 * once.
 */
#include "rules/side_refresh.h"
#include "tests/rules/movement_fixture.h"

using movement_testing::MapTest;

TEST_F(MapTest, GalanorRefreshRestsIdleUnitsTwiceInTheirOwnFortress) {
    struct Case {
        const char* name;
        // 1 gives the fortress to the Galanor side and 0 to the other; only 1 counts as the unit's
        // own fortress.
        int fortressOwner; // -1: no fortress on the hex
        int activeThisTurn;
        int fatigueAfter; // from 5
    };
    // An idle unit drops one fatigue point (5 to 4), or two in its own fortress (5 to 3); a unit
    // active this turn keeps 5, even in its own fortress.
    const Case cases[] = {
        {"idle in the open", -1, 0, 4},
        {"idle in its own fortress", 1, 0, 3},
        {"idle in an enemy fortress", 0, 0, 4},
        {"marched, in its own fortress", 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are cleared each case, so this unit and any fortress are the only pieces on
        // the hex.
        game.galanors.clear();
        game.fortresses.clear();
        if (c.fortressOwner >= 0)
            placeOn(TFortress::Create(game), 6, 6).galanorOwned = c.fortressOwner;
        TGalanor& unit = placeOn(galanorAt(0, 0), 6, 6);
        unit.fatigue = 5;
        unit.activeThisTurn = c.activeThisTurn;
        unit.moves = 3;
        // Every order flag is set to 1, so the sum below catches any single flag that the refresh
        // leaves set.
        unit.fighting = unit.active = unit.moved = unit.forceMarch = unit.mobilisedThisTurn = 1;
        refreshSide(game, Side::Galanor);
        EXPECT_EQ(unit.fatigue, c.fatigueAfter);
        // Every unit starts the turn without points or orders.
        EXPECT_EQ(unit.moves + unit.fighting + unit.active + unit.activeThisTurn + unit.moved +
                      unit.forceMarch + unit.mobilisedThisTurn,
                  0);
    }
}

TEST_F(MapTest, ShadowRizuRefreshFollowsTheLevelAndClearsFatigue) {
    // With level 3 and 100 warriors the expected allowance is 6, the same value
    // checkForWarriors(3) gives in the piece tests.
    game.gameSetup.level = 3;
    shadowRizuAt(0, 0);
    shadowRizuAt(56, 0);
    // Both enemies are created before either is held by reference, because creating one may move
    // the list.
    TShadowRizu& unit = game.shadowRizus[0];
    unit.warriors = 100;
    unit.fatigue = 7;
    unit.fighting = 1;
    TShadowRizu& hidden = game.shadowRizus[1];
    hidden.visible = 0;
    hidden.fatigue = 7;
    TGalanor& galanor = galanorAt(112, 0);
    galanor.fatigue = 7;

    refreshSide(game, Side::ShadowLords);
    EXPECT_EQ(unit.moves, 6);
    EXPECT_EQ(unit.fatigue, 0);
    EXPECT_EQ(unit.fighting, 0);
    EXPECT_EQ(hidden.fatigue, 7);  // only units on the map
    EXPECT_EQ(galanor.fatigue, 7); // only that side
}

TEST_F(MapTest, RefreshPutsStrayStackPlacesRightOnItsSideOnly) {
    // Four units per side cover live, dead, seen and unseen: the live seen z -2 becomes 0, the
    // live hidden z 3 is kept, and both dead units go to 100.
    const int zBefore[] = {-2, 3, 2, -1};
    const int alive[] = {1, 1, 0, 0};
    const int visible[] = {1, 0, 0, 1};
    const int zAfter[] = {0, 3, 100, 100}; // dead units take 100, seen or not
    for (Side side : {Side::ShadowLords, Side::Galanor}) {
        SCOPED_TRACE(static_cast<int>(side));
        game.galanors.clear();
        game.shadowRizus.clear();
        for (int i = 0; i < 4; ++i) {
            galanorAt(56 * i, 0);
            shadowRizuAt(56 * i, 57);
        }
        // true picks the list refreshSide acts on for this side and false the other list, so the
        // same arrays check both the changed and the untouched side.
        const auto unitOf = [&](bool refreshed, std::size_t i) -> TSLClass& {
            if (refreshed == (side == Side::Galanor)) return game.galanors[i];
            return game.shadowRizus[i];
        };
        for (std::size_t i = 0; i < 4; ++i) {
            for (bool refreshed : {true, false}) {
                unitOf(refreshed, i).z = zBefore[i];
                unitOf(refreshed, i).alive = alive[i];
                unitOf(refreshed, i).visible = visible[i];
            }
        }
        refreshSide(game, side);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(unitOf(true, i).z, zAfter[i]) << i;
            EXPECT_EQ(unitOf(false, i).z, zBefore[i]) << i;
        }
    }
}
