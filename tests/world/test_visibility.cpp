/*
 * Tests how map tiles are marked as seen and how fog covers them. revealAround is checked against
 * a recursive reference walk, a unit's sight range against its ground and sightAdjust, and
 * computeVisibility against which units, fortresses and rune rings see. clearCanBeSeen must keep
 * the explored state, and fogCover must give the right pieces for each tile. Tiles are addressed
 * as (column, row) pairs, with pixel positions from hexgrid. The tiles are 56 pixels across and 57
 * down, and odd rows are shifted 28 to the left, as the start positions below show. seenTiles also
 * checks that canBeSeen and visited agree on every tile.
 */
#include "rules/movement.h"
#include "world/map_reader.h"
#include "world/visibility.h"
#include "world_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

using world_testing::lines;
using world_testing::uniformRows;
using world_testing::WorldTest;

namespace {

using Hex = std::pair<int, int>; // column, row

// Hex distance by doubled-width coordinates: a column is two half-steps wide
// and odd rows sit one half-step to the left.
int hexDistance(Hex a, Hex b) {
    const auto halfSteps = [](Hex h) { return 2 * h.first - (h.second % 2); };
    const int rows = std::abs(a.second - b.second);
    const int across = std::abs(halfSteps(a) - halfSteps(b));
    // Worked: (0, 0) to (1, 1) gives half-steps 0 and 1, one row and one across, so 1 + max(0, 0)
    // = 1. (0, 0) to (3, 0) gives 0 rows and 6 across, so 0 + 3 = 3.
    return rows + std::max(0, (across - rows) / 2);
}

struct VisibilityTest : WorldTest {
    // Each test starts from a map of plains ('g') with every region 'i'.
    void SetUp() override { readMap(uniformRows('g')); }

    void readMap(const std::vector<std::string>& terrain) {
        dir.write("terrain.map", lines(terrain));
        dir.write("region.map", lines(uniformRows('i')));
        loadMapFiles(game, "terrain.map", "region.map");
    }

    // Every tile's canBeSeen must equal its visited flag, so marking is expected to set both
    // together. The set holds only the tiles where canBeSeen is 1.
    std::set<Hex> seenTiles() const {
        std::set<Hex> seen;
        for (int c = 0; c < hexgrid::columns; ++c) {
            for (int r = 0; r < hexgrid::rows; ++r) {
                const TMap& tile = game.mapTiles(c, r);
                EXPECT_EQ(tile.canBeSeen, tile.visited) << c << "," << r;
                if (tile.canBeSeen == 1) seen.insert({c, r});
            }
        }
        return seen;
    }

    // Only tiles on the map are included, so a centre near an edge gives a clipped set, as
    // computeVisibility is expected to give.
    static std::set<Hex> within(Hex centre, int distance) {
        std::set<Hex> tiles;
        for (int c = 0; c < hexgrid::columns; ++c) {
            for (int r = 0; r < hexgrid::rows; ++r) {
                if (hexDistance(centre, {c, r}) <= distance) tiles.insert({c, r});
            }
        }
        return tiles;
    }

