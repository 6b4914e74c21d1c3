// Notes written as scale degrees, so one tune can be set in any key and mode.
//
// A line is a list of tokens separated by spaces; "|" marks a bar line and is
// checked against the metre. A token is a degree counted from 0 (the tonic),
// negative below it, 7 an octave up; then "#" or "b" to raise or lower it a
// semitone; for chords optionally "M" (major), "m" (minor) or "p" (bare root
// and fifth) instead of the mode's own triad; then ":" and the length in beats
// (1 when left out). "r" is a rest. Example: "0:1.5 4:0.5 3 2 | 6#M:4".
#pragma once

#include <string_view>
#include <vector>

namespace assets {

enum class Mode { Ionian, Dorian, Phrygian, Aeolian };

struct NoteEvent {
    double startBeat = 0;
    double beats = 1;
    bool rest = false;
    int degree = 0;
    int accidental = 0; // semitones
    char quality = 0;   // 0, 'M', 'm' or 'p'
};

// Semitones above the tonic of `degree` in `mode`.
int semitonesOf(Mode mode, int degree);

// Semitones above the tonic of a note event's own pitch.
int pitchOf(Mode mode, const NoteEvent& note);

// Semitones above the tonic of the chord built on a note event's degree.
std::vector<int> chordOf(Mode mode, const NoteEvent& chord);

// Parses a line; throws std::invalid_argument naming the token or bar at fault.
std::vector<NoteEvent> parseLine(std::string_view text, int beatsPerBar);

// Length of a parsed line in beats.
double lengthInBeats(const std::vector<NoteEvent>& line);

} // namespace assets
