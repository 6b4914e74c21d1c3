/*
 * Checks the four piece-file readers and the settings reader against files written into the
 * fixture's directory: each test writes lines, calls a reader on the shared game model, and
 * compares the records it fills. The third reader argument is a creation flag: reads with 0 also
 * create each class's records the first time, and later reads with 0 or 1 overwrite the existing
 * records in place, so addresses taken earlier stay valid. Member-pointer tables map each integer
 * field number to the record member it fills, so one loop can check a whole record. Other tests
 * feed damaged, short, over-long and out-of-range input and expect bounded, usable values.
 */
#include "media/stream.h"
#include "media/text.h"
#include "world/game_info.h"
#include "world/piece_readers.h"
#include "world/record_fields.h"
#include "world_fixture.h"

#include <cstdlib>

using world_testing::fittingRecord;
using world_testing::fittingValue;
using world_testing::lines;
using world_testing::numberedRecord;
using world_testing::WorldTest;

namespace {

// Shared fixture for reader tests; game and dir come from WorldTest, and the file names used in
// readAll are the ones the tests overwrite.
struct PieceReaderTest : WorldTest {
    // Runs all four piece readers with the same creation flag; each reads whatever the test last
    // wrote under its fixed file name, or the fixture's own file if none was written.
    void readAll(int skipCreation) {
        readGalanorFile(game, "galanor.unit", skipCreation);
        readShadowRizuFile(game, "TWarden.unit", skipCreation);
        readFortressFile(game, "fortress.unit", skipCreation);
        readRuneRingFile(game, "runeRing.unit", skipCreation);
    }
};

// The Galanor fields filled from integer fields 3..34, in file order.
const std::vector<int TGalanor::*> galanorIntegers = {&TGalanor::leadership,
                                                      &TGalanor::sorcery,
                                                      &TGalanor::warriors,
                                                      &TGalanor::riders,
                                                      &TGalanor::x,
                                                      &TGalanor::y,
                                                      &TGalanor::grassMoves,
                                                      &TGalanor::forestMoves,
                                                      &TGalanor::desertMoves,
                                                      &TGalanor::hillMoves,
                                                      &TGalanor::waterMoves,
                                                      &TGalanor::forestHillMoves,
                                                      &TGalanor::mountainMoves,
                                                      &TGalanor::snowHillMoves,
                                                      &TGalanor::snowMoves,
                                                      &TGalanor::snowMtnMoves,
                                                      &TGalanor::visible,
                                                      &TGalanor::active,
                                                      &TGalanor::activeThisTurn,
                                                      &TGalanor::moved,
                                                      &TGalanor::alive,
                                                      &TGalanor::previousX,
                                                      &TGalanor::previousY,
                                                      &TGalanor::z,
                                                      &TGalanor::fatigue,
                                                      &TGalanor::forceMarch,
                                                      &TGalanor::moves,
                                                      &TGalanor::fighting,
                                                      &TGalanor::mobilised,
                                                      &TGalanor::mobilisedThisTurn,
                                                      &TGalanor::initialX,
                                                      &TGalanor::initialY};

// The ShadowRizu fields filled from integer fields 5..44.
const std::vector<int TShadowRizu::*> shadowRizuIntegers = {&TShadowRizu::warriors,
                                                            &TShadowRizu::riders,
                                                            &TShadowRizu::x,
                                                            &TShadowRizu::y,
                                                            &TShadowRizu::z,
                                                            &TShadowRizu::objective1X,
                                                            &TShadowRizu::objective1Y,
                                                            &TShadowRizu::objective2X,
                                                            &TShadowRizu::objective2Y,
                                                            &TShadowRizu::objective3X,
                                                            &TShadowRizu::objective3Y,
                                                            &TShadowRizu::objective1Complete,
                                                            &TShadowRizu::objective2Complete,
                                                            &TShadowRizu::objective3Complete,
                                                            &TShadowRizu::grassMoves,
                                                            &TShadowRizu::forestMoves,
                                                            &TShadowRizu::desertMoves,
                                                            &TShadowRizu::hillMoves,
                                                            &TShadowRizu::waterMoves,
                                                            &TShadowRizu::forestHillMoves,
                                                            &TShadowRizu::mountainMoves,
                                                            &TShadowRizu::snowHillMoves,
                                                            &TShadowRizu::snowMoves,
                                                            &TShadowRizu::snowMtnMoves,
                                                            &TShadowRizu::visible,
                                                            &TShadowRizu::active,
                                                            &TShadowRizu::activeThisTurn,
                                                            &TShadowRizu::moved,
                                                            &TShadowRizu::alive,
                                                            &TShadowRizu::previousX,
                                                            &TShadowRizu::previousY,
                                                            &TShadowRizu::fatigue,
                                                            &TShadowRizu::forceMarch,
                                                            &TShadowRizu::moves,
                                                            &TShadowRizu::fighting,
                                                            &TShadowRizu::mobilised,
                                                            &TShadowRizu::mobilisedThisTurn,
                                                            &TShadowRizu::initialX,
                                                            &TShadowRizu::initialY,
                                                            &TShadowRizu::foughtGalanors};

} // namespace

