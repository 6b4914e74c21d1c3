// Start-up to the first splash frame: registering the assets, creating the
// game (every shared picture and sound), reading the settings, opening the
// display and presenting the splash once (the player presses Return at once).
#include "app/game.h"
#include "app/startup.h"
#include "assets/embedded_assets.h"

#include <benchmark/benchmark.h>

#include <filesystem>

static void StartupToFirstSplashFrame(benchmark::State& state) {
    const std::filesystem::path data = GAME_SOURCE_DIR "/data";
    for (auto _ : state) {
        media::AssetCatalogue catalogue;
        assets::registerEmbeddedAssets(catalogue);
        auto pressReturn = [](media::Media& m) { m.scriptType(13); };
        auto media = media::Media::createHeadless(std::move(catalogue), data,
                                                  {media::Raster::Software, pressReturn});
        Game game(*media);
        startUp(game);
        showSplash(game);
        if (media->framesPresented() != 1) state.SkipWithError("the splash did not end at once");
    }
}
BENCHMARK(StartupToFirstSplashFrame)->Unit(benchmark::kMillisecond);
