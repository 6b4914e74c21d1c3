// A piece of music as a plan: key, metre, tempo and a list of sections, each
// with its chords, an optional tune and the layers that play. The arranger
// turns the plan into a mixed stereo recording with a proper ending.
#pragma once

#include "assets/generator/synth_notes.h"
#include "assets/generator/synth_sound.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace assets {

enum class Voice { Harp, Flute, Horn, Brass, Strings, Choir };

// What plays under the tune in a section.
enum Layer : unsigned {
    Drone = 1u << 0,    // low root and fifth
    Pad = 1u << 1,      // the chords, in the piece's pad voice
    Bass = 1u << 2,     // chord roots an octave down
    Arpeggio = 1u << 3, // harp running up and down the chord in quavers
    Drums = 1u << 4,    // the piece's drum bar, every bar
    Ostinato = 1u << 5, // low brass hammering the root in quavers
    ChoirPad = 1u << 6, // the choir on the chords, above the pad
    DrumRoll = 1u << 7, // a swelling roll through the section's last bar
};

struct Section {
    std::string_view chords;
    std::string_view melody; // empty: no tune
    Voice lead = Voice::Flute;
    std::optional<Voice> doubling; // a second voice on the tune, an octave down
    int leadOctave = 1;            // octaves above the tonic
    unsigned layers = 0;
    double level = 1.0; // 0 … 1: how strongly everything plays
};

struct TrackPlan {
    int tonic; // MIDI note of the tonic in the chords' octave
    Mode mode;
    double beatsPerMinute;
    int beatsPerBar;
    Voice pad;
    // One bar of drums, evenly spaced steps: X big drum, x soft big drum,
    // T tom, s snare, r snare flam, . nothing.
    std::string_view drums;
    std::vector<Section> sections;
    char endingQuality = 0; // 'M' ends on a major chord
    double reverb = 0.25;
    std::uint64_t seed = 1;
};

// Renders `plan`. Throws std::invalid_argument when a line does not parse or
// a tune and its chords differ in length.
Sound renderTrack(const TrackPlan& plan);

} // namespace assets