// Three full reads, two with flag 0 and one with flag 1, must still leave a single set of records
// per class: 23, 20, 31 and 9.
TEST_F(PieceReaderTest, CreatesEachClassOnceWithIndicesInOrder) {
    readAll(0);
    readAll(0);
    readAll(1);
    ASSERT_EQ(game.galanors.size(), 23u);
    ASSERT_EQ(game.shadowRizus.size(), 20u);
    ASSERT_EQ(game.fortresses.size(), 31u);
    ASSERT_EQ(game.runeRings.size(), 9u);
    // Indices follow creation order, from 0 up to the count minus one.
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(game.galanors[i].index, i);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(game.runeRings[i].index, i);
    // These values come from the fixture's own files, since this test writes no file of its own.
    EXPECT_EQ(game.galanors[0].sight, 2);
    EXPECT_TRUE(game.mapPictures.stackMarker(game.galanors[0]));
    EXPECT_EQ(game.mapPictures.unit(game.shadowRizus[0], game.gameSetup).data(),
              pictureOf("incbin::shadowRizu.png"));
}

// Writes two complete records and checks every integer field against whatever fittingValue gives
// for that field's kind, number and the record's base value.
TEST_F(PieceReaderTest, GalanorLineFillsEveryFieldInOrder) {
    dir.write("galanor.unit",
              lines({fittingRecord(layout::galanor, "Savantor", " Sir Khalaz ", 100),
                     fittingRecord(layout::galanor, "Imryth", "Second", 200)}));
    readGalanorFile(game, "galanor.unit", 0);
    const TGalanor& unit = game.galanors[0];
    EXPECT_EQ(unit.tribe, "Savantor");
    EXPECT_EQ(unit.name, " Sir Khalaz "); // text fields as they stand
    for (std::size_t k = 0; k < galanorIntegers.size(); ++k) {
        // Fields are 1-based, with tribe and name as fields 1 and 2, so table entry k is field k+3
        // and sits at layout index k+2.
        const int field = static_cast<int>(k) + 3;
        EXPECT_EQ(unit.*galanorIntegers[k], fittingValue(layout::galanor[k + 2].kind, field, 100))
            << "field " << field;
    }
    EXPECT_EQ(game.mapPictures.unit(unit, game.gameSetup).data(),
              pictureOf("incbin::Savantor.png"));
    // Second record, base 200: x is table entry 4, which is field 7, and is expected to read as
    // 207.
    EXPECT_EQ(game.galanors[1].x, 207);
    // Records past the last line are still created, with an empty tribe and alive 0.
    EXPECT_EQ(game.galanors[2].tribe, ""); // no line for it: empty record
    EXPECT_EQ(game.galanors[2].alive, 0);
}

