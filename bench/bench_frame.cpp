// The game side of one map-screen frame at 1024 x 768 with the fog of war,
// on the shipped first scenario at Advanced: issued to a back end that
// records and discards the calls (FrameLogic, budget 0.5 ms), and rasterised
// by the headless software back end (FrameSoftware, measured). Also the
// visibility pass the rules run when pieces move or appear, with the whole
// army on the map. Rasterised frames are measured after a one-hex scroll
// (everything redrawn), left alone (nothing redrawn) and with the cursor
// blinking (its hex only).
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

// The frame after a one-hex scroll: the view moves a hex left or right each
// time, so every frame is rasterised in full.
void FrameSoftware(benchmark::State& state) {
    ShippedMapScreen screen = mapScreen(media::Raster::Software);
    TSelector& selector = screen.game->selector;
    int step = 56;
    for (auto _ : state) {
        selector.xOffset += step;
        step = -step;
        drawFrame(*screen.game, {});
    }
    if (screen.media->framesRasterised() < static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("a scrolled frame was not rasterised");
}
BENCHMARK(FrameSoftware)->Unit(benchmark::kMillisecond);

// The map screen left alone: the same frame again, found unchanged and not
// rasterised.
void FrameSoftwareIdle(benchmark::State& state) {
    ShippedMapScreen screen = mapScreen(media::Raster::Software);
    drawFrame(*screen.game, {});
    const std::uint64_t rasterised = screen.media->framesRasterised();
    for (auto _ : state) {
        drawFrame(*screen.game, {});
    }
    if (screen.media->framesRasterised() != rasterised)
        state.SkipWithError("an unchanged frame was rasterised");
}
BENCHMARK(FrameSoftwareIdle)->Unit(benchmark::kMicrosecond);

// The cursor blinking on the untouched map: only its hex is redrawn.
void FrameSoftwareCursorBlink(benchmark::State& state) {
    ShippedMapScreen screen = mapScreen(media::Raster::Software);
    for (auto _ : state) {
        screen.game->selector.frame ^= 1;
        drawFrame(*screen.game, {});
    }
}
BENCHMARK(FrameSoftwareCursorBlink)->Unit(benchmark::kMicrosecond);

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
