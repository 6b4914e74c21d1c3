#include "assets/generator/sounds.h"

#include "assets/generator/effects.h"
#include "assets/generator/music.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/vorbis_encoder.h"
#include "assets/generator/wav_writer.h"

#include <array>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace assets {

namespace {

// Music sits under the game; effects speak up above it, all of them equally
// loud to the ear. The ceiling leaves room for the encoder's small overshoots.
constexpr LevelTarget musicLevel{-16.0, -2.0, 5.0};
constexpr LevelTarget effectLevel{-13.0, -2.0, 10.0};
// Below this a sound has ended: a track keeps a breath of its dying echo
// before the next one starts, an effect only a moment.
constexpr double quietDb = -50.0;
constexpr double musicBreathSeconds = 1.0;
constexpr double effectBreathSeconds = 0.1;
constexpr float vorbisQuality = 0.3f;

struct Recipe {
    std::string_view name;
    std::function<Sound()> make;
    const LevelTarget* level;
};

const std::array<Recipe, 21>& recipes() {
    static const std::array<Recipe, 21> table{{
        {"GLMovement.ogg", galanorMovement, &effectLevel},
        {"GLDead.ogg", galanorDead, &effectLevel},
        {"SLMovement.ogg", shadowMovement, &effectLevel},
        {"SLDead.ogg", shadowDead, &effectLevel},
        {"fortressFallen.ogg", fortressFallen, &effectLevel},
        {"engaged.ogg", engaged, &effectLevel},
        {"summonSorcery.ogg", summonSorcery, &effectLevel},
        {"fighting.ogg", fighting, &effectLevel},
        {"reinforcements.ogg", reinforcements, &effectLevel},
        {"pageTurn.wav", pageTurn, &effectLevel},
        {"SLMusic0.ogg", [] { return composeMusicTrack(0); }, &musicLevel},
        {"SLMusic1.ogg", [] { return composeMusicTrack(1); }, &musicLevel},
        {"SLMusic2.ogg", [] { return composeMusicTrack(2); }, &musicLevel},
        {"SLMusic3.ogg", [] { return composeMusicTrack(3); }, &musicLevel},
        {"SLMusic4.ogg", [] { return composeMusicTrack(4); }, &musicLevel},
        {"SLMusic5.ogg", [] { return composeMusicTrack(5); }, &musicLevel},
        {"SLMusic6.ogg", [] { return composeMusicTrack(6); }, &musicLevel},
        {"SLMusic7.ogg", [] { return composeMusicTrack(7); }, &musicLevel},
        {"SLMusic8.ogg", [] { return composeMusicTrack(8); }, &musicLevel},
        {"SLMusic9.ogg", [] { return composeMusicTrack(9); }, &musicLevel},
        {"victoryChorus.ogg", composeVictoryChorus, &musicLevel},
    }};
    return table;
}

} // namespace

std::vector<std::uint8_t> synthesiseSound(const Entry& entry) {
    for (const Recipe& recipe : recipes()) {
        if (recipe.name != entry.name) continue;
        try {
            Sound sound = recipe.make();
            master(sound, *recipe.level);
            trimQuietEnd(sound, quietDb,
                         recipe.level == &musicLevel ? musicBreathSeconds : effectBreathSeconds);
            // A few milliseconds of fade at each end: no click on start or stop.
            fadeEdges(sound, 0.005, 0.02);
            return entry.kind == Kind::Wav ? encodeWav(sound)
                                           : encodeOggVorbis(sound, vorbisQuality);
        } catch (const std::invalid_argument& error) {
            std::cerr << entry.name << ": " << error.what() << "\n";
            return {};
        }
    }
    return {};
}

} // namespace assets
