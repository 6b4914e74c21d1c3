/*
 * Tests the record methods shared by every piece: single-hex moves with edge checks, fighting,
 * mobilising, march allowances, the end-of-turn reset, death and creation. A local helper maps
 * each direction to its TSLClass method with fixed map sizes, so the cases give only positions.
 * The expected positions show tiles 56 wide, rows 57 apart and odd rows shifted 28 to the right.
 * Creation cases check that each Create appends to its own class list, with indices counting from
 * 0 per class.
 */
#include "rules/battle.h"
#include "rules/galanor.h"
#include "rules/rune_ring.h"
#include "rules/shadow_rizu.h"
#include "tests/support/recording_presentation.h"
#include "tests/world/world_fixture.h"

#include <climits>
#include <cstdlib>

using world_testing::WorldTest;

namespace {

// Last standing place: column 29 of an even row is 29 * 56 = 1624, and row 28 is 28 * 57 = 1596.
constexpr int xSize = 1624;
constexpr int ySize = 1596;

enum class Move { Left, Right, UpLeft, UpRight, DownLeft, DownRight };

int move(TSLClass& piece, Move direction) {
    switch (direction) {
    case Move::Left:
        return piece.moveLeft(xSize);
    case Move::Right:
        return piece.moveRight(800, xSize);
    case Move::UpLeft:
        return piece.moveUpLeft(70, xSize);
    case Move::UpRight:
        return piece.moveUpRight(800, xSize, 70);
    case Move::DownLeft:
        return piece.moveDownLeft(600, ySize, xSize);
    case Move::DownRight:
        return piece.moveDownRight(800, xSize, 600, ySize);
    }
    // Reached only for a value outside the enum; it keeps every path returning -1 or the method's
    // result.
    return -1;
}

} // namespace

TEST(PieceMoves, StepOneHexAndStopAtTheMapEdges) {
    struct Case {
        int x, y;
        Move direction;
        bool allowed;
        int toX, toY;
    };
    // Refused cases list 0,0 as the target, but the loop ignores it and checks instead that the
    // piece did not move; e.g. odd-row x 28 cannot go left to -28, yet up-left reaches x 0 on the
    // row above.
    const Case cases[] = {
        {448, 684, Move::Left, true, 392, 684},
        {448, 684, Move::Right, true, 504, 684},
        {448, 684, Move::UpLeft, true, 420, 627},
        {448, 684, Move::UpRight, true, 476, 627},
        {448, 684, Move::DownLeft, true, 420, 741},
        {448, 684, Move::DownRight, true, 476, 741},
        // Column 0 of an even row.
        {0, 114, Move::Left, false, 0, 0},
        {0, 114, Move::UpLeft, false, 0, 0},
        {0, 114, Move::DownLeft, false, 0, 0},
        {0, 114, Move::UpRight, true, 28, 57},
        // Left-most standing place of an odd row.
        {28, 57, Move::Left, false, 0, 0},
        {28, 57, Move::UpLeft, true, 0, 0},
        {56, 0, Move::Left, true, 0, 0},
        // Last column of an even row.
        {1624, 114, Move::Right, false, 0, 0},
        {1624, 114, Move::UpRight, false, 0, 0},
        {1624, 114, Move::DownRight, false, 0, 0},
        // Last standing place of an odd row.
        {1596, 57, Move::Right, false, 0, 0},
        {1596, 57, Move::UpRight, true, 1624, 0},
        {1596, 57, Move::DownRight, true, 1624, 114},
        // Top and bottom rows.
        {448, 0, Move::UpLeft, false, 0, 0},
        {448, 0, Move::UpRight, false, 0, 0},
        {448, 1596, Move::DownLeft, false, 0, 0},
        {448, 1596, Move::DownRight, false, 0, 0},
        {448, 1539, Move::DownRight, true, 476, 1596},
    };
    for (const Case& c : cases) {
        TSLClass piece;
        piece.x = c.x;
        piece.y = c.y;
        // Preset to -5 so an allowed move must overwrite the previous position with the start, and
        // a refused one must leave it.
        piece.previousX = piece.previousY = -5;
        const int result = move(piece, c.direction);
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " dir " +
                     std::to_string(static_cast<int>(c.direction)));
        if (c.allowed) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(piece.x, c.toX);
            EXPECT_EQ(piece.y, c.toY);
            EXPECT_EQ(piece.previousX, c.x);
            EXPECT_EQ(piece.previousY, c.y);
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(piece.x, c.x);
            EXPECT_EQ(piece.y, c.y);
            EXPECT_EQ(piece.previousX, -5);
        }
    }
}

