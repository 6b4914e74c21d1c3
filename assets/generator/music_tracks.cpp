// The ten playlist tracks. Each has its own key, mode, tempo and forces; the
// title theme (track 1) returns in fuller dress on its repeat, and the march,
// the northern wastes, the siege and the vigil quote its opening phrase.
#include "assets/generator/music.h"
#include "assets/generator/music_score.h"

#include <stdexcept>

namespace assets {

namespace {

// The title theme's opening phrase. Other tracks quote it in their own key,
// mode and forces, so the score hangs together as one.
constexpr std::string_view kThemeChords =
    "0:4 | 3:4 | 6:4 | 5:2 0:2 | 0:4 | 5:2 2:2 | 3:2 4M:2 | 0:4";
// Every bar lasts four beats if a number with no ':length' counts as one beat. Bar one is 1 + 2 +
// 0.5 + 0.5. The chords above also split into eight four-beat bars.
constexpr std::string_view kThemeTune = "0 4:2 3:0.5 2:0.5 | 3:1.5 4:0.5 2:2 | 1 2 3 1 | 2:1.5 "
                                        "1:0.5 0:2 | 0 4:2 5:0.5 6:0.5 | 7:1.5 6:0.5 4:2 | 5 4 3 "
                                        "1 | 0:4";
// The same phrase in three time.
constexpr std::string_view kThemeChordsInThree =
    "0:3 | 3:3 | 6:3 | 5:2 0:1 | 0:3 | 5:2 2:1 | 3:2 4M:1 | 0:3";
// The numbers match the four-time tune bar for bar; only the lengths shrink to fill three beats.
// Bar one's 4:2 becomes a plain 4, and bar three's 1 2 becomes 1:0.5 2:0.5. Both three-time
// strings keep eight bars.
constexpr std::string_view kThemeTuneInThree =
    "0 4 3:0.5 2:0.5 | 3:1.5 4:0.5 2 | 1:0.5 2:0.5 3 1 | 2:0.5 1:0.5 0:2 | 0 4 5:0.5 6:0.5 | "
    "7:1.5 6:0.5 4 | 5:0.5 4:0.5 3 1 | 0:3";

// 0: the Galanor march, G Dorian, drums and horns.
TrackPlan galanorMarch() {
    // A token is a number, sometimes with a trailing letter or sign, then ':' and a length in
    // beats. '|' parts the bars. This chord line has eight bars of four beats.
    constexpr std::string_view chordsA = "0:4 | 3:2 0:2 | 6:2 2:2 | 3:2 4:2 | 0:4 | 3:2 2:2 | "
                                         "6:2 4:2 | 0:4";
    // Each 0.75 is paired with a 0.25 so the bar still sums to four; bar five is 1 + 0.75 + 0.25 +
    // 1 + 1. The -1 in bar seven shows that tune numbers may go below 0.
    constexpr std::string_view tuneA = "0 0:0.75 0:0.25 4:2 | 3:0.75 2:0.25 1 2 0 | 1 2 3 4 | 5:2 "
                                       "4:2 | 7 7:0.75 6:0.25 5 4 | 3 4 2:2 | 1:0.75 2:0.25 3 1 "
                                       "-1 | 0:3 r";
    // Like the A strain, the B strain runs eight four-beat bars, so every section that carries a
    // tune here is eight bars long.
    constexpr std::string_view chordsB =
        "4:4 | 2:2 4:2 | 3:4 | 6:4 | 4:2 0:2 | 3:2 6:2 | 4:4 | 0:4";
    // Bars one and three, and bars one and five, share the same rhythm of two beats and a 1.5 +
    // 0.5 pair.
    constexpr std::string_view tuneB =
        "4 4 4:1.5 3:0.5 | 2 3 4:2 | 5 5 5:1.5 4:0.5 | 3 2 1:2 | 4 4 "
        "7:1.5 6:0.5 | 5 4 3 2 | 1 2 3 1 | 0:4";
    // The list holds five sections: a two-bar chords-only opening, the A strain, the title phrase
    // on flute over strings, the B strain, and A again with brass as second voice. The last number
    // of a section never falls from one section to the next, here or in any other track in this
    // file. The final 100 is the track's index plus 100, as in every plan here.
    return {43,
            Mode::Dorian,
            104,
            4,
            Voice::Strings,
            "X.s.x.s.X.s.xrsr",
            {{"0:4 | 0:4", "", Voice::Horn, {}, 1, Drone | Drums, 0.7},
             {chordsA, tuneA, Voice::Horn, {}, 1, Drone | Pad | Bass | Drums, 0.8},
             {kThemeChords, kThemeTune, Voice::Flute, Voice::Strings, 2,
              Pad | Bass | Arpeggio | Drums, 0.85},
             {chordsB, tuneB, Voice::Horn, {}, 1, Pad | Bass | Drums | DrumRoll, 0.9},
             {chordsA, tuneA, Voice::Horn, Voice::Brass, 1, Drone | Pad | Bass | ChoirPad | Drums,
              1.0}},
            0,
            0.22,
            100};
}

// 1: the main theme, D Aeolian: harp, flute, then horns and choir.
TrackPlan mainTheme() {
    // The A strain is the shared title phrase itself, so the march and the siege quote exactly
    // what this track plays.
    constexpr std::string_view chordsA = kThemeChords;
    constexpr std::string_view tuneA = kThemeTune;
    // Eight bars of four beats each, like the A strain, so the sections line up bar for bar.
    constexpr std::string_view chordsB =
        "5:4 | 6:4 | 5:2 3:2 | 4M:4 | 0:4 | 2:2 6:2 | 5:2 4M:2 | 0:4";
    // This strain climbs to 9, the highest number any tune in this file uses. Bar four's 4:3 r
    // fills four beats only if r counts one beat.
    constexpr std::string_view tuneB = "2 4 7:2 | 6 5 4:2 | 5 4 3 2 | 4:3 r | 2 4 7:1.5 8:0.5 | "
                                       "9:2 8 7 | 6 5 4 6# | 7:4";
    // There are four sections: a four-bar chords-only opening, A on flute, B on horn, then A again
    // on horn with choir as the second voice and with bass, choir pad and drums added.
    return {50,
            Mode::Aeolian,
            86,
            4,
            Voice::Strings,
            "X...x...X..xx.T.",
            {{"0:4 | 5:4 | 3:4 | 4M:4", "", Voice::Flute, {}, 1, Drone | Pad | Arpeggio, 0.7},
             {chordsA, tuneA, Voice::Flute, {}, 1, Drone | Pad | Arpeggio, 0.8},
             {chordsB, tuneB, Voice::Horn, {}, 0, Pad | Bass | Arpeggio | Drums | DrumRoll, 0.85},
             {chordsA, tuneA, Voice::Horn, Voice::Choir, 1,
              Drone | Pad | Bass | ChoirPad | Arpeggio | Drums, 1.0}},
            0,
            0.28,
            101};
}

// 2: a lament, A Aeolian in three time, no drums.
TrackPlan lament() {
    // Every bar sums to three beats, for example 3:1 4M:2 in bar seven.
    constexpr std::string_view chordsA = "0:3 | 3:3 | 5:3 | 2:3 | 0:3 | 3:3 | 3:1 4M:2 | 0:3";
    constexpr std::string_view tuneA =
        "4:2 2 | 3 2 1 | 0:2 1 | 2:3 | 4:1.5 5:0.5 4 | 3 2 1 | 0 -1# 1 | 0:3";
    // This chord line also runs eight three-beat bars, so B matches A in length.
    constexpr std::string_view chordsB = "0:3 | 5:3 | 2:3 | 4M:3 | 5:3 | 3:3 | 1:2 4M:1 | 0:3";
    constexpr std::string_view tuneB =
        "7:2 6 | 5 4 3 | 4:2 2 | 1:3 | 2 3 4 | 5:2 4 | 3 1 -1# | 0:3";
    // The 3 matches the three-beat bars of this track's strings, as in northernWastes and vigil.
    // The drum pattern is empty and no section sets Drums, so the two agree.
    return {57,
            Mode::Aeolian,
            72,
            3,
            Voice::Strings,
            "",
            {{"0:3 | 5:3 | 3:3 | 4M:3", "", Voice::Flute, {}, 1, Drone | Pad | Arpeggio, 0.7},
             {chordsA, tuneA, Voice::Flute, {}, 1, Drone | Pad | Arpeggio, 0.75},
             {chordsB, tuneB, Voice::Strings, {}, 1, Pad | Bass | Arpeggio, 0.8},
             {chordsA, tuneA, Voice::Choir, {}, 1, Drone | Pad | Bass | Arpeggio, 0.85}},
            0,
            0.32,
            102};
}

// 3: war drums, E Phrygian, low brass hammering under a grim horn call.
TrackPlan warDrums() {
    // The opening section's four bars repeat this line's first four bars exactly.
    constexpr std::string_view chordsA = "0p:4 | 0p:4 | 0p:4 | 1:4 | 0p:4 | 5:4 | 3:4 | 1:2 0p:2";
    // The first three bars each open with the same 1.5 + 0.5 figure, and every bar still sums to
    // four beats.
    constexpr std::string_view tuneA = "0:1.5 1:0.5 0:2 | 0:1.5 1:0.5 2 1 | 0:1.5 1:0.5 0 -1 | 0:4 "
                                       "| 4:1.5 5:0.5 4:2 | 3 4 5 4 | 3 2 1 2 | 1:2 0:2";
    constexpr std::string_view chordsB =
        "5:4 | 5:2 2:2 | 1:2 5:2 | 4p:4 | 5:4 | 3:2 1:2 | 0p:4 | 0p:4";
    constexpr std::string_view tuneB =
        "5:2 4:2 | 5 6 7:2 | 8:1.5 7:0.5 6 5 | 4:4 | 5:2 4:2 | 3 2 1:2 | 0 1 2 1 | 0:4";
    // A appears three times: as the second section, as the third with choir as second voice and a
    // 2 in the fifth member, and as the close with brass. B sits between the last two.
    return {40,
            Mode::Phrygian,
            120,
            4,
            Voice::Brass,
            "X.xTX.x.X.xTXTXT",
            {{"0p:4 | 0p:4 | 0p:4 | 1:4", "", Voice::Horn, {}, 1, Drone | Ostinato | Drums, 0.75},
             {chordsA, tuneA, Voice::Horn, {}, 1, Drone | Pad | Ostinato | Drums, 0.85},
             {chordsA, tuneA, Voice::Horn, Voice::Choir, 2, Pad | Ostinato | ChoirPad | Drums, 0.9},
             {chordsB, tuneB, Voice::Strings, {}, 1, Pad | Bass | Drums | DrumRoll, 0.9},
             {chordsA, tuneA, Voice::Horn, Voice::Brass, 1,
              Drone | Pad | Ostinato | ChoirPad | Drums, 1.0}},
            0,
            0.2,
            103};
}

// 4: tension, B Phrygian: a heartbeat, a drone and a wandering flute.
TrackPlan tension() {
    // One chord line and one tune serve both main sections; only the voices and the flags change
    // between them.
    constexpr std::string_view chords = "0:4 | 1:4 | 0:4 | 1:4 | 0:4 | 5:4 | 1:4 | 0:4";
    // Bar four shows that r takes a length like any number: 0:2 r:2 fills four beats.
    constexpr std::string_view tune =
        "0:3 1 | 0:4 | 2:2 1:2 | 0:2 r:2 | 4b:2 3:2 | 1:4 | 2 1 0 -1 | 0:4";
    // This track has only three sections, and its pattern has eight characters where the other
    // four-beat tracks use sixteen. The opening repeats the chord line's first four bars.
    return {47,
            Mode::Phrygian,
            66,
            4,
            Voice::Strings,
            "x.x.....",
            {{"0:4 | 1:4 | 0:4 | 1:4", "", Voice::Flute, {}, 1, Drone | Pad | Drums, 0.6},
             {chords, tune, Voice::Flute, {}, 1, Drone | Pad | Arpeggio | Drums, 0.7},
             {chords, tune, Voice::Strings, Voice::Choir, 1, Drone | Pad | Bass | Ostinato | Drums,
              0.85}},
            0,
            0.35,
            104};
}

// 5: the noble Galanor theme, C Dorian, brass and choir, ending in major.
TrackPlan nobleGalanor() {
    constexpr std::string_view chordsA =
        "0:4 | 6:2 2:2 | 3:4 | 4M:4 | 0:2 2:2 | 6:4 | 3:2 4M:2 | 0:4";
    // The tune rises to 9 in bar five and falls back to 0 in the final bar, eight four-beat bars
    // in all.
    constexpr std::string_view tuneA =
        "0 4 7:2 | 6 5 4:2 | 5 4 3 5 | 4:4 | 7 8 9:2 | 8 7 6:2 | 5 6 4 1 | 0:4";
    constexpr std::string_view chordsB = "2:4 | 6:4 | 2:2 3:2 | 6:4 | 3:4 | 2:4 | 6:2 4M:2 | 0:4";
    constexpr std::string_view tuneB =
        "4:2 3 2 | 3:2 2 1 | 2 3 4 5 | 6:4 | 5:2 4 3 | 4:2 2:2 | 3 2 1:2 | 0:4";
    // The 'M' in the slot after the sections appears elsewhere only in the victory chorus; every
    // other track here leaves it at 0. The opening section has DrumRoll but not Drums.
    return {48,
            Mode::Dorian,
            80,
            4,
            Voice::Brass,
            "X.......x...xTxT",
            {{"0:4 | 4M:4", "", Voice::Horn, {}, 1, Drone | Pad | DrumRoll, 0.7},
             {chordsA, tuneA, Voice::Horn, {}, 1, Drone | Pad | Bass | Arpeggio, 0.8},
             {chordsB, tuneB, Voice::Choir, {}, 1, Pad | ChoirPad | Arpeggio, 0.8},
             {chordsA, tuneA, Voice::Horn, Voice::Choir, 1,
              Drone | Pad | Bass | ChoirPad | Drums | Arpeggio, 1.0}},
            'M',
            0.3,
            105};
}

// 6: the ShadowLords, C Phrygian: low choir, slow drums, creeping semitones.
TrackPlan shadowLords() {
    constexpr std::string_view chords = "0p:4 | 1:4 | 0p:4 | 1:4 | 0p:4 | 5:4 | 1:4 | 0p:4";
    // Bar three's -2 is the lowest number any tune here uses; bar five pairs 4 with 4b.
    constexpr std::string_view tune =
        "0:2 1:2 | 0:3 r | 2 1 0 -2 | 1:4 | 4:2 4b:2 | 3:2 2:2 | 1:3 2 | 0:4";
    // There are three sections. The first two are brass-led and give 0 in the fifth member; the
    // close moves the lead to choir with brass as the second voice. The opening section has three
    // bars rather than four.
    return {
        48,
        Mode::Phrygian,
        60,
        4,
        Voice::Brass,
        "X.....x.X...x.x.",
        {{"0p:4 | 0p:4 | 1:4", "", Voice::Brass, {}, 0, Drone | Drums, 0.7},
         {chords, tune, Voice::Brass, {}, 0, Drone | Pad | Bass | Drums, 0.85},
         {chords, tune, Voice::Choir, Voice::Brass, 1, Drone | Pad | Bass | ChoirPad | Drums, 1.0}},
        0,
        0.3,
        106};
}

// 7: the northern wastes, B Aeolian in three time: harp and a cold flute.
TrackPlan northernWastes() {
    constexpr std::string_view chordsA = "0:3 | 5:3 | 3:3 | 2:3 | 0:3 | 6:3 | 5:2 4M:1 | 0:3";
    // Eight bars of three beats each; bar four's 2:2 0 and bar seven's 5 4 1 keep the count.
    constexpr std::string_view tuneA =
        "0 2 4 | 5:2 4 | 3 2 1 | 2:2 0 | 0 2 4 | 7:2 6 | 5 4 1 | 0:3";
    constexpr std::string_view chordsB = "4:3 | 0:3 | 5:3 | 4M:3 | 2:3 | 3:3 | 1:2 4M:1 | 0:3";
    constexpr std::string_view tuneB =
        "4 5 6 | 7:2 4 | 5 4 3 | 4:3 | 2 3 4 | 5:2 3 | 1 2 -1# | 0:3";
    // The pattern's twelve characters, as in vigil, go with three-beat bars. The three-time title
    // quote sits in section three, between the A and B strains.
    return {
        47,
        Mode::Aeolian,
        96,
        3,
        Voice::Strings,
        "X.....x.T...",
        {{"0:3 | 5:3 | 3:3 | 4M:3", "", Voice::Harp, {}, 1, Drone | Arpeggio, 0.7},
         {chordsA, tuneA, Voice::Harp, {}, 2, Drone | Pad, 0.75},
         {kThemeChordsInThree, kThemeTuneInThree, Voice::Flute, {}, 1, Pad | Arpeggio | Drums, 0.8},
         {chordsB, tuneB, Voice::Flute, Voice::Strings, 2, Pad | Bass | Arpeggio | Drums, 0.85},
         {chordsA, tuneA, Voice::Strings, Voice::Choir, 1, Drone | Pad | Bass | ChoirPad | Arpeggio,
          0.95}},
        0,
        0.35,
        107};
}

// 8: the siege, G Aeolian: hammering brass, snares and a defiant tune.
TrackPlan siege() {
    constexpr std::string_view chordsA = "0:4 | 0:2 5:2 | 3:2 6:2 | 2:2 0:2 | 0:4 | 5:4 | 0:3 4M:1 "
                                         "| 0:4";
    // Bars one and five open with the same 0:0.5 0:0.5 0 2 figure and differ only in their last
    // note, 3 against 4.
    constexpr std::string_view tuneA =
        "0:0.5 0:0.5 0 2 3 | 4:2 5 4 | 3:0.5 3:0.5 3 2 1 | 2:2 0:2 | "
        "0:0.5 0:0.5 0 2 4 | 7:2 6 5 | 4 3 2 -1# | 0:4";
    constexpr std::string_view chordsB =
        "2:4 | 6:2 0:2 | 3:4 | 5:2 4M:2 | 5:4 | 2:4 | 3:2 4M:2 | 0:4";
    // Like tuneA, this ends its seventh bar on -1# before the closing 0:4.
    constexpr std::string_view tuneB =
        "4:2 4 5 | 6:2 5 4 | 3:2 3 4 | 5:2 4:2 | 7:2 6 5 | 4:2 2:2 | 3 2 1 -1# | 0:4";
    // This plan shares its first, third, fourth and fifth values with the march and differs in
    // mode. Like the march, it puts the four-time title quote in section three, here led by
    // strings with horn as the second voice.
    return {43,
            Mode::Aeolian,
            104,
            4,
            Voice::Strings,
            "X.s.x.s.X.s.xsrs",
            {{"0:4 | 0:4", "", Voice::Horn, {}, 1, Ostinato | Drums | DrumRoll, 0.75},
             {chordsA, tuneA, Voice::Horn, {}, 1, Pad | Ostinato | Drums, 0.85},
             {kThemeChords, kThemeTune, Voice::Strings, Voice::Horn, 2,
              Pad | Bass | Ostinato | Drums, 0.9},
             {chordsB, tuneB, Voice::Horn, {}, 1, Pad | Bass | ChoirPad | Drums | DrumRoll, 0.9},
             {chordsA, tuneA, Voice::Horn, Voice::Brass, 1,
              Pad | Bass | Ostinato | ChoirPad | Drums, 1.0}},
            0,
            0.22,
            108};
}

// 9: a vigil, F Dorian in three time: choir and harp by the watch fires.
TrackPlan vigil() {
    constexpr std::string_view chordsA = "0:3 | 2:3 | 3:3 | 4:3 | 0:3 | 3:3 | 6:3 | 0:3";
    // This strain ends on 0:3; tuneB below ends on 7:3, so the closing section's return to A
    // brings the tune back to 0.
    constexpr std::string_view tuneA = "4:2 3 | 2 3 4 | 5:2 4 | 4:3 | 7:2 6 | 5 4 3 | 2 1 -1 | 0:3";
    constexpr std::string_view chordsB = "0:3 | 3:3 | 6:3 | 2:3 | 0:3 | 0:2 6:1 | 2:2 6:1 | 0:3";
    constexpr std::string_view tuneB = "0 2 4 | 5:2 4 | 3 2 1 | 2:3 | 0 2 4 | 7:2 8 | 9 8 6 | 7:3";
    // Choir in the fifth slot is unique among the playlist tracks, which otherwise use Strings or
    // Brass. Only the final section sets Drums.
    return {53,
            Mode::Dorian,
            84,
            3,
            Voice::Choir,
            "x.....x.....",
            {{"0:3 | 2:3 | 3:3 | 4:3", "", Voice::Harp, {}, 1, Drone | Arpeggio, 0.65},
             {chordsA, tuneA, Voice::Harp, {}, 1, Drone | Pad, 0.7},
             {kThemeChordsInThree, kThemeTuneInThree, Voice::Choir, {}, 1, Pad | Arpeggio, 0.75},
             {chordsB, tuneB, Voice::Flute, {}, 1, Pad | Bass | Arpeggio, 0.8},
             {chordsA, tuneA, Voice::Choir, Voice::Strings, 1,
              Drone | Pad | Bass | Arpeggio | Drums, 0.9}},
            0,
            0.35,
            109};
}

} // namespace

// This builds the plan for one playlist index afresh and renders it. Nothing is cached, so each
// call renders the whole track again.
Sound composeMusicTrack(int index) {
    switch (index) {
    case 0:
        return renderTrack(galanorMarch());
    case 1:
        return renderTrack(mainTheme());
    case 2:
        return renderTrack(lament());
    case 3:
        return renderTrack(warDrums());
    case 4:
        return renderTrack(tension());
    case 5:
        return renderTrack(nobleGalanor());
    case 6:
        return renderTrack(shadowLords());
    case 7:
        return renderTrack(northernWastes());
    case 8:
        return renderTrack(siege());
    case 9:
        return renderTrack(vigil());
    default:
        // Any other index, negative or 10 and above, throws instead of returning an empty Sound.
        throw std::invalid_argument("no such music track");
    }
}

} // namespace assets
