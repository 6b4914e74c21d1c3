// Feeds arbitrary bytes to the four piece readers, checks that the pieces read
// write back and read back the same, then runs every lookup and drawing
// function on them and carries the army into the second scenario: positions
// off the map, huge numbers and binary names included.
#include "fuzz_world.h"
#include "rules/piece_lookups.h"
#include "ui/piece_drawing.h"
#include "world/piece_readers.h"
#include "world/record_writer.h"
#include "world/scenario_loader.h"
#include "world/terrain_description.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

void visitPieces(Game& game) {
    // The rules run as the computer's fast-forwarded turn runs them: nothing
    // shown, nothing waited for.
    QuietPresentation quiet;
    for (std::size_t i = 0; i < game.galanors.size(); ++i) {
        const TGalanor unit = game.galanors[i];
        galanorsAt(game, unit.x, unit.y, 1);
        findGalanor(game, unit.x, unit.y, unit.z, unit.active, unit.visible);
        mobiliseAt(game, quiet, unit.x, unit.y);
        describeTerrain(game, quiet, unit.x, unit.y, 1, 0);
        describeTerrain(game, quiet, unit.previousX, unit.previousY, 0, 1);
        terrainDescription(game, unit.x, unit.y);
    }
    for (const TShadowRizu& unit : game.shadowRizus) {
        shadowLordsAt(game, unit.x, unit.y, 0);
        findShadowRizu(game, unit.x, unit.y);
        findFortress(game, unit.objective1X, unit.objective1Y, 1);
        findRuneRing(game, unit.objective2X, unit.objective2Y, 0);
        describeTerrain(game, quiet, unit.objective3X, unit.objective3Y, 1, 0);
    }
    for (const TFortress& fortress : game.fortresses) {
        terrainDescription(game, fortress.x, fortress.y);
    }
    drawAllFortresses(game, 0, 70);
    drawAllRuneRings(game, 0, 70);
    drawAllGalanors(game, 0, 70);
    drawAllShadowLords(game, 0, 70);
}

template <typename Record, typename Format>
std::vector<std::string> formatted(const std::vector<Record>& records, Format format) {
    std::vector<std::string> lines;
    for (const Record& record : records)
        lines.push_back(format(record));
    return lines;
}

// What was read is written as a saved game would be, read back and must come
// out the same, the ShadowRizu leader values (drawn on every read) aside.
void checkRoundTrip(Game& game) {
    const auto galanors = formatted(game.galanors, formatGalanorRecord);
    const auto shadowRizus = formatted(game.shadowRizus, formatShadowRizuRecord);
    const auto fortresses = formatted(game.fortresses, formatFortressRecord);
    const auto runeRings = formatted(game.runeRings, formatRuneRingRecord);
    std::vector<std::pair<int, int>> leaders;
    for (const TShadowRizu& unit : game.shadowRizus)
        leaders.emplace_back(unit.leadership, unit.sorcery);

    if (!writeGalanorFile(game, "galanors.sav") || !writeShadowRizuFile(game, "shadowLords.sav") ||
        !writeFortressFile(game, "Fortress.sav") || !writeRuneRingFile(game, "runeRing.sav")) {
        std::abort();
    }
    readGalanorFile(game, "galanors.sav", 1);
    readShadowRizuFile(game, "shadowLords.sav", 1);
    readFortressFile(game, "Fortress.sav", 1);
    readRuneRingFile(game, "runeRing.sav", 1);
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        game.shadowRizus[i].leadership = leaders[i].first;
        game.shadowRizus[i].sorcery = leaders[i].second;
    }
    if (formatted(game.galanors, formatGalanorRecord) != galanors ||
        formatted(game.shadowRizus, formatShadowRizuRecord) != shadowRizus ||
        formatted(game.fortresses, formatFortressRecord) != fortresses ||
        formatted(game.runeRings, formatRuneRingRecord) != runeRings) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzWorld world("fuzz-piece-reader");
    Game& game = world.game();
    if (size == 0) return 0;

    game.gameSetup.oldTileSet = data[0] & 1;
    game.gameSetup.level = 1 + ((data[0] >> 1) & 3);
    for (const char* name : {"galanor.unit", "TWarden.unit", "fortress.unit", "runeRing.unit",
                             "terrain2.map", "region2.map"}) {
        world.write(name, data + 1, size - 1);
    }
    readGalanorFile(game, "galanor.unit", 0);
    readShadowRizuFile(game, "TWarden.unit", 0);
    readFortressFile(game, "fortress.unit", 0);
    readRuneRingFile(game, "runeRing.unit", 0);
    checkRoundTrip(game);
    visitPieces(game);

    game.gameSetup.currentTurn = (data[0] >> 3) & 1 ? 1 : 12;
    loadSecondScenario(game, "Not Required", "TWarden.unit", "fortress.unit", "runeRing.unit",
                       "terrain2.map", "region2.map");
    visitPieces(game);
    return 0;
}
