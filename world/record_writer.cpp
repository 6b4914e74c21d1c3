#include "world/record_writer.h"

#include "app/game.h"
#include "world/record_text.h"

#include <vector>

namespace {

template <typename Record, typename Format>
bool writeRecords(Game& game, std::string_view fileName, const std::vector<Record>& records,
                  Format format) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const Record& record : records)
        lines.push_back(format(record));
    return game.media.writeFileAtomically(fileName, lines);
}

} // namespace

std::string formatGalanorRecord(const TGalanor& unit) {
    return formatRecord(unit, layout::galanor);
}

std::string formatShadowRizuRecord(const TShadowRizu& unit) {
    return formatRecord(unit, layout::shadowRizu);
}

std::string formatFortressRecord(const TFortress& fortress) {
    return formatRecord(fortress, layout::fortress);
}

std::string formatRuneRingRecord(const TRuneRing& ring) {
    return formatRecord(ring, layout::runeRing);
}

std::string formatSavedGameInfo(const TGameSetup& gameSetup) {
    return formatRecord(gameSetup, layout::gameInfo, layout::gameInfoFieldsWithoutScores);
}

bool writeGameInfoFile(Game& game, std::string_view fileName) {
    return game.media.writeFileAtomically(fileName, {formatSavedGameInfo(game.gameSetup)});
}

bool writeGalanorFile(Game& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.galanors, formatGalanorRecord);
}

bool writeShadowRizuFile(Game& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.shadowRizus, formatShadowRizuRecord);
}

bool writeFortressFile(Game& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.fortresses, formatFortressRecord);
}

bool writeRuneRingFile(Game& game, std::string_view fileName) {
    return writeRecords(game, fileName, game.runeRings, formatRuneRingRecord);
}
