/*
 * Turns a TrackPlan into one mixed stereo Sound. renderTrack builds an Arranger, and its render
 * parses every section's chord line to find where each section starts and how long the piece runs.
 * It then sizes a silent buffer for all sections plus a fixed ending and reverb tail, and mixes
 * into it each section's tune, chord layers and drums, then the drones across runs of sections,
 * then the closing chord. Every note draws from one random generator seeded by the plan, and
 * reverb is applied last over the whole mix.
 */
#include "assets/generator/music_score.h"

#include "assets/generator/synth_instruments.h"
#include "assets/generator/synth_mix.h"
#include "assets/generator/synth_oscillators.h"
#include "assets/generator/synth_percussion.h"
#include "assets/generator/synth_reverb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {

namespace {

constexpr int sampleRate = 44100;
// The closing chord gets this long after the last section: playEnding holds its chord for all but
// 3 seconds of it, and a drone running to the end stops 2.5 seconds short of it.
constexpr double endingSeconds = 7.0;
constexpr double reverbTailSeconds = 3.0;

std::vector<float> renderVoice(Voice voice, double frequency, double held, Random& random) {
    switch (voice) {
    case Voice::Harp:
        // A harp note always rings at least 2 seconds, and a second past its written length, so
        // short notes still decay naturally.
        return harpNote(sampleRate, frequency, std::max(held + 1.0, 2.0), random);
    case Voice::Flute:
        return fluteNote(sampleRate, frequency, held, random);
    case Voice::Horn:
        // Horn and Brass both come from brassNote and differ only in the two numbers passed.
        return brassNote(sampleRate, frequency, held, 0.07, 0.55, random);
    case Voice::Brass:
        return brassNote(sampleRate, frequency, held, 0.35, 0.3, random);
    case Voice::Strings:
        return stringsNote(sampleRate, frequency, held, random);
    case Voice::Choir:
        return choirNote(sampleRate, frequency, held, random);
    }
    return {};
}

// Places `pitch` (semitones) in the octave closest to `centre`, so chords move
// by small steps instead of jumping with their roots.
int nearest(int pitch, int centre) {
    // Rounds the octave distance. nearest(62, 48) gives (48 - 62) / 12 = -1.17, which rounds to
    // -1, so 50. nearest(55, 60) gives 0.42, which rounds to 0, so 55 stays.
    const int octaves = static_cast<int>(std::lround((centre - pitch) / 12.0));
    return pitch + 12 * octaves;
}

class Arranger {
  public:
    // beat_ is seconds per beat, so 120 bpm gives 0.5. plan_ is kept by reference, so the plan
    // must outlive the Arranger.
    explicit Arranger(const TrackPlan& plan)
        : plan_(plan), random_(plan.seed), beat_(60.0 / plan.beatsPerMinute) {}

    Sound render() {
        std::vector<double> starts;
        double beats = 0;
        std::vector<std::vector<NoteEvent>> chordLines;
        // Sections are laid end to end, and starts holds each one's first beat.
        for (const Section& section : plan_.sections) {
            chordLines.push_back(parseLine(section.chords, plan_.beatsPerBar));
            starts.push_back(beats);
            beats += lengthInBeats(chordLines.back());
        }
        const double endingStart = beats * beat_;
        mix_ = silence(sampleRate, endingStart + endingSeconds + reverbTailSeconds, true);

        // Every note drawing from random_ in turn means reordering these calls changes the random
        // values each note receives.
        for (std::size_t s = 0; s < plan_.sections.size(); ++s)
            playSection(plan_.sections[s], chordLines[s], starts[s] * beat_);
        playDrones(starts, beats);
        playEnding(endingStart);

        addReverb(mix_, {0.85, 0.45, plan_.reverb, 1.0});
        // mix_ is moved out, so render is meant to be called once.
        return std::move(mix_);
    }

  private:
    double seconds(double beats) const { return beats * beat_; }
    double bar() const { return seconds(plan_.beatsPerBar); }
    int tonic() const { return plan_.tonic; }

    void note(Voice voice, int midi, double start, double held, double gain, double pan) {
        mixInto(mix_, renderVoice(voice, noteFrequency(midi), held, random_), start, gain, pan);
    }

