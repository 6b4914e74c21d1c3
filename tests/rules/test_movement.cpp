#include "rules/movement.h"
#include "tests/rules/movement_fixture.h"
#include "tests/support/recording_presentation.h"

using movement_testing::MapTest;

namespace {

// Each cost field gets its own value, so a wrong field shows.
void giveDistinctCosts(TSLClass& unit, int base) {
    unit.grassMoves = base + 1;
    unit.forestMoves = base + 2;
    unit.desertMoves = base + 3;
    unit.hillMoves = base + 4;
    unit.waterMoves = base + 5;
    unit.mountainMoves = base + 6;
    unit.forestHillMoves = base + 7;
    unit.snowHillMoves = base + 8;
    unit.snowMoves = base + 9;
    unit.snowMtnMoves = base + 10;
}

} // namespace

TEST_F(MapTest, EachTerrainLetterCostsItsOwnField) {
    struct Case {
        char letter;
        int cost; // base 0: grass 1, forest 2, desert 3, hill 4, water 5,
                  // mountain 6, forested hill 7, snow hill 8, snow 9, snow mountain 10
    };
    const Case cases[] = {{'m', 6}, {'o', 7},  {'s', 5},  {'w', 2},  {'i', 8}, {'g', 1},
                          {'c', 1}, {'f', 1},  {'r', 1},  {'b', 1},  {'d', 3}, {'h', 4},
                          {'t', 9}, {'k', 10}, {'x', 99}, {'G', 99}, {' ', 99}};
    TGalanor& unit = galanorAt(0, 0);
    giveDistinctCosts(unit, 0);
    TShadowRizu& enemy = shadowRizuAt(0, 0);
    giveDistinctCosts(enemy, 20);
    const int x = hexgrid::tileX(7, 3);
    const int y = hexgrid::tileY(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter));
        setTerrain(7, 3, c.letter);
        EXPECT_EQ(terrainMoveCost(game.mapTiles, unit, x, y), c.cost);
        EXPECT_EQ(terrainMoveCost(game.mapTiles, enemy, x, y), c.cost == 99 ? 99 : c.cost + 20);
    }
}

TEST_F(MapTest, NoHexOffTheMapOrWithoutALetterCanBeEntered) {
    TGalanor& unit = galanorAt(0, 0);
    giveDistinctCosts(unit, 0);
    const TPoint offMap[] = {{-56, 0}, {0, -57}, {1680, 0}, {1652, 57}, {0, 1653}, {-84, 57}};
    for (const TPoint& p : offMap)
        EXPECT_EQ(terrainMoveCost(game.mapTiles, unit, p.x, p.y), 99) << p.x << "," << p.y;
    EXPECT_EQ(terrainMoveCost(game.mapTiles, unit, 1624, 1596), 1); // the far corner is on it

    // A short map line leaves tiles without a letter.
    terrain[5] = "ggg";
    readMap();
    EXPECT_EQ(terrainMoveCost(game.mapTiles, unit, hexgrid::tileX(10, 5), hexgrid::tileY(5)), 99);
}