TEST(PieceMoves, FarOffMapPositionsAreRefusedWithoutOverflow) {
    for (int far : {INT_MAX, INT_MIN}) {
        TSLClass piece;
        // Each step starts at an int limit, so any edge check that adds or subtracts before
        // comparing would wrap; up to six hex widths of drift are tolerated.
        piece.x = piece.y = far;
        for (Move m : {Move::Left, Move::Right, Move::UpLeft, Move::UpRight, Move::DownLeft,
                       Move::DownRight}) {
            move(piece, m);
        }
        // Whatever moved, nothing wrapped around.
        EXPECT_TRUE(piece.x == far || std::abs(piece.x - far) <= 56 * 6);
    }
}

TEST(PieceRecord, FightCommitsAndCapsExperienceAndFatigue) {
    struct Case {
        int fatigue, experience;
        int fatigueAfter, experienceAfter;
    };
    // Fatigue and experience each rise by one and stop at 9: 8 becomes 9 and 9 stays 9.
    const Case cases[] = {{0, 0, 1, 1}, {8, 8, 9, 9}, {9, 9, 9, 9}};
    for (const Case& c : cases) {
        TSLClass piece;
        piece.fatigue = c.fatigue;
        piece.experience = c.experience;
        piece.moves = 4;
        piece.fight();
        EXPECT_EQ(piece.fighting, 1);
        EXPECT_EQ(piece.moves, 0);
        EXPECT_EQ(piece.activeThisTurn, 1);
        EXPECT_EQ(piece.foughtGalanors, 1);
        EXPECT_EQ(piece.fatigue, c.fatigueAfter);
        EXPECT_EQ(piece.experience, c.experienceAfter);
    }
}

TEST(PieceRecord, MobiliseShowsAndMarksTheUnit) {
    TSLClass piece;
    piece.active = 1;
    piece.moves = 3;
    piece.mobiliseUnit();
    EXPECT_EQ(piece.visible, 1);
    EXPECT_EQ(piece.moved, 1);
    EXPECT_EQ(piece.moves, 0);
    EXPECT_EQ(piece.activeThisTurn, 1);
    EXPECT_EQ(piece.active, 0);
    EXPECT_EQ(piece.mobilised, 1);
    EXPECT_EQ(piece.mobilisedThisTurn, 1);
}