// Twenty identical lines fill every ShadowRizu record. The integer table starts at field 5 because
// fields 3 and 4, leadership and sorcery, are not taken from the file.
TEST_F(PieceReaderTest, ShadowRizuLineIgnoresLeaderValuesAndDrawsThemAnew) {
    std::vector<std::string> file;
    for (int i = 0; i < 20; ++i)
        file.push_back(fittingRecord(layout::shadowRizu, "Dark", "Host", 1000));
    dir.write("TWarden.unit", lines(file));
    readShadowRizuFile(game, "TWarden.unit", 0);
    const TShadowRizu& unit = game.shadowRizus[0];
    for (std::size_t k = 0; k < shadowRizuIntegers.size(); ++k) {
        // Table entry k is field k+5, at layout index k+4.
        const int field = static_cast<int>(k) + 5;
        EXPECT_EQ(unit.*shadowRizuIntegers[k],
                  fittingValue(layout::shadowRizu[k + 4].kind, field, 1000))
            << "field " << field;
    }

    // Each read draws leadership and sorcery afresh, 5..9, whatever the file
    // says; twenty armies read twice cannot all come out the same.
    std::vector<std::pair<int, int>> first;
    // Each draw lies in 5..9 inclusive, so there are 25 possible pairs per army.
    for (const TShadowRizu& u : game.shadowRizus) {
        EXPECT_GE(u.leadership, 5);
        EXPECT_LE(u.leadership, 9);
        EXPECT_GE(u.sorcery, 5);
        EXPECT_LE(u.sorcery, 9);
        first.emplace_back(u.leadership, u.sorcery);
    }
    // Keeps one record's address to show that a read with flag 1 replaces contents without
    // reallocating the vector.
    const TShadowRizu* record = &game.shadowRizus[3];
    readShadowRizuFile(game, "TWarden.unit", 1);
    std::vector<std::pair<int, int>> second;
    for (const TShadowRizu& u : game.shadowRizus)
        second.emplace_back(u.leadership, u.sorcery);
    // Equality would need all twenty redrawn pairs to match the first ones.
    EXPECT_NE(first, second);
    EXPECT_EQ(&game.shadowRizus[3], record); // overwritten in place
    EXPECT_EQ(game.shadowRizus.size(), 20u);
}

// A two-field line is enough to create and fill the first record; the expected picture switches
// with gameSetup.oldTileSet between the two reads.
TEST_F(PieceReaderTest, ShadowRizuPictureFollowsTheTileSet) {
    dir.write("TWarden.unit", "a,b\r\n");
    game.gameSetup.oldTileSet = 1;
    readShadowRizuFile(game, "TWarden.unit", 0);
    EXPECT_EQ(game.mapPictures.unit(game.shadowRizus[0], game.gameSetup).data(),
              pictureOf("incbin::shadowRizuOld.png"));
    game.gameSetup.oldTileSet = 0;
    readShadowRizuFile(game, "TWarden.unit", 1);
    EXPECT_EQ(game.mapPictures.unit(game.shadowRizus[0], game.gameSetup).data(),
              pictureOf("incbin::shadowRizu.png"));
}

// Each case writes one fortress line, with owner in field 7 and citadel in field 8, and one rune
// ring line, with owner in field 5. With the new tile set, the g or s prefix follows the owner and
// fortress or citadel follows field 8. The old tile set uses Old pictures, and the ring picture
// then ignores the owner.
TEST_F(PieceReaderTest, FortressAndRuneRingPicturesFollowOwnerKindAndTileSet) {
    struct Case {
        int old, owned, citadel;
        const char* fortress;
        const char* ring;
    };
    const Case cases[] = {
        {0, 1, 1, "gCitadel.png", "gRuneRing.png"},
        {0, 0, 1, "sCitadel.png", "sRuneRing.png"},
        {0, 1, 0, "gFortress.png", "gRuneRing.png"},
        {0, 0, 0, "sFortress.png", "sRuneRing.png"},
        {1, 1, 1, "Oldcitadel.png", "OldruneRing.png"},
        {1, 0, 0, "Oldfortress.png", "OldruneRing.png"},
    };
    // Reads with flag 0 inside the loop overwrite the same first records, so each case sees only
    // its own line.
    for (const Case& c : cases) {
        game.gameSetup.oldTileSet = c.old;
        const std::string owned = std::to_string(c.owned);
        dir.write("fortress.unit", "Imryth,Yarthros,50,20,168,0," + owned + "," +
                                       std::to_string(c.citadel) + ",5,6\r\n");
        dir.write("runeRing.unit", "Imryth,Stones,336,57," + owned + "\r\n");
        readFortressFile(game, "fortress.unit", 0);
        readRuneRingFile(game, "runeRing.unit", 0);
        EXPECT_EQ(game.mapPictures.place(game.fortresses[0], game.gameSetup).data(),
                  pictureOf(std::string("incbin::") + c.fortress))
            << c.fortress;
        EXPECT_EQ(game.mapPictures.place(game.runeRings[0], game.gameSetup).data(),
                  pictureOf(std::string("incbin::") + c.ring))
            << c.ring;
    }
    // Checked after the loop, so these are the last case's values: name is field 2, warriors 3,
    // riders 4, x 5, y 6, and the two reinforcements are fields 9 and 10.
    const TFortress& f = game.fortresses[0];
    EXPECT_EQ(f.name, "Yarthros");
    EXPECT_EQ(f.warriors, 50);
    EXPECT_EQ(f.riders, 20);
    EXPECT_EQ(f.x, 168);
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.warriorReinforcements, 5);
    EXPECT_EQ(f.RiderReinforcements, 6);
    // Rune ring fields: name is field 2, x field 3, y field 4.
    const TRuneRing& r = game.runeRings[0];
    EXPECT_EQ(r.name, "Stones");
    EXPECT_EQ(r.x, 336);
    EXPECT_EQ(r.y, 57);
}