TEST_F(MapTest, AStepCostsTheUnitAskedAboutWhicheverUnitIsCurrent) {
    // Forest to the right of (5, 4); each unit pays its own forest cost,
    // whatever the current-piece indices name.
    setTerrain(6, 4, 'w');
    // Every piece is created before any is held by reference: creating one
    // may move the list.
    const std::size_t firstUnit = game.galanors.size();
    galanorAt(0, 0);
    galanorAt(0, 0);
    const std::size_t firstEnemy = game.shadowRizus.size();
    shadowRizuAt(0, 0);
    shadowRizuAt(0, 0);
    TGalanor& current = placeOn(game.galanors[firstUnit], 5, 4);
    TGalanor& other = placeOn(game.galanors[firstUnit + 1], 5, 4);
    TShadowRizu& enemy = placeOn(game.shadowRizus[firstEnemy], 5, 4);
    TShadowRizu& otherEnemy = placeOn(game.shadowRizus[firstEnemy + 1], 5, 4);
    current.forestMoves = 1;
    other.forestMoves = 2;
    enemy.forestMoves = 3;
    otherEnemy.forestMoves = 4;
    game.currentUnit = current.index;
    game.currentEnemy = enemy.index;
    struct Case {
        const TSLClass* unit;
        int cost;
    };
    const Case cases[] = {{&current, 1}, {&other, 2}, {&enemy, 3}, {&otherEnemy, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(stepCost(game, *c.unit, Direction::Right), c.cost);
    }
    // With no current pieces at all the steps still cost what they cost.
    game.currentUnit = game.currentEnemy = -1;
    EXPECT_EQ(stepCost(game, other, Direction::Right), 2);
    EXPECT_EQ(stepCost(game, otherEnemy, Direction::Right), 4);
    // The arrows follow the unit asked about too.
    current.moves = other.moves = 1;
    EXPECT_TRUE(affordableSteps(game, current).right);
    EXPECT_FALSE(affordableSteps(game, other).right);
}

TEST(StepDirection, HeadsForTheTargetRowFirstThenAlongIt) {
    struct Case {
        int cx, cy, tx, ty;
        Direction expected;
    };
    const Case cases[] = {
        {100, 57, 200, 171, Direction::DownRight}, {200, 57, 100, 171, Direction::DownLeft},
        {200, 57, 200, 171, Direction::DownLeft},  {100, 171, 200, 57, Direction::UpRight},
        {200, 171, 200, 57, Direction::UpRight},   {300, 171, 200, 57, Direction::UpLeft},
        {100, 57, 200, 57, Direction::Right},      {300, 57, 200, 57, Direction::Left},
        {200, 57, 200, 57, Direction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepDirection(c.cx, c.cy, c.tx, c.ty), c.expected)
            << c.cx << "," << c.cy << " -> " << c.tx << "," << c.ty;
    }
}

TEST(StepDirection, RefusedStepsPairWithTheOtherOnTheSameSide) {
    EXPECT_EQ(pairedDirection(Direction::DownRight), Direction::DownLeft);
    EXPECT_EQ(pairedDirection(Direction::DownLeft), Direction::DownRight);
    EXPECT_EQ(pairedDirection(Direction::UpRight), Direction::UpLeft);
    EXPECT_EQ(pairedDirection(Direction::UpLeft), Direction::UpRight);
    EXPECT_EQ(pairedDirection(Direction::Right), Direction::Left);
    EXPECT_EQ(pairedDirection(Direction::Left), Direction::Right);
    EXPECT_EQ(pairedDirection(Direction::None), Direction::None);
}

TEST_F(MapTest, MovingInADirectionStepsToTheNeighbourAtThatOffset) {
    const Direction directions[] = {Direction::Left,    Direction::Right,    Direction::UpLeft,
                                    Direction::UpRight, Direction::DownLeft, Direction::DownRight};
    for (Direction direction : directions) {
        TSLClass piece;
        piece.x = 840;
        piece.y = 798;
        ASSERT_EQ(moveInDirection(piece, game.gameSetup, direction), 0);
        const TPoint offset = hexgrid::neighbourOffset(direction);
        EXPECT_EQ(piece.x, 840 + offset.x);
        EXPECT_EQ(piece.y, 798 + offset.y);
        EXPECT_EQ(piece.previousX, 840);
        EXPECT_EQ(piece.previousY, 798);
    }
    TSLClass corner; // top-left corner: only right, down-right
    EXPECT_EQ(moveInDirection(corner, game.gameSetup, Direction::UpLeft), -1);
    EXPECT_EQ(moveInDirection(corner, game.gameSetup, Direction::DownLeft), -1);
    EXPECT_EQ(moveInDirection(corner, game.gameSetup, Direction::None), -1);
    EXPECT_EQ(corner.x + corner.y, 0);
}

TEST_F(MapTest, ArrowsShowTheStepsTheUnitCanPayFor) {
    // Unit on the plains at column 5, row 4 (even) with 3 points; around it:
    // water left, hills up-right, forest down-left, map edge nowhere.
    setTerrain(4, 4, 's');
    setTerrain(6, 3, 'h');
    setTerrain(5, 5, 'w');
    TGalanor& unit = placeOn(galanorAt(0, 0), 5, 4);
    unit.grassMoves = 1;
    unit.waterMoves = 9;
    unit.hillMoves = 3;
    unit.forestMoves = 4;
    unit.moves = 3;
    game.currentUnit = unit.index;
    testing_support::RecordingPresentation show;
    updateMoveArrows(game, show);
    MoveArrows expected;
    expected.left = false;     // water 9
    expected.right = true;     // plains 1
    expected.upLeft = true;    // plains at (5, 3)
    expected.upRight = true;   // hills 3 = moves
    expected.downLeft = false; // forest 4
    expected.downRight = true;
    ASSERT_EQ(show.arrows.size(), 1u);
    EXPECT_EQ(show.arrows[0], expected);

    // In the top-left corner the steps off the map show no arrow, nor the
    // one onto the column-0 tile of the row below, where no piece may stand.
    placeOn(unit, 0, 0);
    updateMoveArrows(game, show);
    ASSERT_EQ(show.arrows.size(), 2u);
    EXPECT_EQ(show.arrows[1], (MoveArrows{.right = true, .downRight = true}));

    // Without a current unit nothing is shown.
    game.currentUnit = -1;
    updateMoveArrows(game, show);
    EXPECT_EQ(show.arrows.size(), 2u);
}

TEST_F(MapTest, AStepThePieceCannotMakeCostsMoreThanAnyAllowance) {
    TGalanor& unit = galanorAt(0, 0);
    unit.grassMoves = 2;
    game.currentUnit = unit.index;
    struct Case {
        int column, row;
        Direction direction;
        int cost;
    };
    const Case cases[] = {
        {0, 2, Direction::UpLeft, 99},   // onto column 0 of the odd row above
        {0, 2, Direction::DownLeft, 99}, // and below
        {0, 2, Direction::Left, 99},     // off the map
        {0, 2, Direction::UpRight, 2},
        {1, 3, Direction::Left, 99},     // odd row x 28: column 0 is at x -28
        {1, 3, Direction::UpLeft, 2},    // to x 0 on the row above
        {29, 3, Direction::Right, 99},   // odd row x 1596
        {29, 3, Direction::UpRight, 2},  // to x 1624
        {29, 2, Direction::UpRight, 99}, // even row x 1624
        {29, 2, Direction::Left, 2},
        {5, 28, Direction::DownRight, 99}, // bottom row
        {5, 0, Direction::UpRight, 99},    // top row
    };
    for (const Case& c : cases) {
        placeOn(unit, c.column, c.row);
        EXPECT_EQ(stepCost(game, unit, c.direction), c.cost)
            << c.column << "," << c.row << " " << static_cast<int>(c.direction);
        EXPECT_EQ(unit.x, hexgrid::tileX(c.column, c.row)); // the unit itself stays
    }
}

TEST_F(MapTest, SightAdjustIsTheHeightUnderTheUnit) {
    struct Case {
        char letter;
        int height;
    };
    const Case cases[] = {{'w', -1}, {'g', 0}, {'h', 1}, {'m', 2}, {'i', 2}, {'k', 2}};
    TGalanor& unit = placeOn(galanorAt(0, 0), 9, 9);
    game.currentUnit = unit.index;
    for (const Case& c : cases) {
        setTerrain(9, 9, c.letter);
        setSightAdjust(game, unit);
        EXPECT_EQ(unit.sightAdjust, c.height) << c.letter;
    }
    unit.x = -500; // off the map: keeps the last value
    setSightAdjust(game, unit);
    EXPECT_EQ(unit.sightAdjust, 2);
}
