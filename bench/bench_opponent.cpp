// The ShadowLords' whole turn on the shipped first scenario, shown on the
// quiet presentation: every army's march and attacks, then the battles they
// opened and the ShadowLords' refresh. The rules alone, with no waits.
#include "rules/battle_resolution.h"
#include "rules/shadow_rizu_turn.h"
#include "rules/side_refresh.h"
#include "rules/troop_odds.h"
#include "world/game_model.h"
#include "world/map_reader.h"
#include "world/scenario_loader.h"
#include "world/visibility.h"

#include <benchmark/benchmark.h>

#include <filesystem>

static void ShadowLordsTurnOnFirstScenario(benchmark::State& state) {
    media::Random random;
    media::FileSystem files(std::filesystem::path(GAME_SOURCE_DIR) / "data");
    GameModel game(random, files);
    random.seed(1);
    if (loadGameFiles(game, "gameInfo.unit", "galanor.unit", "TWarden.unit", "fortress.unit",
                      "runeRing.unit", 0) != 1) {
        state.SkipWithError("the shipped scenario could not be read");
        return;
    }
    loadMapFiles(game, "terrain.map", "region.map");
    refreshVisibility(game);
    const GameState prepared = game.state();
    QuietPresentation quiet;
    TroopOddsDecision decision;
    std::size_t battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = prepared;
        random.seed(1);
        state.ResumeTiming();
        shadowRizuTurn(game, quiet, decision);
        battles = game.battles.size();
        resolveBattles(game, quiet);
        refreshSide(game, Side::ShadowLords);
    }
    state.counters["battles"] = static_cast<double>(battles);
}
BENCHMARK(ShadowLordsTurnOnFirstScenario)->Unit(benchmark::kMicrosecond);