    TGalanor& unitOn(Hex hex) {
        TGalanor& unit = TGalanor::Create(game);
        unit.x = hexgrid::tileX(hex.first, hex.second);
        unit.y = hexgrid::tileY(hex.second);
        // Both flags must be 1 for the unit to see, as the test on living units shows.
        unit.alive = unit.visible = 1;
        return unit;
    }
};

// The marking rule followed to the letter: recursion along every path.
void recursiveReveal(std::set<Hex>& marked, int c, int r, int range, int x, int y) {
    // Marks only tiles on the map. The tile (c, r) itself is not marked by this call; it is marked
    // only as a neighbour of a later step.
    const auto mark = [&](int mc, int mr) {
        if (hexgrid::onMap(mc, mr)) marked.insert({mc, mr});
    };
    if (c > 0) mark(c - 1, r);
    if (r > 0) {
        mark(c, r - 1);
        // Even rows take their upper and lower neighbours in columns c and c + 1, and odd rows in
        // columns c - 1 and c.
        if (r % 2 == 0 && c < 29) mark(c + 1, r - 1);
        if (r % 2 == 1 && c > 0) mark(c - 1, r - 1);
    }
    if (c < 29) mark(c + 1, r);
    if (r < 28) {
        mark(c, r + 1);
        if (r % 2 == 0 && c < 29) mark(c + 1, r + 1);
        if (r % 2 == 1 && c > 0) mark(c - 1, r + 1);
    }
    // Range 0 and range -1 both mark just the six neighbours.
    if (range <= 0) return;
    // Six pixel steps, one for each hex direction. The walk then branches six ways per level, so
    // range 4 makes 6^4 calls at the deepest level.
    const int steps[6][2] = {{-56, 0}, {56, 0}, {-28, -57}, {28, -57}, {-28, 57}, {28, 57}};
    for (const auto& step : steps) {
        const TPoint t = hexAt(x + step[0], y + step[1]);
        // Only the tile found by hexAt is bounds-checked. The pixel position passed on stays
        // unrounded, so the next step starts from the exact offset point.
        if (t.x >= 0 && t.x <= 29 && t.y >= 0 && t.y <= 28)
            recursiveReveal(marked, t.x, t.y, range - 1, x + step[0], y + step[1]);
    }
}

} // namespace

TEST_F(VisibilityTest, RevealAroundMarksWhatTheRecursionMarks) {
    // Tile positions in the middle, at every edge and corner, plus positions
    // off the hex grid and just off the map, which the truncating divisions
    // fold onto edge tiles.
    const TPoint starts[] = {{840, 798}, {0, 0},       {1624, 0},  {-28, 57},   {1596, 57},
                             {0, 1596},  {1624, 1596}, {28, 1539}, {10, 0},     {-80, 0},
                             {-46, 30},  {1660, 100},  {700, -40}, {500, 1640}, {-83, 1600}};
    for (const TPoint& start : starts) {
        for (int range = -1; range <= 4; ++range) {
            SCOPED_TRACE(std::to_string(start.x) + "," + std::to_string(start.y) + " range " +
                         std::to_string(range));
            // Off-grid and off-map starts are folded onto a tile here before both walks run.
            const TPoint hex = hexAt(start.x, start.y);
            std::set<Hex> expected;
            recursiveReveal(expected, hex.x, hex.y, range, start.x, start.y);
            // Clears what the previous start and range marked before each comparison.
            revealAllForBeginner(game); // above the Beginner level: nothing explored
            revealAround(game, hex.x, hex.y, range, start.x, start.y);
            EXPECT_EQ(seenTiles(), expected);
        }
    }
}

TEST_F(VisibilityTest, RevealAroundSurvivesPositionsFarOffTheMap) {
    // The walk leaves from positions no step can bring onto the map; only the
    // neighbours of the tile named are marked.
    revealAround(game, 0, 0, 50, 2147483600, -2147483600);
    // The tile (-5, 40) and all of its neighbours lie off the map, so this call marks nothing.
    revealAround(game, -5, 40, 3, -2147483600, 2147483600);
    // Row 0 is even, so the neighbours of (0, 0) are (1, 0) to its right and (0, 1) and (1, 1)
    // below it.
    EXPECT_EQ(seenTiles(), (std::set<Hex>{{1, 0}, {0, 1}, {1, 1}}));
}

