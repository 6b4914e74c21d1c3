/*
 * Turns a compact text score into NoteEvents and maps scale degrees to semitones. parseLine splits
 * on spaces and reads each token as a rest or a degree, with optional accidental, chord quality
 * and ':beats' length. It also gives each event its start beat and checks that every bar holds
 * exactly beatsPerBar beats. semitonesOf, pitchOf and chordOf turn degrees, counted from 0 in a
 * seven-note mode, into semitone offsets. Malformed text throws std::invalid_argument naming the
 * token.
 */
#include "assets/generator/synth_notes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assets {

namespace {

using Scale = std::array<int, 7>;

const Scale& scaleOf(Mode mode) {
    static constexpr Scale ionian{0, 2, 4, 5, 7, 9, 11};
    static constexpr Scale dorian{0, 2, 3, 5, 7, 9, 10};
    static constexpr Scale phrygian{0, 1, 3, 5, 7, 8, 10};
    static constexpr Scale aeolian{0, 2, 3, 5, 7, 8, 10};
    switch (mode) {
    case Mode::Ionian:
        return ionian;
    case Mode::Dorian:
        return dorian;
    case Mode::Phrygian:
        return phrygian;
    case Mode::Aeolian:
        return aeolian;
    }
    // Reached only if mode holds a value outside the four cases.
    return aeolian;
}

[[noreturn]] void fail(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

NoteEvent parseToken(std::string_view token) {
    NoteEvent note;
    std::string_view rest = token;
    // A rest is 'r' with an optional length, such as 'r:2'; it carries no degree.
    if (rest.starts_with('r')) {
        note.rest = true;
        rest.remove_prefix(1);
    } else {
        const auto [end, error] =
            std::from_chars(rest.data(), rest.data() + rest.size(), note.degree);
        if (error != std::errc()) fail("no degree in", token);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (rest.starts_with('#') || rest.starts_with('b')) {
            note.accidental = rest.front() == '#' ? 1 : -1;
            rest.remove_prefix(1);
        }
        // 'M' and 'm' pick major and minor triads, and 'p' picks root, fifth and octave in
        // chordOf. With no letter, chordOf builds the chord from the mode.
        if (rest.starts_with('M') || rest.starts_with('m') || rest.starts_with('p')) {
            note.quality = rest.front();
            rest.remove_prefix(1);
        }
    }
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
        // from_chars for double is in GCC 12's library; keep to it.
        const auto [end, error] =
            std::from_chars(rest.data(), rest.data() + rest.size(), note.beats);
        // The length must be positive; without ':', the NoteEvent's default beats stays.
        if (error != std::errc() || note.beats <= 0) fail("bad length in", token);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    // Leftover text, such as in '3x' or '3:1.5q', throws.
    if (!rest.empty()) fail("unexpected text in", token);
    return note;
}

} // namespace

int semitonesOf(Mode mode, int degree) {
    // Uses floor division by 7. Degree -1 is octave -1, step 6, which gives -12 + 10 = -2
    // semitones in Aeolian. Degree 9 in Dorian gives 12 + 3 = 15.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return octave * 12 + scaleOf(mode)[static_cast<std::size_t>(step)];
}

int pitchOf(Mode mode, const NoteEvent& note) {
    return semitonesOf(mode, note.degree) + note.accidental;
}

std::vector<int> chordOf(Mode mode, const NoteEvent& chord) {
    const int root = pitchOf(mode, chord);
    switch (chord.quality) {
    case 'M':
        return {root, root + 4, root + 7};
    case 'm':
        return {root, root + 3, root + 7};
    case 'p':
        return {root, root + 7, root + 12};
    default:
        // With no quality letter, the chord stacks scale thirds on degrees d, d+2 and d+4, each
        // shifted by the accidental. Degree 0 in Aeolian gives 0, 3 and 7.
        return {root, semitonesOf(mode, chord.degree + 2) + chord.accidental,
                semitonesOf(mode, chord.degree + 4) + chord.accidental};
    }
}

std::vector<NoteEvent> parseLine(std::string_view text, int beatsPerBar) {
    std::vector<NoteEvent> line;
    double beat = 0;
    double barStart = 0;
    std::size_t at = 0;
    auto checkBar = [&](std::string_view where) {
        // A tolerance is used because beats are doubles. In 4 beats per bar, '0:1.5 1:2.5 |'
        // passes and '0:1.5 1:2 |' throws.
        if (std::abs(beat - barStart - beatsPerBar) > 1e-6)
            fail("bar of wrong length before", where);
        barStart = beat;
    };
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view token = text.substr(start, end - start);
        at = end;
        if (token == "|") {
            // The error quotes up to 12 characters from the bar line onward.
            checkBar(text.substr(start, 12));
            continue;
        }
        NoteEvent note = parseToken(token);
        note.startBeat = beat;
        beat += note.beats;
        line.push_back(note);
    }
    // The end of the line closes the last bar. With beatsPerBar above 0, an empty line or a
    // trailing '|' leaves a final bar of 0 beats and throws.
    checkBar("end of line");
    return line;
}

double lengthInBeats(const std::vector<NoteEvent>& line) {
    // The end of the last event, rests included; an empty line gives 0.
    return line.empty() ? 0 : line.back().startBeat + line.back().beats;
}

} // namespace assets
