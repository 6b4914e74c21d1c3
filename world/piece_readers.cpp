#include "world/piece_readers.h"

#include "app/game.h"
#include "world/record_fields.h"
#include "world/record_text.h"

#include <memory>

namespace {

template <typename Record> void createRecords(Game& game, std::vector<Record>& records, int count) {
    while (static_cast<int>(records.size()) < count)
        Record::Create(game);
}

// Reads one line per record into `apply`. An exhausted file gives empty lines.
template <typename Record, typename Apply>
void readRecords(Game& game, std::string_view fileName, std::vector<Record>& records, Apply apply) {
    std::unique_ptr<media::Stream> file = game.media.readFile(fileName);
    if (!file) return;
    for (Record& record : records) {
        apply(record, RecordFields(file->readLine()));
    }
}

void readGalanorLine(Game& game, TGalanor& unit, const RecordFields& f) {
    readRecord(unit, layout::galanor, f, IntegerRange::WithinLimit);
    unit.picture = game.media.loadImage("incbin::" + unit.tribe + tileSetSuffix(game) + ".png");
}

void readShadowRizuLine(Game& game, TShadowRizu& unit, const RecordFields& f) {
    readRecord(unit, layout::shadowRizu, f, IntegerRange::WithinLimit);
    // The file's leader values are not read: every army's leader is drawn anew.
    unit.leadership = 4 + game.media.rand(1, 5);
    unit.sorcery = 4 + game.media.rand(1, 5);
    unit.picture = game.media.loadImage(game.gameSetup.oldTileSet == 1 ? "incbin::shadowRizuOld.png"
                                                                       : "incbin::shadowRizu.png");
}

void readFortressLine(Game& game, TFortress& fortress, const RecordFields& f) {
    readRecord(fortress, layout::fortress, f, IntegerRange::WithinLimit);

    const bool held = fortress.galanorOwned == 1;
    std::string picture;
    if (game.gameSetup.oldTileSet == 1) {
        picture = fortress.citadel == 1 ? "Oldcitadel.png" : "Oldfortress.png";
    } else if (fortress.citadel == 1) {
        picture = held ? "gCitadel.png" : "sCitadel.png";
    } else {
        picture = held ? "gFortress.png" : "sFortress.png";
    }
    fortress.picture = game.media.loadImage("incbin::" + picture);
}

void readRuneRingLine(Game& game, TRuneRing& ring, const RecordFields& f) {
    readRecord(ring, layout::runeRing, f, IntegerRange::WithinLimit);
    const char* picture = game.gameSetup.oldTileSet == 1 ? "incbin::OldruneRing.png"
                          : ring.galanorOwned == 1       ? "incbin::gRuneRing.png"
                                                         : "incbin::sRuneRing.png";
    ring.picture = game.media.loadImage(picture);
}

} // namespace

int readGalanorFile(Game& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.galanors, galanorRecords);
    readRecords(game, fileName, game.galanors, [&](TGalanor& unit, const RecordFields& fields) {
        readGalanorLine(game, unit, fields);
    });
    return 0;
}

int readShadowRizuFile(Game& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.shadowRizus, shadowRizuRecords);
    readRecords(game, fileName, game.shadowRizus,
                [&](TShadowRizu& unit, const RecordFields& fields) {
                    readShadowRizuLine(game, unit, fields);
                });
    return 0;
}

int readFortressFile(Game& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.fortresses, fortressRecords);
    readRecords(game, fileName, game.fortresses,
                [&](TFortress& fortress, const RecordFields& fields) {
                    readFortressLine(game, fortress, fields);
                });
    return 0;
}

int readRuneRingFile(Game& game, std::string_view fileName, int skipCreation) {
    if (skipCreation == 0) createRecords(game, game.runeRings, runeRingRecords);
    readRecords(game, fileName, game.runeRings, [&](TRuneRing& ring, const RecordFields& fields) {
        readRuneRingLine(game, ring, fields);
    });
    return 0;
}
