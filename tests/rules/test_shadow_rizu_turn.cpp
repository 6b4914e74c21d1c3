// The ShadowLords' movement phase: which way each army turns, where it stops,
// when its objectives count as reached, and that every army's turn ends
// whatever the data.
#include "rules/box_search.h"
#include "rules/shadow_rizu_turn.h"
#include "rules/troop_odds.h"
#include "tests/rules/opponent_fixture.h"

#include <gtest/gtest.h>

namespace {

using opponent_testing::OpponentTest;

// Level 1 attacks headlong whatever the dice say.
constexpr int beginner = 1;

struct ShadowRizuTurn : OpponentTest {
    // The ShadowLords' choice to attack is made by the troop-odds rules, not by a scripted answer.
    TroopOddsDecision decision;

    void playTurn() { shadowRizuTurn(game, show, decision); }
};

TEST_F(ShadowRizuTurn, AnArmyNearItsObjectiveWalksOnPastAGalanorArmyBeside) {
    const TPoint start = hex(10, 10);
    const TPoint objective = hex(12, 10);
    TShadowRizu& unit = marcher(start);
    setObjectives(unit, objective, hex(20, 20), hex(20, 20));
    // This Galanor army stands one hex behind the start, away from the objective, and is left
    // alone.
    galanorOn(hex(9, 10), 0, 50, 0);

    playTurn();

    // Two hexes on, the objective is reached and marked in the same turn, leaving no moves and no
    // battle.
    EXPECT_EQ(at(unit), objective);
    EXPECT_EQ(unit.objective1Complete, 1);
    EXPECT_EQ(unit.moves, 0);
    EXPECT_TRUE(game.battles.empty());
}

TEST_F(ShadowRizuTurn, RuneRingsAreLookedForOneHexLessFarThanFortresses) {
    struct Case {
        int level;
        bool ring; // otherwise a fortress
        bool takenOver;
    };
    // At level 1 a fortress two rows down is taken but a rune ring there is not; at level 2 the
    // ring is taken too.
    for (const Case& c : {Case{1, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.ring ? " ring" : " fortress"));
        game.shadowRizus.clear();
        game.fortresses.clear();
        game.runeRings.clear();
        game.gameSetup.level = c.level;
        TShadowRizu& unit = marcher(hex(10, 10));
        const TPoint objective = hex(16, 10);
        setObjectives(unit, objective, objective, objective);
        const TPoint place = hex(10, 12); // two rows down
        if (c.ring) {
            ringOn(place, 1);
        } else {
            fortressOn(place, 1, 0, 0);
        }

        playTurn();

        const int held = c.ring ? game.runeRings[0].galanorOwned : game.fortresses[0].galanorOwned;
        EXPECT_EQ(held, c.takenOver ? 0 : 1);
        // At level 1 the ring is ignored and the unit ends at hex(14, 10).
        if (!c.takenOver) {
            // Straight on along the row, one hex per point.
            EXPECT_EQ(at(unit), hex(10 + 4 + c.level - 1, 10));
        }
    }
}

TEST_F(ShadowRizuTurn, HomeGuardsAndTheLeaderLetHuntedArmiesBe) {
    struct Case {
        const char* name;
        bool homeGuard;
        bool chases;
    };
    game.gameSetup.level = beginner;
    // All three units have every objective done; Zaressth and Guard stay on (10, 10), and only
    // Hunter goes for the army next to it.
    for (const Case& c : {Case{"Zaressth", false, false}, Case{"Guard", true, false},
                          Case{"Hunter", false, true}}) {
        SCOPED_TRACE(c.name);
        game.shadowRizus.clear();
        game.galanors.clear();
        game.battles.clear();
        const TPoint start = hex(10, 10);
        TShadowRizu& unit = marcher(start);
        unit.name = c.name;
        completeAll(unit);
        // Only Guard keeps the initialX that marcher set.
        if (!c.homeGuard) unit.initialX = hex(3, 3).x;
        galanorOn(hex(11, 10), 0, 50, 0);

        playTurn();

        // The hunter ends on the Galanor army's hex, one to its right, with one battle begun.
        EXPECT_EQ(at(unit), c.chases ? hex(11, 10) : start);
        EXPECT_EQ(game.battles.size(), c.chases ? 1u : 0u);
        EXPECT_EQ(unit.moves, 0);
    }
}

TEST_F(ShadowRizuTurn, AnObjectiveReachedInBattleIsNotYetTaken) {
    game.gameSetup.level = beginner;
    // The unit walks onto the second objective, one hex right, either way; it counts as complete
    // only when unopposed, while a defender there starts a battle instead.
    for (const bool defended : {true, false}) {
        SCOPED_TRACE(defended ? "defended" : "free");
        game.shadowRizus.clear();
        game.galanors.clear();
        game.battles.clear();
        const TPoint second = hex(11, 10);
        TShadowRizu& unit = marcher(hex(10, 10));
        setObjectives(unit, hex(10, 10), second, hex(20, 20));
        unit.objective1Complete = 1;
        if (defended) galanorOn(second, 0, 50, 0);

        playTurn();

        EXPECT_EQ(at(unit), second);
        EXPECT_EQ(unit.objective2Complete, defended ? 0 : 1);
        EXPECT_EQ(unit.moves, 0);
        EXPECT_EQ(game.battles.size(), defended ? 1u : 0u);
    }
}

TEST_F(ShadowRizuTurn, AnArmyOnItsObjectiveTakesItWithoutMoving) {
    TShadowRizu& unit = marcher(hex(10, 10));
    setObjectives(unit, hex(10, 10), hex(14, 10), hex(20, 20));

    playTurn();

    EXPECT_EQ(at(unit), hex(10, 10));
    // Taking the first objective on the spot does not send the unit on toward the second, four
    // hexes off.
    EXPECT_EQ(unit.objective1Complete, 1);
    EXPECT_EQ(unit.objective2Complete, 0);
}

TEST_F(ShadowRizuTurn, ATargetStraightAboveIsApproachedUpAndRight) {
    TShadowRizu& unit = marcher(hex(10, 10));
    setTerrain(11, 9, 'h'); // the hex up and to the right of (10, 10)
    // The hill step costs 2 of the 5 moves, leaving 3.
    unit.hillMoves = 2;
    unit.moves = 5;
    game.currentEnemy = unit.index;

    // A target two rows straight up lies in no neighbouring hex, so the step goes up and right to
    // (11, 9), half a tile further right.
    EXPECT_EQ(stepToward(game, show, unit, hex(10, 8)), StepTaken::Moved);

    EXPECT_EQ(at(unit), hex(11, 9));
    EXPECT_EQ(unit.x, hex(10, 10).x + hexgrid::halfWidth);
    EXPECT_EQ(unit.moves, 3);
    EXPECT_EQ(show.glides.back(), at(unit)); // the cursor goes with it
    EXPECT_EQ(show.sounds.back(), SoundCue::ShadowRizuMovement);
}

TEST_F(ShadowRizuTurn, EveryArmysTurnEndsWhateverHoldsItUp) {
    struct Case {
        const char* what;
        int cost;
        TPoint start;
        TPoint objective;
    };
    // lastOfRow is the rightmost column of row 0, so one tileWidth further is off the map.
    const TPoint lastOfRow = hex(hexgrid::columns - 1, 0);
    for (const Case& c : {
             // Free or negative step costs, an objective past the right edge and one half a tile
             // off any hex centre could each stall the army, yet each turn ends with no moves left
             // and objective 1 still open.
             Case{"steps cost nothing", 0, hex(10, 10), hex(14, 10)},
             Case{"steps cost less than nothing", -3, hex(10, 10), hex(14, 10)},
             Case{"objective past the map edge",
                  1,
                  lastOfRow,
                  {lastOfRow.x + hexgrid::tileWidth, 0}},
             Case{"objective off the hex grid",
                  1,
                  hex(10, 10),
                  {hex(10, 10).x + hexgrid::halfWidth, hex(10, 10).y}},
         }) {
        SCOPED_TRACE(c.what);
        game.shadowRizus.clear();
        TShadowRizu& unit = marcher(c.start);
        setAllCosts(unit, c.cost);
        setObjectives(unit, c.objective, c.objective, c.objective);

        playTurn();

        EXPECT_EQ(unit.moves, 0);
        EXPECT_EQ(unit.objective1Complete, 0);
    }
}

TEST_F(ShadowRizuTurn, AHuntingArmyWithNothingToChaseGoesHome) {
    TShadowRizu& unit = marcher(hex(10, 10));
    completeAll(unit);
    // With every objective done and no Galanor army about, the unit walks to the third objective's
    // hex instead.
    unit.objective3X = hex(12, 10).x;
    unit.objective3Y = hex(12, 10).y;

    playTurn();

    EXPECT_EQ(at(unit), hex(12, 10));
    EXPECT_EQ(unit.moves, 0);
}

TEST_F(ShadowRizuTurn, EachArmyIsShownWhereItStartedUnlessItIsTheHiddenOne) {
    TShadowRizu& shown = marcher(hex(10, 10));
    shown.initialX = hex(5, 5).x;
    shown.initialY = hex(5, 5).y;
    TShadowRizu& hidden = marcher(hex(20, 10));
    hidden.name = "ShadowRizuL";
    hidden.initialX = hex(6, 6).x;
    hidden.initialY = hex(6, 6).y;

    playTurn();

    // The first army glides from its initial hex (5, 5) and then to its current one (10, 10); the
    // initial hex (6, 6) of the army named ShadowRizuL never appears.
    ASSERT_GE(show.glides.size(), 3u);
    EXPECT_EQ(show.glides[0], hex(5, 5));
    EXPECT_EQ(show.glides[1], hex(10, 10));
    for (const TPoint& glide : show.glides)
        EXPECT_FALSE(glide == hex(6, 6));
}

TEST_F(OpponentTest, BoxSearchesFindTheNearestBoxFirstThenTheEarliest) {
    const TPoint centre = hex(10, 10);
    // Distances count in boxes around the centre: (13, 10) is three columns off, while (12, 10)
    // and (10, 12) are two.
    galanorOn(hex(13, 10), 0, 10, 0); // three boxes away
    galanorOn(hex(12, 10), 0, 10, 0); // two
    galanorOn(hex(10, 12), 0, 10, 0); // two, later in the list
    TGalanor& dead = galanorOn(hex(11, 10), 0, 10, 0);
    dead.alive = 0;

    // Of the two units two boxes away the earlier listed wins; the dead one, one box off, is
    // passed over, so a search within one box finds nothing.
    EXPECT_EQ(nearestGalanorUnit(game, centre, 3), hex(12, 10));
    EXPECT_FALSE(nearestGalanorUnit(game, centre, 1).has_value());

    // A place in the map's corner is a place like any other.
    fortressOn({0, 0}, 1, 0, 0);
    // The fortress at the origin comes back as a found value equal to TPoint{}, not as an empty
    // result.
    EXPECT_EQ(nearestGalanorFortress(game, hex(1, 1), 1), TPoint{});
    // No rune rings exist, so even a search out to 9 finds none.
    EXPECT_FALSE(nearestGalanorRuneRing(game, hex(1, 1), 9).has_value());
}

} // namespace
