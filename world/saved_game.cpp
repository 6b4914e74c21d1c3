#include "world/saved_game.h"

#include "media/file_set.h"
#include "media/text.h"
#include "world/game_info.h"
#include "world/game_model.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/record_text.h"
#include "world/record_writer.h"
#include "world/scenario_facts.h"
#include "world/transitions.h"
#include "world/visibility.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Names the slot's bookkeeping files (its manifest and temporaries).
constexpr std::string_view slotName = "savedGame";

constexpr std::size_t tileCount = std::size_t{hexgrid::columns} * hexgrid::rows;

media::FileSet slot(GameModel& game) {
    return media::FileSet(game.files, std::string(slotName));
}

template <typename Record, typename Format>
std::vector<std::string> recordLines(const std::vector<Record>& records, Format format) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const Record& record : records)
        lines.push_back(format(record));
    return lines;
}

// Calls `visit` with every main-map tile in the saved order: rows first.
template <typename Tiles, typename Visit> void forEachSavedTile(Tiles& tiles, Visit visit) {
    for (int row = 0; row < hexgrid::rows; ++row) {
        for (int column = 0; column < hexgrid::columns; ++column)
            visit(tiles(column, row));
    }
}

std::vector<std::string> mapInfoLines(const GameState& game) {
    std::vector<std::string> lines;
    lines.reserve(tileCount);
    forEachSavedTile(game.mapTiles,
                     [&](const TMap& tile) { lines.push_back(media::intToText(tile.visited)); });
    return lines;
}

// ---- Reading the slot ----

// A saved file's lines, or what kept them from being read.
struct SavedLines {
    LoadResult problem = LoadResult::Loaded;
    std::vector<std::string> lines;
};

SavedLines missing() {
    return {LoadResult::Missing, {}};
}
SavedLines damaged() {
    return {LoadResult::Damaged, {}};
}

// The lines of `name` when it holds exactly `expected` of them as a save
// writes them: each ended by a line feed (the carriage return before it is
// dropped), no other carriage return and no NUL byte anywhere. A file cut
// short mid-line has no final line end and is refused.
SavedLines readSavedLines(const media::FileSystem& files, std::string_view name,
                          std::size_t expected) {
    if (files.type(name) != media::FileType::File) return missing();
    const std::optional<std::vector<std::uint8_t>> bytes = files.readAll(name);
    if (!bytes) return damaged();
    const std::string text(bytes->begin(), bytes->end());
    if (text.empty() || text.back() != '\n' || text.find('\0') != std::string::npos) {
        return damaged();
    }
    SavedLines saved;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        if (saved.lines.size() == expected) return damaged();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The writer keeps carriage returns out of every field.
        if (line.find('\r') != std::string::npos) return damaged();
        saved.lines.push_back(std::move(line));
        start = end + 1;
    }
    if (saved.lines.size() != expected) return damaged();
    return saved;
}

// An integer as the writer puts it: an optional minus sign and decimal
// digits, within the bound every record keeps its numbers in.
bool isSavedInteger(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    const std::size_t mostDigits = media::intToText(RecordFields::limit).size();
    if (digits.empty() || digits.size() > mostDigits) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const int value = media::textToInt(text);
    return value >= -RecordFields::limit && value <= RecordFields::limit;
}

// Whether `line` has exactly the first `fieldCount` fields of `table`, each
// integer field a saved integer.
template <typename Record, std::size_t N>
bool fitsLayout(const std::string& line, const std::array<RecordField<Record>, N>& table,
                std::size_t fieldCount = N) {
    const std::vector<std::string> fields = media::splitFields(line);
    if (fields.size() != fieldCount) return false;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        if (!table[i].text && !isSavedInteger(fields[i])) return false;
    }
    return true;
}

// Reads `name` as one line per record of `table`.
template <typename Record, std::size_t N>
SavedLines readSavedRecords(const media::FileSystem& files, std::string_view name,
                            std::size_t records, const std::array<RecordField<Record>, N>& table,
                            std::size_t fieldCount = N) {
    SavedLines saved = readSavedLines(files, name, records);
    if (saved.problem != LoadResult::Loaded) return saved;
    for (const std::string& line : saved.lines) {
        if (!fitsLayout(line, table, fieldCount)) return damaged();
    }
    return saved;
}

// A tile's explored flag is 0 or 1.
SavedLines readSavedMapInfo(const media::FileSystem& files) {
    SavedLines saved = readSavedLines(files, savedMapInfoFile, tileCount);
    if (saved.problem != LoadResult::Loaded) return saved;
    for (const std::string& line : saved.lines) {
        if (line != "0" && line != "1") return damaged();
    }
    return saved;
}

// Tops a piece list up to its class's count, as the first read of a run does,
// so that a load from the main menu finds every record.
template <typename Record>
void createRecords(GameState& game, std::vector<Record>& records, int count) {
    while (static_cast<int>(records.size()) < count)
        Record::Create(game);
}

template <typename Record, std::size_t N>
void applyRecords(std::vector<Record>& records, const std::array<RecordField<Record>, N>& table,
                  const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < records.size(); ++i)
        readRecord(records[i], table, RecordFields(lines[i]), IntegerRange::WithinLimit);
}

// The ShadowRizu leader values are restored as saved: the fresh draw that a
// scenario's start makes would hand the player a different enemy on every
// load.
void restoreLeaderValues(std::vector<TShadowRizu>& units, const std::vector<std::string>& lines) {
    constexpr int leadership = layout::fieldNumber(layout::shadowRizu, "leadership");
    constexpr int sorcery = layout::fieldNumber(layout::shadowRizu, "sorcery");
    for (std::size_t i = 0; i < units.size(); ++i) {
        const RecordFields fields(lines[i]);
        units[i].leadership = fields.integer(leadership);
        units[i].sorcery = fields.integer(sorcery);
    }
}