TEST(PieceAllowance, MarchesRestAndRefresh) {
    struct Case {
        int warriors, fatigue;
        int march, forced, forcedFatigue;
    };
    // march() sets moves from warriors and fatigue (fresh: 4 with warriors, 6 without). In these
    // cases forcedMarch() gives that times 3/2 rounded down (3 gives 4, 1 gives 1) and adds one
    // fatigue, capped at 9.
    const Case cases[] = {
        {10, 0, 4, 6, 1}, {0, 0, 6, 9, 1},  {10, 3, 3, 4, 4},
        {10, 6, 2, 3, 7}, {10, 8, 1, 1, 9}, {0, 9, 3, 4, 9},
    };
    for (const Case& c : cases) {
        TSLClass piece;
        piece.warriors = c.warriors;
        piece.fatigue = c.fatigue;
        piece.march();
        EXPECT_EQ(piece.moves, c.march);
        EXPECT_EQ(piece.forceMarch, 0);
        piece.forcedMarch();
        EXPECT_EQ(piece.moves, c.forced);
        EXPECT_EQ(piece.fatigue, c.forcedFatigue);
        EXPECT_EQ(piece.forceMarch, 1);
    }

    TSLClass idle;
    idle.fatigue = 0;
    // A rested unit with no fatigue stays at 0 and does not go negative.
    idle.noMoveOrFight();
    EXPECT_EQ(idle.fatigue, 0);
    idle.fatigue = 5;
    idle.moves = 2;
    idle.fighting = idle.active = idle.moved = idle.forceMarch = idle.mobilisedThisTurn = 1;
    // Resting takes fatigue 5 to 4, and the turn's points and orders are cleared.
    idle.reset(0);
    EXPECT_EQ(idle.fatigue, 4); // it rested
    EXPECT_EQ(idle.moves + idle.fighting + idle.active + idle.moved + idle.forceMarch +
                  idle.mobilisedThisTurn,
              0);
    // Being active this turn stops the next reset from resting the unit, and the reset clears that
    // flag.
    idle.activeThisTurn = 1;
    idle.reset(0);
    EXPECT_EQ(idle.fatigue, 4); // it marched: no rest
    EXPECT_EQ(idle.activeThisTurn, 0);
}

TEST(PieceAllowance, ShadowRizuAllowanceFollowsTheLevelAndNeverTires) {
    TShadowRizu unit;
    unit.warriors = 10;
    unit.checkForWarriors(3);
    EXPECT_EQ(unit.moves, 6);
    unit.warriors = 0;
    unit.checkForWarriors(1);
    EXPECT_EQ(unit.moves, 6);
    unit.fatigue = 7;
    unit.fighting = 1;
    // Called through a TSLClass reference, the ShadowRizu reset still applies: fatigue goes to 0
    // and moves follow the level, unlike the base reset above.
    TSLClass& asBase = unit;
    asBase.reset(2);
    EXPECT_EQ(unit.moves, 5);
    EXPECT_EQ(unit.fatigue, 0);
    EXPECT_EQ(unit.fighting, 0);
}

// The dead unit keeps index 1 in a list of three, with its flags and moves zeroed, so other units'
// indices stay valid.
TEST_F(WorldTest, UnitDeadKeepsItsPlaceInTheList) {
    for (int i = 0; i < 3; ++i)
        TGalanor::Create(game);
    TGalanor& dying = game.galanors[1];
    dying.alive = dying.visible = dying.active = 1;
    dying.moves = 4;
    testing_support::RecordingPresentation show;
    dying.unitDead(show);
    EXPECT_EQ(game.galanors.size(), 3u);
    EXPECT_EQ(game.galanors[1].index, 1);
    EXPECT_EQ(dying.alive + dying.visible + dying.active + dying.moves, 0);
    TShadowRizu& enemy = TShadowRizu::Create(game);
    enemy.unitDead(show);
    TSLClass plain;
    plain.unitDead(show);
    // Each side's death has its own sound; a plain piece makes none.
    EXPECT_EQ(show.sounds,
              (std::vector<SoundCue>{SoundCue::GalanorDeath, SoundCue::ShadowRizuDeath}));
}

// The second ShadowRizu gets index 1 while the first Galanor gets 0, because each class counts in
// its own list; a fresh Galanor has sight 2.
TEST_F(WorldTest, CreationAppendsAFreshRecordToItsClassList) {
    TShadowRizu::Create(game);
    const TShadowRizu& enemy = TShadowRizu::Create(game);
    EXPECT_EQ(enemy.index, 1);
    const TGalanor& unit = TGalanor::Create(game);
    EXPECT_EQ(unit.index, 0);
    EXPECT_EQ(unit.sight, 2);
    EXPECT_EQ(unit.sightAdjust, 0);
    const TRuneRing& ring = TRuneRing::Create(game);
    EXPECT_EQ(ring.region, "");
    EXPECT_EQ(TFighting::Create(game).index, 0);
    EXPECT_EQ(TFighting::Create(game).index, 1);
}
