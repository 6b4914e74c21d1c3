// The game side of one map-screen frame at 1024 x 768 with the fog of war,
// on the shipped first scenario at Advanced: issued to a back end that
// records and discards the calls (FrameLogic, budget 0.5 ms), and rasterised
// by the headless software back end (FrameSoftware, measured). Also the
// visibility pass the rules run when pieces move or appear, with the whole
// army on the map.
#include "app/game.h"
#include "app/startup.h"
#include "assets/embedded_assets.h"
#include "ui/frame_renderer.h"
#include "ui/glide.h"
#include "world/hex_geometry.h"
#include "world/visibility.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct ShippedMapScreen {
    std::unique_ptr<media::Media> media;
    std::unique_ptr<Game> game;
};

ShippedMapScreen mapScreen(media::Raster raster) {
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    ShippedMapScreen screen;
    screen.media =
        media::Media::createHeadless(std::move(catalogue), GAME_SOURCE_DIR "/data", {raster, {}});
    screen.game = std::make_unique<Game>(*screen.media);
    Game& game = *screen.game;
    startUp(game);
    TGameSetup& setup = game.gameSetup;
    setup.xRes = 1024;
    setup.yRes = 768;
    setup.level = 2;
    game.screenCentreX = setup.xRes / 2;
    game.screenCentreY = setup.yRes / 2;
    game.buttonShift = 60;
    screen.media->openGraphics(setup.xRes, setup.yRes, 0, 60, 0);
    revealAllForBeginner(game);
    refreshVisibility(game);
    // The cursor walks to the middle of the map, scrolling the view there.
    glideCursorTo(game, hexgrid::middleHex, {.frames = GlideFrames::None});
    setup.currentTurn = 1;
    setup.currentPhase = 4;
    return screen;
}

void runFrames(benchmark::State& state, media::Raster raster) {
    ShippedMapScreen screen = mapScreen(raster);
    for (auto _ : state) {
        drawFrame(*screen.game, {});
    }
    state.counters["drawCalls/frame"] = benchmark::Counter(
        static_cast<double>(screen.media->drawCalls()) / static_cast<double>(state.iterations()));
}

void FrameLogic(benchmark::State& state) {
    runFrames(state, media::Raster::Discard);
}
BENCHMARK(FrameLogic)->Unit(benchmark::kMicrosecond);

void FrameSoftware(benchmark::State& state) {
    runFrames(state, media::Raster::Software);
}
BENCHMARK(FrameSoftware)->Unit(benchmark::kMillisecond);

void ComputeVisibility(benchmark::State& state) {
    ShippedMapScreen screen = mapScreen(media::Raster::Discard);
    Game& game = *screen.game;
    // Every living unit on the map, on high ground: the widest sight.
    for (TGalanor& unit : game.galanors) {
        if (unit.alive == 1) unit.visible = 1;
        unit.sightAdjust = 2;
    }
    for (auto _ : state) {
        clearCanBeSeen(game);
        computeVisibility(game);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ComputeVisibility)->Unit(benchmark::kMicrosecond);

} // namespace