TEST_F(VisibilityTest, AUnitSeesFartherFromHigherGround) {
    struct Case {
        char letter;
        int distance;
    };
    // On plains a unit sees 2 hexes. Forest lowers that to 1, hills raise it to 3, and the other
    // three letters raise it to 4.
    const Case cases[] = {{'w', 1}, {'g', 2}, {'h', 3}, {'m', 4}, {'i', 4}, {'k', 4}};
    const Hex centre{15, 14};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter));
        // Only the unit placed in this round may be present, so that index 0 is that unit.
        game.galanors.clear();
        std::vector<std::string> terrain = uniformRows('g');
        terrain[14][15] = c.letter;
        readMap(terrain);
        revealAllForBeginner(game);
        unitOn(centre);
        game.currentUnit = 0;
        // Sets the unit's sightAdjust from its ground before computeVisibility reads it.
        setSightAdjust(game, game.galanors[0]);
        computeVisibility(game);
        EXPECT_EQ(seenTiles(), within(centre, c.distance));
    }
}

TEST_F(VisibilityTest, AUnitThatHasNotMovedSeesTwoHexesAndEdgesClipTheView) {
    // On plains, sightAdjust 0 gives a distance of 2 and sightAdjust 2 gives 4. Both units sit at
    // map edges, and within clips its sets the same way.
    unitOn({0, 0}).sightAdjust = 0;
    unitOn({29, 27}).sightAdjust = 2;
    std::set<Hex> expected = within({0, 0}, 2);
    expected.merge(within({29, 27}, 4));
    computeVisibility(game);
    EXPECT_EQ(seenTiles(), expected);
}

TEST_F(VisibilityTest, OnlyLivingUnitsOnTheMapSee) {
    // A dead unit and a unit that is not visible each see nothing, not even their own tile.
    unitOn({5, 5}).alive = 0;
    unitOn({20, 20}).visible = 0;
    computeVisibility(game);
    EXPECT_TRUE(seenTiles().empty());
}

TEST_F(VisibilityTest, FortressesAndRuneRingsWatchTheirOwnGround) {
    const auto fortress = [&](Hex hex, int owner, int warriors, int riders) {
        TFortress& f = TFortress::Create(game);
        f.x = hexgrid::tileX(hex.first, hex.second);
        f.y = hexgrid::tileY(hex.second);
        f.galanorOwned = owner;
        f.warriors = warriors;
        f.riders = riders;
    };
    // Only Galanor-owned places watch. An empty fortress sees its own tile, and one holding
    // warriors or riders also sees its neighbours.
    fortress({3, 3}, 1, 0, 0);  // empty: its own tile
    fortress({10, 5}, 1, 1, 0); // a warrior: and its neighbours
    fortress({20, 8}, 1, 0, 1); // a rider: the same
    // Owned by the ShadowLords, so its troops show nothing.
    fortress({25, 20}, 0, 50, 50);
    TRuneRing& ours = TRuneRing::Create(game);
    ours.x = hexgrid::tileX(7, 20);
    ours.y = hexgrid::tileY(20);
    ours.galanorOwned = 1;
    TRuneRing& theirs = TRuneRing::Create(game);
    theirs.x = hexgrid::tileX(12, 24);
    // This ring's galanorOwned is never set, and it shows nothing.
    theirs.y = hexgrid::tileY(24);

    computeVisibility(game);
    std::set<Hex> expected = {{3, 3}, {7, 20}};
    expected.merge(within({10, 5}, 1));
    expected.merge(within({20, 8}, 1));
    EXPECT_EQ(seenTiles(), expected);

    // canBeSeen is cleared everywhere, while visited keeps every tile that was seen.
    clearCanBeSeen(game);
    for (int c = 0; c < hexgrid::columns; ++c) {
        for (int r = 0; r < hexgrid::rows; ++r) {
            EXPECT_EQ(game.mapTiles(c, r).canBeSeen, 0);
            EXPECT_EQ(game.mapTiles(c, r).visited, expected.count({c, r}) ? 1 : 0);
        }
    }
}

// ---- Fog ----

