#include "app/monkey_run.h"

#include "app/data_copy.h"
#include "app/game.h"
#include "app/startup.h"
#include "assets/embedded_assets.h"
#include "media/audio_mixer.h"

#include <memory>

namespace {

// Pumps allowed for the game to end once the monkey asks it to.
constexpr std::uint64_t windDownPumps = 200'000;

// Thrown through the game by the input script when the game will not end:
// the only way out of a loop that ignores every request to leave.
struct StuckGame {};

} // namespace

MonkeyRun runMonkey(const std::filesystem::path& data, std::uint32_t seed, std::uint64_t pumps,
                    const std::function<void(std::uint64_t)>& heartbeat) {
    const DataCopy copy(data);
    MonkeyInput monkey(seed);
    MonkeyRun run;
    const auto script = [&monkey, pumps, &heartbeat](media::Media& media) {
        const std::uint64_t pumped = monkey.coverage().pumps;
        if (heartbeat) heartbeat(pumped);
        if (pumped >= pumps) monkey.finish();
        if (pumped >= pumps + windDownPumps) throw StuckGame{};
        monkey(media);
    };
    try {
        while (!monkey.finishing()) {
            media::AssetCatalogue catalogue;
            assets::registerEmbeddedAssets(catalogue);
            auto media = media::Media::createHeadless(std::move(catalogue), copy.path(),
                                                      {media::Raster::Discard, script});
            static_cast<media::HeadlessAudio&>(media->audio()).setMixing(false);
            auto game = std::make_unique<Game>(*media);
            monkey.attach(*game);
            ++run.programRuns;
            startUp(*game);
            showSplash(*game);
            const auto frontEnd = game->turnRules.frontEnd;
            game->turnRules.frontEnd = [&monkey, &run, frontEnd](Game& played) {
                if (monkey.finishing()) return FrontEndChoice::Quit;
                ++run.gameCycles;
                return frontEnd(played);
            };
            runGameCycles(*game);
        }
        run.woundDown = true;
    } catch (const StuckGame&) {
        run.woundDown = false;
    }
    run.coverage = monkey.coverage();
    return run;
}