// With fields 3..8 being leadership, sorcery, warriors, riders, x and y, each line tests one edge
// of the field syntax, traced in the checks below.
TEST_F(PieceReaderTest, LineShapesTheFormatAllows) {
    std::vector<std::string> file = {
        "Imryth,Long,7,7," + std::string(200000, '7'), // one huge field: saturates
        "Imryth,Trailing,9,8,7,6,56,0,",               // a trailing "," adds an empty field
        "Imryth,Short,5",                              // the rest reads as 0
        "Imryth,Spaces,  +2,abc,$1F,%101,  -12,12abc", // integer forms
        "",                                            // an empty line: an empty record
    };
    for (int i = 0; i < 30; ++i)
        file.push_back(numberedRecord("Heredach", "Extra", 34, 0));
    dir.write("galanor.unit", lines(file));
    readGalanorFile(game, "galanor.unit", 0);
    // The 200000-digit warriors field is clamped to RecordFields::limit, and riders has no field
    // left, so it reads 0.
    EXPECT_EQ(game.galanors[0].warriors, RecordFields::limit);
    EXPECT_EQ(game.galanors[0].riders, 0);
    // Trailing line: x is field 7, which is 56. The empty field after the final comma is field 9,
    // grassMoves.
    EXPECT_EQ(game.galanors[1].x, 56);
    EXPECT_EQ(game.galanors[1].grassMoves, 1); // empty, and no step is free
    // Only field 3 is present: leadership is 5 and every later field reads 0.
    EXPECT_EQ(game.galanors[2].leadership, 5);
    EXPECT_EQ(game.galanors[2].sorcery, 0);
    const TGalanor& spaced = game.galanors[3];
    // Leading spaces and a plus sign are accepted (2). Text with no digits gives 0. $1F reads as
    // hexadecimal 31 and %101 as binary 5. Digits followed by letters keep the digits (12).
    EXPECT_EQ(spaced.leadership, 2);
    EXPECT_EQ(spaced.sorcery, 0);
    EXPECT_EQ(spaced.warriors, 31);
    EXPECT_EQ(spaced.riders, 5);
    EXPECT_EQ(spaced.x, -12);
    EXPECT_EQ(spaced.y, 12);
    // The empty line still takes record 4.
    EXPECT_EQ(game.galanors[4].name, "");
    // Records 5..22 take the first 18 Extra lines; the other 12 lines have no record left.
    EXPECT_EQ(game.galanors[22].name, "Extra");
    EXPECT_EQ(game.galanors.size(), 23u); // more lines than records: the rest ignored
}

// A read with flag 1 replaces the fields the file holds. It leaves members the reader never sets,
// such as experience and sightAdjust, and it keeps the record's index.
TEST_F(PieceReaderTest, ASecondReadOverwritesInPlaceAndKeepsUnreadFields) {
    dir.write("galanor.unit", lines({numberedRecord("Imryth", "First", 34, 0)}));
    readGalanorFile(game, "galanor.unit", 0);
    TGalanor* unit = &game.galanors[0];
    unit->experience = 7;
    unit->sightAdjust = 2;
    dir.write("galanors.sav", lines({numberedRecord("Rovanium", "Again", 34, 50)}));
    readGalanorFile(game, "galanors.sav", 1);
    EXPECT_EQ(&game.galanors[0], unit);
    EXPECT_EQ(unit->name, "Again");
    // Warriors is field 5; the record built with 50 as numberedRecord's last argument is expected
    // to carry 55 there.
    EXPECT_EQ(unit->warriors, 55);
    EXPECT_EQ(unit->experience, 7);
    EXPECT_EQ(unit->sightAdjust, 2);
    EXPECT_EQ(unit->index, 0);
    // The picture follows the newly read tribe.
    EXPECT_EQ(game.mapPictures.unit(*unit, game.gameSetup).data(),
              pictureOf("incbin::Rovanium.png"));
}

