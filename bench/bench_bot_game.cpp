// One whole game of the first scenario played by the bot through the
// player's commands and the program's game cycle, headless and quiet: no
// drawing kept, no waits. Start-up (assets, fonts, sounds) is left out.
#include "app/bot_games.h"

#include <benchmark/benchmark.h>

#include <memory>

static void BotGameOfFirstScenario(benchmark::State& state) {
    const BotGameSetup setup{Scenario::First, static_cast<Difficulty>(state.range(0)), 1, 0};
    int turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto games = std::make_unique<BotGames>(GAME_SOURCE_DIR "/data");
        state.ResumeTiming();
        games->play(
            1, [&setup](int) { return setup; },
            [&turns](const BotGameResult& result) { turns = result.turns; });
        state.PauseTiming();
        games.reset();
        state.ResumeTiming();
    }
    state.counters["turns"] = turns;
}
BENCHMARK(BotGameOfFirstScenario)
    ->Arg(static_cast<int>(Difficulty::Beginner))
    ->Arg(static_cast<int>(Difficulty::Expert))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
