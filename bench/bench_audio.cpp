// Starting a music track on the sound card's back end (SDL's dummy driver):
// the time the game's thread spends in the call, for a track never played
// before. The track is decoded as it plays, so this is reading its headers.
#include "assets/embedded_assets.h"
#include "media/audio.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void FirstPlayOfMusicTrack(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    const auto track = catalogue.find("incbin::SLMusic1.ogg");
    auto audio = media::Audio::createDevice();
    audio->prepare();
    if (!track || SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        state.SkipWithError("no track or no audio device");
        return;
    }
    const media::Channel channel = audio->allocChannel();
    for (auto _ : state) {
        state.PauseTiming();
        const media::Sound sound(media::makeSoundData(*track));
        state.ResumeTiming();
        audio->play(sound, channel);
        benchmark::DoNotOptimize(audio->playing(channel));
    }
    audio.reset();
    unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(FirstPlayOfMusicTrack)->Unit(benchmark::kMillisecond);

} // namespace
