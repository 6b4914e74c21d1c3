// ShadowRizu armies ready to march on the plains map: every terrain costs
// them one point, they start where they stand and hold their objectives
// there until a test gives them others.
#pragma once

#include "tests/rules/combat_fixture.h"

#include <ostream>

namespace opponent_testing {

// Prepares ShadowRizu armies for the opponent tests on top of the combat fixture. marcher places
// one with each of its ten terrain costs at 1, its initial and previous position and all three
// objectives on its own hex, and level + 3 moves. setObjectives and completeAll then give it other
// targets or mark them reached, and at reads any piece's position back as a TPoint for comparison.
struct OpponentTest : combat_testing::CombatTest {
    static void setAllCosts(TSLClass& unit, int cost) {
        for (int TSLClass::*field :
             {&TSLClass::grassMoves, &TSLClass::forestMoves, &TSLClass::desertMoves,
              &TSLClass::hillMoves, &TSLClass::waterMoves, &TSLClass::mountainMoves,
              &TSLClass::forestHillMoves, &TSLClass::snowHillMoves, &TSLClass::snowMoves,
              &TSLClass::snowMtnMoves})
            unit.*field = cost;
    }

    TShadowRizu& marcher(TPoint at, int warriors = 100, int riders = 0) {
        TShadowRizu& unit = shadowRizuOn(at, 0, warriors, riders);
        setAllCosts(unit, 1);
        unit.initialX = unit.previousX = at.x;
        unit.initialY = unit.previousY = at.y;
        setObjectives(unit, at, at, at);
        // At the fixture's level 2 this gives 5 moves.
        unit.moves = game.gameSetup.level + 3;
        return unit;
    }

    static void setObjectives(TShadowRizu& unit, TPoint first, TPoint second, TPoint third) {
        unit.objective1X = first.x;
        unit.objective1Y = first.y;
        unit.objective2X = second.x;
        unit.objective2Y = second.y;
        unit.objective3X = third.x;
        unit.objective3Y = third.y;
    }

    static void completeAll(TShadowRizu& unit) {
        unit.objective1Complete = unit.objective2Complete = unit.objective3Complete = 1;
    }

    static TPoint at(const TSLClass& piece) { return {piece.x, piece.y}; }
};

} // namespace opponent_testing

// Lets EXPECT_EQ compare points by both coordinates; PrintTo below makes googletest print a
// failing point as (x, y).
inline bool operator==(TPoint a, TPoint b) {
    return a.x == b.x && a.y == b.y;
}

inline void PrintTo(const TPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