// The game-info line without the display settings: a load keeps the display
// the game is running on, which the screen's layout and the open window
// depend on.
void applySavedGameInfo(TGameSetup& setup, const std::string& line) {
    const TGameSetup running = setup;
    applyGameInfoLine(setup, line, 1);
    setup.fullScreen = running.fullScreen;
    setup.xRes = running.xRes;
    setup.yRes = running.yRes;
    setup.oldTileSet = running.oldTileSet;
}

// The map letters of the saved scenario, read again. Tiles keep their places
// and exploration: the campaign flag, which would lay out a new map, is
// off while they are read.
void rereadMaps(GameModel& game, const ScenarioFiles& files) {
    const int campaignMode = game.gameSetup.campaignMode;
    game.gameSetup.campaignMode = 0;
    loadMapFiles(game, files.terrain, files.region);
    clearTransitions(game);
    buildTransitions(game, files.terrain);
    game.gameSetup.campaignMode = campaignMode;
}

void applyMapInfo(GameState& game, const std::vector<std::string>& lines) {
    std::size_t next = 0;
    forEachSavedTile(game.mapTiles,
                     [&](TMap& tile) { tile.visited = media::textToInt(lines[next++]); });
}

bool isFile(const media::FileSystem& files, std::string_view name) {
    return files.type(name) == media::FileType::File;
}

} // namespace

bool saveGame(GameModel& game) {
    std::vector<media::FileSet::File> files = {
        {std::string(savedGameInfoFile), {formatSavedGameInfo(game.gameSetup)}},
        {std::string(savedGalanorFile), recordLines(game.galanors, formatGalanorRecord)},
        {std::string(savedShadowRizuFile), recordLines(game.shadowRizus, formatShadowRizuRecord)},
        {std::string(savedFortressFile), recordLines(game.fortresses, formatFortressRecord)},
        {std::string(savedRuneRingFile), recordLines(game.runeRings, formatRuneRingRecord)},
    };
    std::vector<std::string> removals;
    if (game.gameSetup.level > 1) {
        files.push_back({std::string(savedMapInfoFile), mapInfoLines(game)});
    } else {
        removals.emplace_back(savedMapInfoFile);
    }
    return slot(game).write(files, removals);
}

LoadResult loadSavedGame(GameModel& game) {
    if (!slot(game).recover()) return LoadResult::Damaged;

    // Everything is built in a scratch copy and checked before the running
    // game changes.
    GameModel scratch(game.random, game.files);
    scratch.state() = game.state();
    createRecords(scratch, scratch.galanors, galanorRecords);
    createRecords(scratch, scratch.shadowRizus, shadowRizuRecords);
    createRecords(scratch, scratch.fortresses, fortressRecords);
    createRecords(scratch, scratch.runeRings, runeRingRecords);

    const media::FileSystem& files = game.files;
    const SavedLines gameInfo =
        readSavedRecords(files, savedGameInfoFile, 1, layout::gameInfo,
                         static_cast<std::size_t>(layout::gameInfoFieldsWithoutScores));
    const SavedLines galanors =
        readSavedRecords(files, savedGalanorFile, scratch.galanors.size(), layout::galanor);
    const SavedLines shadowRizus = readSavedRecords(files, savedShadowRizuFile,
                                                    scratch.shadowRizus.size(), layout::shadowRizu);
    const SavedLines fortresses =
        readSavedRecords(files, savedFortressFile, scratch.fortresses.size(), layout::fortress);
    const SavedLines runeRings =
        readSavedRecords(files, savedRuneRingFile, scratch.runeRings.size(), layout::runeRing);
    for (const SavedLines* saved : {&gameInfo, &galanors, &shadowRizus, &fortresses, &runeRings}) {
        if (saved->problem == LoadResult::Missing) return LoadResult::Missing;
    }
    for (const SavedLines* saved : {&gameInfo, &galanors, &shadowRizus, &fortresses, &runeRings}) {
        if (saved->problem != LoadResult::Loaded) return saved->problem;
    }

    applySavedGameInfo(scratch.gameSetup, gameInfo.lines.front());
    const bool explorationSaved = scratch.gameSetup.level > 1;
    std::optional<SavedLines> mapInfo;
    if (explorationSaved && isFile(files, savedMapInfoFile)) {
        mapInfo = readSavedMapInfo(files);
        if (mapInfo->problem != LoadResult::Loaded) return mapInfo->problem;
    }
    const ScenarioFiles& maps = scenarioFacts(scratch.gameSetup.scenario).files;
    if (!isFile(files, maps.terrain) || !isFile(files, maps.region)) return LoadResult::Missing;

    applyRecords(scratch.galanors, layout::galanor, galanors.lines);
    applyRecords(scratch.shadowRizus, layout::shadowRizu, shadowRizus.lines);
    restoreLeaderValues(scratch.shadowRizus, shadowRizus.lines);
    applyRecords(scratch.fortresses, layout::fortress, fortresses.lines);
    applyRecords(scratch.runeRings, layout::runeRing, runeRings.lines);
    rereadMaps(scratch, maps);
    // Without a map-info file every tile keeps what it had explored.
    if (mapInfo) applyMapInfo(scratch, mapInfo->lines);
    // The Beginner level shows the whole map, whatever was explored before.
    if (scratch.gameSetup.level == 1) revealAllForBeginner(scratch);
    refreshVisibility(scratch);

    game.state() = std::move(scratch.state());
    return LoadResult::Loaded;
}