namespace {

struct FogCase {
    const char* name;
    Hex tile;
    int visited;
    // Tiles given canBeSeen = 1 before fogCover runs.
    std::vector<Hex> inSight; // the tile itself may be among them
    // Compared as an ordered vector, so both the order of the pieces and their offsets must match.
    std::vector<FogPiece> pieces;
};

using enum FogImage;

const FogPiece veil{Visited, 0, 0};
const FogPiece right{Right, 56, 18}, topRight{TopRight, 30, -2}, bottomRight{BottomRight, 30, 57};
const FogPiece left{Left, -5, 18}, topLeft{TopLeft, -3, -3}, bottomLeft{BottomLeft, -7, 57};

// Read from the cases: a tile in sight gets no piece. An explored tile out of sight gets the veil,
// then one edge piece for each in-sight neighbour, in the order right, top right, bottom right,
// left, top left, bottom left. An unexplored tile out of sight gets only NotVisited.
const FogCase fogCases[] = {
    {"in sight", {5, 4}, 1, {{5, 4}, {4, 4}}, {}},
    {"in sight never explored", {5, 4}, 0, {{5, 4}}, {}},
    {"never explored", {5, 4}, 0, {{4, 4}, {6, 4}}, {{NotVisited, -5, -2}}},
    {"veiled alone", {5, 4}, 1, {}, {veil}},
    {"even row, all around",
     {5, 4},
     1,
     {{6, 4}, {6, 3}, {6, 5}, {4, 4}, {5, 3}, {5, 5}},
     {veil, right, topRight, bottomRight, left, topLeft, bottomLeft}},
    {"odd row, all around",
     {5, 5},
     1,
     {{6, 5}, {5, 4}, {5, 6}, {4, 5}, {4, 4}, {4, 6}},
     {veil, right, topRight, bottomRight, left, topLeft, bottomLeft}},
    {"even row: the tiles half a step away are not neighbours",
     {5, 4},
     1,
     {{4, 3}, {7, 5}},
     {veil}},
    {"odd row: the tiles half a step away are not neighbours", {5, 5}, 1, {{6, 4}, {3, 6}}, {veil}},
    // Column 0 never gets left edges: on an even row its upper-left
    // neighbour (column 0 of the row above) is ignored.
    {"column 0", {0, 4}, 1, {{0, 3}, {0, 5}, {1, 4}, {1, 3}}, {veil, right, topRight}},
    // Column 29 never gets right edges: on an odd row its upper-right
    // neighbour (column 29 of the row above) is ignored.
    {"column 29", {29, 5}, 1, {{29, 4}, {29, 6}, {28, 5}, {28, 4}}, {veil, left, topLeft}},
    {"top row",
     {5, 0},
     1,
     {{4, 0}, {6, 0}, {5, 1}, {6, 1}},
     {veil, right, bottomRight, left, bottomLeft}},
    {"bottom row", {5, 28}, 1, {{5, 27}, {6, 27}}, {veil, topRight, topLeft}},
};

} // namespace

TEST_F(VisibilityTest, FogCoversEachTileByItsExplorationAndItsNeighbours) {
    for (const FogCase& c : fogCases) {
        SCOPED_TRACE(c.name);
        // Every case starts with revealAllForBeginner, as the other tests do, before its own flags
        // are set.
        revealAllForBeginner(game);
        game.mapTiles(c.tile.first, c.tile.second).visited = c.visited;
        for (const Hex& hex : c.inSight)
            game.mapTiles(hex.first, hex.second).canBeSeen = 1;
        const FogCover cover = fogCover(game.mapTiles, c.tile.first, c.tile.second);
        // Only the first count entries of cover.pieces are compared.
        const std::vector<FogPiece> pieces(cover.pieces.begin(),
                                           cover.pieces.begin() + cover.count);
        EXPECT_EQ(pieces, c.pieces);
    }
    // Column -1 and column 30 lie off the map and get no pieces.
    EXPECT_EQ(fogCover(game.mapTiles, -1, 0).count, 0);
    EXPECT_EQ(fogCover(game.mapTiles, 30, 28).count, 0);
}