    void playSection(const Section& section, const std::vector<NoteEvent>& chords, double start) {
        const double level = section.level;
        if (!section.melody.empty()) {
            const std::vector<NoteEvent> tune = parseLine(section.melody, plan_.beatsPerBar);
            // Tune and chords must match in beats to within 1e-6, or rendering stops with an
            // exception.
            if (std::abs(lengthInBeats(tune) - lengthInBeats(chords)) > 1e-6)
                throw std::invalid_argument("tune and chords differ in length");
            playTune(section, tune, start);
        }
        for (const NoteEvent& chord : chords) {
            if (chord.rest) continue;
            const double at = start + seconds(chord.startBeat);
            const double held = seconds(chord.beats);
            // Offsets from the tonic, with tones[0] treated as the root. playArpeggio also reads
            // tones[1] and tones[2], so a chord needs at least three tones there.
            const std::vector<int> tones = chordOf(plan_.mode, chord);
            if (section.layers & Pad)
                playChord(plan_.pad, tones, tonic() + 5, at, held, 0.2 * level);
            if (section.layers & ChoirPad)
                playChord(Voice::Choir, tones, tonic() + 14, at, held, 0.14 * level);
            if (section.layers & Bass)
                note(plan_.pad == Voice::Brass ? Voice::Brass : Voice::Strings,
                     nearest(tonic() + tones[0], tonic() - 12), at, held, 0.28 * level, 0);
            if (section.layers & Arpeggio) playArpeggio(tones, at, chord.beats, level);
            if (section.layers & Ostinato) playOstinato(tones[0], at, chord.beats, level);
        }
        // A 16-beat section in 4/4 gives 4 bars, which drive the drum loop and the position of the
        // roll.
        const auto bars = static_cast<int>(std::lround(lengthInBeats(chords) / plan_.beatsPerBar));
        if (section.layers & Drums)
            for (int b = 0; b < bars; ++b)
                playDrumBar(start + b * bar(), level);
        // The roll fills only the final bar: start + (bars - 1) bars.
        if (section.layers & DrumRoll) playRoll(start + (bars - 1) * bar(), bar(), level);
    }

    void playTune(const Section& section, const std::vector<NoteEvent>& tune, double start) {
        const int base = tonic() + 12 * section.leadOctave;
        for (const NoteEvent& event : tune) {
            if (event.rest) continue;
            const int midi = base + pitchOf(plan_.mode, event);
            const double at = start + seconds(event.startBeat);
            // Slightly detached, as a player breathes or lifts the bow.
            const double held = seconds(event.beats) * 0.92;
            note(section.lead, midi, at, held, 0.34 * section.level, 0.05);
            if (section.doubling)
                note(*section.doubling, midi - 12, at, held, 0.2 * section.level, -0.25);
        }
    }

    void playChord(Voice voice, const std::vector<int>& tones, int centre, double at, double held,
                   double gain) {
        constexpr double pans[] = {-0.45, 0.45, 0.0};
        for (std::size_t t = 0; t < tones.size(); ++t)
            note(voice, nearest(tonic() + tones[t], centre + 4 * static_cast<int>(t) - 4), at, held,
                 gain, pans[t % 3]);
    }

    // Root, fifth, octave, tenth … and back down, one per quaver.
    void playArpeggio(const std::vector<int>& tones, double at, double beats, double level) {
        const int root = nearest(tonic() + tones[0], tonic() - 3);
        const int ladder[] = {root, root + (tones[2] - tones[0]), root + 12,
                              root + 12 + (tones[1] - tones[0]), root + 12 + (tones[2] - tones[0])};
        constexpr int path[] = {0, 1, 2, 3, 4, 3, 2, 1};
        // Truncated to whole quavers, so a 1.5-beat chord gives 3 steps. Each harp note is held 2
        // seconds regardless.
        const int steps = static_cast<int>(beats * 2);
        for (int step = 0; step < steps; ++step) {
            const int midi = ladder[path[step % 8]];
            const double pan = step % 2 == 0 ? -0.3 : 0.3;
            note(Voice::Harp, midi, at + step * seconds(0.5), 2.0, 0.16 * level, pan);
        }
    }

    void playOstinato(int rootTone, double at, double beats, double level) {
        const int root = nearest(tonic() + rootTone, tonic() - 12);
        const int steps = static_cast<int>(beats * 2);
        for (int step = 0; step < steps; ++step) {
            const bool accent = step % 4 == 0;
            // Every eighth quaver jumps up a fifth, and every fourth quaver is accented.
            const int midi = step % 8 == 7 ? root + 7 : root;
            mixInto(mix_,
                    brassNote(sampleRate, noteFrequency(midi), seconds(0.35), 0.012, 0.25, random_),
                    at + step * seconds(0.5), (accent ? 0.2 : 0.14) * level, -0.15);
        }
    }

    void playDrumBar(double at, double level) {
        const std::string_view pattern = plan_.drums;
        if (pattern.empty()) return;
        // The pattern length sets the subdivision. An 8-step pattern in a 4-beat bar at 120 bpm
        // gives a 2 s bar and 0.25 s steps.
        const double step = bar() / static_cast<double>(pattern.size());
        for (std::size_t i = 0; i < pattern.size(); ++i)
            drumHit(pattern[i], at + static_cast<double>(i) * step, step, level);
    }

