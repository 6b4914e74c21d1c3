/*
 * Turns the records of each piece class and the game-info line into comma-separated lines using
 * the same layout tables the readers walk. The public writers format every record in list order
 * and hand the whole list to the file system's atomic write. The format functions also serve
 * callers that need a single line, such as a saved game assembling its files.
 */
#include "world/record_writer.h"

#include "world/game_model.h"
#include "world/record_text.h"

#include <vector>

namespace {

template <typename Record, typename Format>
bool writeRecords(GameModel& game, std::string_view fileName, const std::vector<Record>& records,
                  Format format) {
    // All lines are built in memory before anything is written, so the file is replaced in a
    // single step.
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const Record& record : records)
        lines.push_back(format(record));
    return game.files.writeAtomically(fileName, lines);
}

} // namespace

std::string formatGalanorRecord(const TGalanor& unit) {
    return formatRecord(unit, layout::galanor);
}

std::string formatShadowRizuRecord(const TShadowRizu& unit) {
    // formatRecord ignores FieldUse, so the WrittenOnly leadership and sorcery fields are written
    // from memory like any other field.
    return formatRecord(unit, layout::shadowRizu);
}

std::string formatFortressRecord(const TFortress& fortress) {
    return formatRecord(fortress, layout::fortress);
}

std::string formatRuneRingRecord(const TRuneRing& ring) {
    return formatRecord(ring, layout::runeRing);
}

std::string formatSavedGameInfo(const TGameSetup& gameSetup) {
    // The cut is the place of "scenario" in the game-info table, 28 of its 30 fields, so both
    // scenario scores are left off.
    return formatRecord(gameSetup, layout::gameInfo, layout::gameInfoFieldsWithoutScores);
}

bool writeGameInfoFile(GameModel& game, std::string_view fileName) {
    // The game-info file is a single line.
    return game.files.writeAtomically(fileName, {formatSavedGameInfo(game.gameSetup)});
}

bool writeGalanorFile(GameModel& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.galanors, formatGalanorRecord);
}

bool writeShadowRizuFile(GameModel& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.shadowRizus, formatShadowRizuRecord);
}

bool writeFortressFile(GameModel& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.fortresses, formatFortressRecord);
}

bool writeRuneRingFile(GameModel& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.runeRings, formatRuneRingRecord);
}