// A file that cannot be opened leaves existing records untouched. A flag-0 read still creates the
// class's full record set, as the fortress count shows.
TEST_F(PieceReaderTest, AMissingFileChangesNoRecord) {
    dir.write("galanor.unit", lines({numberedRecord("Imryth", "Kept", 34, 0)}));
    readGalanorFile(game, "galanor.unit", 0);
    readGalanorFile(game, "gone.unit", 0);
    readFortressFile(game, "gone.unit", 0);
    EXPECT_EQ(game.galanors[0].name, "Kept");
    EXPECT_EQ(game.fortresses.size(), 31u); // still created
}

// Each damaged content is written to all four piece files in turn. Every Galanor's x and
// leadership must stay within RecordFields::limit in absolute value.
TEST_F(PieceReaderTest, DamagedFilesGiveRecordsTheGameCanUse) {
    std::string binary;
    // Builds a fixed run of 20000 arbitrary bytes, so the file is not text.
    for (int i = 0; i < 20000; ++i)
        binary += static_cast<char>((i * 131 + 7) % 256);
    // Cases: non-text bytes, a megabyte of separators only, numbers beyond int range and at its
    // ends, and a megabyte-long line followed by an ordinary one.
    const std::string cases[] = {
        binary,
        std::string(1 << 20, ','),
        "Imryth,Huge,99999999999999999999,-99999999999999999999,2147483647,-2147483648,"
        "2147483647,2147483647\r\n",
        std::string(1 << 20, 'x') + "\nImryth,After,1,2,3,4,5,6\n",
    };
    for (const std::string& content : cases) {
        for (const char* name :
             {"galanor.unit", "TWarden.unit", "fortress.unit", "runeRing.unit"}) {
            dir.write(name, content);
        }
        // The first case creates the records; later cases overwrite them.
        readAll(0);
        for (const TGalanor& unit : game.galanors) {
            EXPECT_LE(std::abs(unit.x), RecordFields::limit);
            EXPECT_LE(std::abs(unit.leadership), RecordFields::limit);
        }
    }
    // The line after an over-long one is the next record.
    EXPECT_EQ(game.galanors[1].name, "After");
    // Fields 3..8 of the After line are 1..6, so x (field 7) is 5. The same line read as a rune
    // ring puts field 3, which is 1, in x.
    EXPECT_EQ(game.galanors[1].x, 5);
    EXPECT_EQ(game.runeRings[1].x, 1);
}

// Fills fields 3..60 with one text, which covers every field of both unit layouts. Each movement
// cost must equal the written value, or 1 when the value is below 1 or empty.
TEST_F(PieceReaderTest, EveryMovementCostReadIsAtLeastOne) {
    // These are TSLClass members, so the same pointers are applied to both Galanor and ShadowRizu
    // records.
    const std::vector<int TSLClass::*> costs = {
        &TSLClass::grassMoves,    &TSLClass::forestMoves,   &TSLClass::desertMoves,
        &TSLClass::hillMoves,     &TSLClass::waterMoves,    &TSLClass::forestHillMoves,
        &TSLClass::mountainMoves, &TSLClass::snowHillMoves, &TSLClass::snowMoves,
        &TSLClass::snowMtnMoves};
    struct Case {
        std::string field;
        int cost;
    };
    for (const Case& c :
         {Case{"-7", 1}, Case{"0", 1}, Case{"", 1}, Case{"1", 1}, Case{"3", 3}, Case{"99", 99}}) {
        SCOPED_TRACE("field \"" + c.field + "\"");
        std::string line = "Tribe,Name";
        for (int k = 3; k <= 60; ++k)
            line += "," + c.field;
        for (const char* name : {"galanor.unit", "TWarden.unit"})
            dir.write(name, lines({line}));
        // Fortress and rune ring files are not rewritten here; only the two unit files matter.
        readAll(0);
        for (int TSLClass::*cost : costs) {
            EXPECT_EQ(game.galanors[0].*cost, c.cost);
            EXPECT_EQ(game.shadowRizus[0].*cost, c.cost);
        }
    }
}

