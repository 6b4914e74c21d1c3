// sound_levels
//
// Prints a table of every embedded sound and piece of music: its length,
// peak, RMS level, loudness and longest quiet stretch, decoded by the game's
// own sound decoder, for balancing one sound against the others.
#include "assets/sound_levels.h"
#include "assets/embedded_assets.h"
#include "media/asset_catalogue.h"
#include "media/sound_decoder.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

struct Listed {
    std::string_view name;
    bool sound;
};

constexpr Listed kCatalogue[] = {
#define ASSET(name, kind, width, height, cellWidth, cells)                                         \
    {name, std::string_view(#kind) == "Ogg" || std::string_view(#kind) == "Wav"},
#include "assets/catalogue.def"
#undef ASSET
};

} // namespace

int main() {
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    std::printf("| sound | seconds | peak dBFS | RMS dBFS | loudness LUFS | quiet start s | quiet "
                "end s | longest gap s |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    int failures = 0;
    for (const Listed& entry : kCatalogue) {
        if (!entry.sound) continue;
        const auto bytes = catalogue.find("incbin::" + std::string(entry.name));
        const auto samples = bytes ? media::decodeSound(*bytes) : std::vector<std::int16_t>{};
        if (samples.empty()) {
            std::fprintf(stderr, "sound_levels: cannot decode %.*s\n",
                         static_cast<int>(entry.name.size()), entry.name.data());
            ++failures;
            continue;
        }
        const assets::SoundLevels l = assets::measureSound(samples);
        std::printf("| %.*s | %.2f | %.1f | %.1f | %.1f | %.2f | %.2f | %.2f |\n",
                    static_cast<int>(entry.name.size()), entry.name.data(), l.seconds, l.peakDb,
                    l.rmsDb, l.loudnessLufs, l.quietStartSeconds, l.quietEndSeconds,
                    l.longestGapSeconds);
    }
    return failures == 0 ? 0 : 1;
}
