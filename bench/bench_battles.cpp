// The combat phase with ten open battles, shown on the quiet presentation:
// the rules alone, from the dice to the losses, retreats and captures.
#include "rules/battle_resolution.h"
#include "world/game_model.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Converts a column and row on the hex grid to the tile's x and y, so pieces of one battle share
// exact coordinates.
TPoint hexAt(int column, int row) {
    return {hexgrid::tileX(column, row), hexgrid::tileY(row)};
}

// Ten battles across the map: two Galanor units attacking two ShadowRizu
// units, every other one in a garrisoned fortress, with rune rings about.
GameState tenOpenBattles() {
    GameState game;
    game.gameSetup.ourName = "Galanor";
    game.gameSetup.enemyName = "ShadowLords";
    game.gameSetup.gUnits = game.gameSetup.gUnitsLeft = 20;
    game.gameSetup.slUnits = game.gameSetup.slUnitsLeft = 20;
    // Ring 0 sits at column 3, row 5 and ring 3 at column 24, row 20; ring % 2 makes rings 1 and 3
    // Galanor-owned and rings 0 and 2 not.
    for (int ring = 0; ring < 4; ++ring) {
        TRuneRing& r = TRuneRing::Create(game);
        const TPoint at = hexAt(3 + ring * 7, 5 + ring * 5);
        r.x = at.x;
        r.y = at.y;
        r.galanorOwned = ring % 2;
    }
    for (int battle = 0; battle < 10; ++battle) {
        // Battle 9, for example, is at column 20, row 21, and its attackers came from the hex one
        // column to the right.
        const TPoint at = hexAt(2 + battle * 2, 3 + battle * 2);
        const TPoint from = hexAt(3 + battle * 2, 3 + battle * 2);
        TFighting& b = TFighting::Create(game);
        b.x = at.x;
        b.y = at.y;
        // Each z layer holds one Galanor unit and one ShadowRizu unit, so every battle has two
        // units a side, matching GLUnits and SLUnits below.
        for (int z = 0; z < 2; ++z) {
            TGalanor& unit = TGalanor::Create(game);
            unit.x = at.x;
            unit.y = at.y;
            unit.z = z;
            unit.previousX = from.x;
            unit.previousY = from.y;
            unit.alive = unit.visible = unit.fighting = 1;
            // The battle's totals are kept equal to the sums of its units, e.g. battle 9 has 2 ×
            // 240 Galanor warriors against 2 × 255.
            unit.warriors = 150 + battle * 10;
            unit.riders = 40;
            b.totalGLWarriors += unit.warriors;
            b.totalGLRiders += unit.riders;
            TShadowRizu& enemy = TShadowRizu::Create(game);
            enemy.x = at.x;
            enemy.y = at.y;
            enemy.z = z;
            enemy.alive = enemy.visible = enemy.fighting = 1;
            enemy.warriors = 120 + battle * 15;
            enemy.riders = 30;
            b.totalSLWarriors += enemy.warriors;
            b.totalSLRiders += enemy.riders;
        }
        b.GLUnits = b.SLUnits = 2;
        b.GLLeadership = b.SLLeadership = 5;
        b.GLSorcery = b.SLSorcery = 4;
        // Battles 0, 2, 4, 6 and 8 get a fortress, whose 60 warriors and 10 riders join the
        // ShadowLords' totals, e.g. 300 warriors in battle 0.
        if (battle % 2 == 0) {
            TFortress& fortress = TFortress::Create(game);
            fortress.x = at.x;
            fortress.y = at.y;
            fortress.warriors = 60;
            fortress.riders = 10;
            b.SLFortress = 1;
            b.totalSLWarriors += fortress.warriors;
            b.totalSLRiders += fortress.riders;
        }
    }
    return game;
}

} // namespace

static void ResolveTenBattles(benchmark::State& state) {
    media::Random random;
    media::FileSystem files(std::filesystem::temp_directory_path());
    GameModel game(random, files);
    QuietPresentation quiet;
    const GameState prepared = tenOpenBattles();
    // The seed is set once, so each iteration draws the next dice rather than repeating the same
    // ones.
    random.seed(1);
    for (auto _ : state) {
        // Restoring the prepared state happens outside timing, so only resolveBattles is measured.
        state.PauseTiming();
        game.state() = prepared;
        state.ResumeTiming();
        resolveBattles(game, quiet);
        if (!game.battles.empty()) state.SkipWithError("battles were left open");
    }
}
BENCHMARK(ResolveTenBattles)->Unit(benchmark::kMicrosecond);