    void drumHit(char kind, double at, double step, double level) {
        // Each hit is scaled to 88–100% of the level and delayed up to 6 ms, so repeats are not
        // identical.
        const double human = random_.between(0.88, 1.0) * level;
        const double late = random_.between(0, 0.006);
        switch (kind) {
        case 'X':
            mixInto(mix_, warDrumHit(sampleRate, 52, 0.45, random_), at + late, 0.6 * human, -0.1);
            break;
        case 'x':
            mixInto(mix_, warDrumHit(sampleRate, 54, 0.35, random_), at + late, 0.35 * human, -0.1);
            break;
        case 'T':
            mixInto(mix_, warDrumHit(sampleRate, 92, 0.25, random_), at + late, 0.35 * human, 0.3);
            break;
        case 's':
            mixInto(mix_, fieldDrumHit(sampleRate, 0.08, random_), at + late, 0.22 * human, 0.2);
            break;
        case 'r':
            mixInto(mix_, fieldDrumHit(sampleRate, 0.06, random_), at + late, 0.14 * human, 0.2);
            // A flam is a softer stroke, then a full one half a step later.
            mixInto(mix_, fieldDrumHit(sampleRate, 0.08, random_), at + late + step / 2,
                    0.22 * human, 0.2);
            break;
        // '.' and any unlisted character stay silent.
        default:
            break;
        }
    }

    // A timpani-like roll swelling into the next section.
    void playRoll(double at, double length, double level) {
        // Hits are 70 ms apart, so a 2 s bar gives 28 of them. The swell climbs linearly from 0.25
        // to 1.0, and max(1, hits - 1) avoids dividing by zero when there is a single hit.
        const int hits = static_cast<int>(length / 0.07);
        for (int i = 0; i < hits; ++i) {
            const double swell = 0.25 + 0.75 * i / std::max(1, hits - 1);
            mixInto(mix_, warDrumHit(sampleRate, 70, 0.3, random_), at + i * 0.07,
                    0.22 * swell * level * random_.between(0.85, 1.0), random_.between(-0.2, 0.2));
        }
    }

    // One long drone through every run of consecutive sections that ask for it.
    void playDrones(const std::vector<double>& starts, double totalBeats) {
        const std::size_t count = plan_.sections.size();
        for (std::size_t s = 0; s < count; ++s) {
            if (!(plan_.sections[s].layers & Drone)) continue;
            std::size_t last = s;
            // Extends the run while the next section also asks for a drone.
            while (last + 1 < count && (plan_.sections[last + 1].layers & Drone))
                ++last;
            const bool toEnd = last + 1 == count;
            const double from = seconds(starts[s]);
            // A run that reaches the last section continues into the ending, stopping 2.5 s before
            // the ending's time is up.
            const double to =
                toEnd ? seconds(totalBeats) + endingSeconds - 2.5 : seconds(starts[last + 1]);
            // The drone is two octaves below the tonic, at a fixed gain that ignores section
            // levels.
            mixInto(mix_, droneNote(sampleRate, noteFrequency(tonic() - 24), to - from, random_),
                    from, 0.3, 0);
            // Skips past the run so its sections are not droned again.
            s = last;
        }
    }

    // The last section's forces hold the tonic chord and die away together.
    void playEnding(double at) {
        // Requires at least one section.
        const Section& last = plan_.sections.back();
        NoteEvent home;
        // A default event with only the plan's ending quality set supplies the home chord.
        home.quality = plan_.endingQuality;
        const std::vector<int> tones = chordOf(plan_.mode, home);
        const double held = endingSeconds - 3.0;
        playChord(plan_.pad, tones, tonic() + 5, at, held, 0.22);
        if (last.layers & ChoirPad) playChord(Voice::Choir, tones, tonic() + 14, at, held, 0.15);
        note(plan_.pad == Voice::Brass ? Voice::Brass : Voice::Strings, tonic() - 12, at, held, 0.3,
             0);
        // A rolled harp chord from the bottom up.
        for (int i = 0; i < 6; ++i) {
            // Six harp notes cycle through the three tones, first from tonic-12 and then an octave
            // higher. They are spaced 60 ms apart and panned from -0.4 to 0.4 in steps of 0.16.
            const int midi = tonic() - 12 + tones[static_cast<std::size_t>(i % 3)] + 12 * (i / 3);
            note(Voice::Harp, midi, at + i * 0.06, 4.0, 0.16, -0.4 + 0.16 * i);
        }
        // The big drum and crash end the piece only when the last section had percussion or an
        // ostinato.
        if (last.layers & (Drums | DrumRoll | Ostinato)) {
            mixInto(mix_, warDrumHit(sampleRate, 48, 0.8, random_), at, 0.7, 0);
            mixInto(mix_, cymbalCrash(sampleRate, 3.5, random_), at, 0.12, 0.3);
        }
    }

    const TrackPlan& plan_;
    Random random_;
    double beat_;
    Sound mix_;
};

} // namespace

Sound renderTrack(const TrackPlan& plan) {
    return Arranger(plan).render();
}

} // namespace assets
