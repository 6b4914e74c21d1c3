#include "world/piece_readers.h"

#include "world/game_model.h"
#include "world/record_fields.h"

#include <memory>

namespace {

template <typename Record>
void createRecords(GameModel& game, std::vector<Record>& records, int count) {
    while (static_cast<int>(records.size()) < count)
        Record::Create(game);
}

// Reads one line per record into `apply`. An exhausted file gives empty lines.
template <typename Record, typename Apply>
void readRecords(GameModel& game, std::string_view fileName, std::vector<Record>& records,
                 Apply apply) {
    std::unique_ptr<media::Stream> file = game.files.open(fileName, true, false);
    if (!file) return;
    for (Record& record : records) {
        apply(record, RecordFields(file->readLine()));
    }
}

void readGalanorLine(TGalanor& unit, const RecordFields& f) {
    unit.tribe = f.text(1);
    unit.name = f.text(2);
    unit.leadership = f.integer(3);
    unit.sorcery = f.integer(4);
    unit.warriors = f.integer(5);
    unit.riders = f.integer(6);
    unit.x = f.integer(7);
    unit.y = f.integer(8);
    unit.grassMoves = f.integer(9);
    unit.forestMoves = f.integer(10);
    unit.desertMoves = f.integer(11);
    unit.hillMoves = f.integer(12);
    unit.waterMoves = f.integer(13);
    unit.forestHillMoves = f.integer(14);
    unit.mountainMoves = f.integer(15);
    unit.snowHillMoves = f.integer(16);
    unit.snowMoves = f.integer(17);
    unit.snowMtnMoves = f.integer(18);
    unit.visible = f.integer(19);
    unit.active = f.integer(20);
    unit.activeThisTurn = f.integer(21);
    unit.moved = f.integer(22);
    unit.alive = f.integer(23);
    unit.previousX = f.integer(24);
    unit.previousY = f.integer(25);
    unit.z = f.integer(26);
    unit.fatigue = f.integer(27);
    unit.forceMarch = f.integer(28);
    unit.moves = f.integer(29);
    unit.fighting = f.integer(30);
    unit.mobilised = f.integer(31);
    unit.mobilisedThisTurn = f.integer(32);
    unit.initialX = f.integer(33);
    unit.initialY = f.integer(34);
}

void readShadowRizuLine(GameModel& game, TShadowRizu& unit, const RecordFields& f) {
    unit.tribe = f.text(1);
    unit.name = f.text(2);
    // Fields 3 and 4 are ignored: every army's leader is drawn anew.
    unit.leadership = 4 + game.random.range(1, 5);
    unit.sorcery = 4 + game.random.range(1, 5);
    unit.warriors = f.integer(5);
    unit.riders = f.integer(6);
    unit.x = f.integer(7);
    unit.y = f.integer(8);
    unit.z = f.integer(9);
    unit.objective1X = f.integer(10);
    unit.objective1Y = f.integer(11);
    unit.objective2X = f.integer(12);
    unit.objective2Y = f.integer(13);
    unit.objective3X = f.integer(14);
    unit.objective3Y = f.integer(15);
    unit.objective1Complete = f.integer(16);
    unit.objective2Complete = f.integer(17);
    unit.objective3Complete = f.integer(18);
    unit.grassMoves = f.integer(19);
    unit.forestMoves = f.integer(20);
    unit.desertMoves = f.integer(21);
    unit.hillMoves = f.integer(22);
    unit.waterMoves = f.integer(23);
    unit.forestHillMoves = f.integer(24);
    unit.mountainMoves = f.integer(25);
    unit.snowHillMoves = f.integer(26);
    unit.snowMoves = f.integer(27);
    unit.snowMtnMoves = f.integer(28);
    unit.visible = f.integer(29);
    unit.active = f.integer(30);
    unit.activeThisTurn = f.integer(31);
    unit.moved = f.integer(32);
    unit.alive = f.integer(33);
    unit.previousX = f.integer(34);
    unit.previousY = f.integer(35);
    unit.fatigue = f.integer(36);
    unit.forceMarch = f.integer(37);
    unit.moves = f.integer(38);
    unit.fighting = f.integer(39);
    unit.mobilised = f.integer(40);
    unit.mobilisedThisTurn = f.integer(41);
    unit.initialX = f.integer(42);
    unit.initialY = f.integer(43);
    unit.foughtGalanors = f.integer(44);
}

void readFortressLine(TFortress& fortress, const RecordFields& f) {
    fortress.tribe = f.text(1);
    fortress.name = f.text(2);
    fortress.warriors = f.integer(3);
    fortress.riders = f.integer(4);
    fortress.x = f.integer(5);
    fortress.y = f.integer(6);
    fortress.galanorOwned = f.integer(7);
    fortress.citadel = f.integer(8);
    fortress.warriorReinforcements = f.integer(9);
    fortress.RiderReinforcements = f.integer(10);
}

void readRuneRingLine(TRuneRing& ring, const RecordFields& f) {
    ring.tribe = f.text(1);
    ring.name = f.text(2);
    ring.x = f.integer(3);
    ring.y = f.integer(4);
    ring.galanorOwned = f.integer(5);
}

} // namespace

int readGalanorFile(GameModel& game, std::string_view fileName, int skipCreation) {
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