// Fortress counts and reinforcements are held at zero or more and capped at the limit. Owner and
// citadel become 0 or 1, and positions keep their sign.
TEST_F(PieceReaderTest, NumbersAreHeldToWhatTheirFieldsMayHold) {
    struct Case {
        const char* line; // a fortress: tribe, name, warriors, riders, x, y, owner, citadel, ...
        int warriors, riders, x, galanorOwned, citadel, warriorReinforcements;
    };
    // First case: warriors -40 becomes 0, owner 5 and citadel -1 both become 1, reinforcement -3
    // becomes 0. Second case: riders -7 becomes 0. Third case: 2147483647 is cut to the limit.
    const Case cases[] = {
        {"Imryth,Keep,-40,7,-56,0,5,-1,-3,0", 0, 7, -56, 1, 1, 0},
        {"Imryth,Keep,40,-7,56,0,0,0,30,0", 40, 0, 56, 0, 0, 30},
        {"Imryth,Keep,2147483647,0,0,0,1,1,0,0", RecordFields::limit, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        dir.write("fortress.unit", lines({c.line}));
        readFortressFile(game, "fortress.unit", 0);
        const TFortress& f = game.fortresses[0];
        EXPECT_EQ(f.warriors, c.warriors) << c.line;
        EXPECT_EQ(f.riders, c.riders) << c.line;
        EXPECT_EQ(f.x, c.x) << c.line; // positions keep their sign
        EXPECT_EQ(f.galanorOwned, c.galanorOwned) << c.line;
        EXPECT_EQ(f.citadel, c.citadel) << c.line;
        EXPECT_EQ(f.warriorReinforcements, c.warriorReinforcements) << c.line;
    }

    // A unit's fatigue and leader values are ratings from 0 to 9.
    struct Rating {
        const char* written;
        int held;
    };
    // Each rating goes into both fatigue and leadership: -3 becomes 0, 12 becomes 9, and 4 stays
    // 4. Warriors -1 becomes 0 and alive -1 becomes 1.
    for (const Rating r : {Rating{"-3", 0}, Rating{"12", 9}, Rating{"4", 4}}) {
        std::vector<std::string> fields =
            media::splitFields(fittingRecord(layout::galanor, "Imryth", "Tired", 0));
        // fieldNumber is 1-based, while the vector index is 0-based.
        fields[layout::fieldNumber(layout::galanor, "fatigue") - 1] = r.written;
        fields[layout::fieldNumber(layout::galanor, "leadership") - 1] = r.written;
        fields[layout::fieldNumber(layout::galanor, "warriors") - 1] = "-1";
        fields[layout::fieldNumber(layout::galanor, "alive") - 1] = "-1";
        // Rejoins the fields with commas so the line keeps the layout's full field count.
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            line.append(",").append(fields[i]);
        dir.write("galanor.unit", lines({line}));
        readGalanorFile(game, "galanor.unit", 0);
        const TGalanor& unit = game.galanors[0];
        EXPECT_EQ(unit.fatigue, r.held) << r.written;
        EXPECT_EQ(unit.leadership, r.held) << r.written;
        EXPECT_EQ(unit.warriors, 0);
        EXPECT_EQ(unit.alive, 1);
    }
}

// The name is cut to RecordFields::longestField characters. Warriors (field 5, 505) and the last
// field initialY (field 34, 534) show that no later field moved, and the following line still
// forms the next record.
TEST_F(PieceReaderTest, AnOverlongTextIsCutAndTheFieldsAfterItStillRead) {
    // Longer than a whole line may be: left whole, it would push every field
    // after it off the end of the line.
    const std::string longName(media::Stream::maxLineLength + 10, 'N');
    std::vector<std::string> fields =
        media::splitFields(fittingRecord(layout::galanor, "Imryth", longName, 500));
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        line.append(",").append(fields[i]);
    dir.write("galanor.unit", lines({line, fittingRecord(layout::galanor, "Imryth", "Next", 0)}));
    readGalanorFile(game, "galanor.unit", 0);

    const TGalanor& unit = game.galanors[0];
    EXPECT_EQ(unit.name, longName.substr(0, RecordFields::longestField));
    EXPECT_EQ(unit.warriors, 505);
    EXPECT_EQ(unit.initialY, 534); // the last field
    EXPECT_EQ(game.galanors[1].name, "Next");

    // The side names of the settings line likewise.
    dir.write("gameInfo.unit", "0,22,19,2,50,1,1,30,5,22,8,8,8,0,22,19,0,0,0,0,0,1024,768,0," +
                                   longName + ",Galanor,1,0,64,0\r\n");
    readGameInfo(game, "gameInfo.unit", 0);
    EXPECT_EQ(game.gameSetup.enemyName.size(), RecordFields::longestField);
    EXPECT_EQ(game.gameSetup.ourName, "Galanor");
    EXPECT_EQ(game.gameSetup.scenario1Score, 64);
}
