// The victory chorus: a D major fanfare for brass and choir over timpani.
#include "assets/generator/music.h"
#include "assets/generator/music_score.h"

namespace assets {

// This chorus is a single section with no chords-only opening, so the six bars play once.
Sound composeVictoryChorus() {
    constexpr std::string_view chords = "0:4 | 3:2 0:2 | 0:2 4:2 | 3:2 4:2 | 0:2 4:2 | 0:4";
    // Bar one's four half-beats plus 4:2 make four beats, like each of the six bars.
    constexpr std::string_view tune =
        "0:0.5 0:0.5 0:0.5 0:0.5 4:2 | 3:0.75 4:0.25 5 4:2 | 7 6 5 4 | 3 2 1 4 | 7 7 9 8 | 7:4";
    // The 'M' matches nobleGalanor, and 110 follows the playlist's 100 to 109.
    const TrackPlan plan{50,
                         Mode::Ionian,
                         100,
                         4,
                         Voice::Brass,
                         "X...x...X.x.XTXT",
                         {{chords, tune, Voice::Horn, Voice::Choir, 1,
                           Pad | Bass | ChoirPad | Arpeggio | Drums, 1.0}},
                         'M',
                         0.3,
                         110};
    return renderTrack(plan);
}

} // namespace assets
