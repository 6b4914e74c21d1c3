/*
 * Reads the four piece files into the game's record lists. Each public reader may first top its
 * list up to the class's record count, then opens the file and hands one line per existing record,
 * in list order, to a line reader for that class. Each line reader walks the class's layout table,
 * keeping integers within RecordFields::limit and within what each field's kind allows. The
 * ShadowRizu reader also draws fresh leader values for each record after its line is read.
 */
#include "world/piece_readers.h"

#include "world/game_model.h"
#include "world/record_fields.h"
#include "world/record_text.h"

#include <memory>

namespace {

template <typename Record>
void createRecords(GameModel& game, std::vector<Record>& records, int count) {
    // The loop ends only when Record::Create grows `records`; once the list holds `count`, a later
    // call creates nothing.
    while (static_cast<int>(records.size()) < count)
        Record::Create(game);
}

// Reads one line per record into `apply`. An exhausted file gives empty lines.
template <typename Record, typename Apply>
void readRecords(GameModel& game, std::string_view fileName, std::vector<Record>& records,
                 Apply apply) {
    std::unique_ptr<media::Stream> file = game.files.open(fileName, true, false);
    // An unopened file leaves every record as it was, including any just created.
    if (!file) return;
    for (Record& record : records) {
        // Each record takes one line whatever the file holds, so an empty line from an exhausted
        // file still overwrites it: text fields become empty, flags 0, counts 0, and move costs 1.
        apply(record, RecordFields(file->readFieldsLine(RecordFields::longestField)));
    }
}

void readGalanorLine(TGalanor& unit, const RecordFields& f) {
    readRecord(unit, layout::galanor, f, IntegerRange::WithinLimit);
}

void readShadowRizuLine(GameModel& game, TShadowRizu& unit, const RecordFields& f) {
    readRecord(unit, layout::shadowRizu, f, IntegerRange::WithinLimit);
    // The file's leader values are not read: every army's leader is drawn anew.
    unit.leadership = 4 + game.random.range(1, 5);
    unit.sorcery = 4 + game.random.range(1, 5);
}

void readFortressLine(TFortress& fortress, const RecordFields& f) {
    readRecord(fortress, layout::fortress, f, IntegerRange::WithinLimit);
}

void readRuneRingLine(TRuneRing& ring, const RecordFields& f) {
    readRecord(ring, layout::runeRing, f, IntegerRange::WithinLimit);
}

} // namespace

int readGalanorFile(GameModel& game, std::string_view fileName, int skipCreation) {
    // A nonzero skipCreation reads only into records that already exist; the result is 0 in every
    // case.
    if (skipCreation == 0) createRecords(game, game.galanors, galanorRecords);
    readRecords(game, fileName, game.galanors,
                [&](TGalanor& unit, const RecordFields& fields) { readGalanorLine(unit, fields); });
    return 0;
}

int readShadowRizuFile(GameModel& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.shadowRizus, shadowRizuRecords);
    readRecords(game, fileName, game.shadowRizus,
                [&](TShadowRizu& unit, const RecordFields& fields) {
                    readShadowRizuLine(game, unit, fields);
                });
    return 0;
}

int readFortressFile(GameModel& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.fortresses, fortressRecords);
    readRecords(game, fileName, game.fortresses,
                [&](TFortress& fortress, const RecordFields& fields) {
                    readFortressLine(fortress, fields);
                });
    return 0;
}

int readRuneRingFile(GameModel& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.runeRings, runeRingRecords);
    readRecords(game, fileName, game.runeRings, [&](TRuneRing& ring, const RecordFields& fields) {
        readRuneRingLine(ring, fields);
    });
    return 0;
}
