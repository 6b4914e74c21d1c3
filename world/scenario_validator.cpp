/*
 * Checks a scenario's data files before the game reads them and returns every problem found, each
 * tied to a file, a 1-based line and a 1-based field (0 for the whole file or line). ScenarioCheck
 * reads the settings line, the terrain and region maps and the four piece files into Records,
 * Units and Places, reporting faults in form as it goes. It then checks the scenario as a whole
 * against the map and the fixed facts of scenario_facts.h. Later checks use what earlier reads
 * stored, so the reading order in run matters. Problems are sorted by file, line and field, and
 * only those not marked as warnings count as errors.
 */
#include "world/scenario_validator.h"

#include "media/file_system.h"
#include "media/text.h"
#include "world/hex_geometry.h"
#include "world/map_tile.h"
#include "world/piece_readers.h"
#include "world/record_fields.h"
#include "world/record_layouts.h"
#include "world/scenario_facts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

namespace {

// The file names of one scenario, copied from its ScenarioFacts, with a reference to those facts
// for the fixed places and the climate letters the terrain check needs.
struct CheckedScenario {
    const ScenarioFacts& facts;
    std::string terrain, region, galanor, shadowRizu, fortress, runeRing;
    // Every letter of the land's climate, each of which the map should show.
    std::string_view climate;
};

// Any scenario number other than secondScenario gets the first scenario's files and climate.
CheckedScenario scenarioOf(int scenario) {
    const bool second = scenario == secondScenario;
    const ScenarioFacts& facts = second ? secondScenarioFacts : firstScenarioFacts;
    const ScenarioFiles& f = facts.files;
    return {facts,
            std::string(f.terrain),
            std::string(f.region),
            std::string(f.galanor),
            std::string(f.shadowRizu),
            std::string(f.fortress),
            std::string(f.runeRing),
            second ? "sowiktghmfcrb" : "moswghdfcrb"};
}

// Writes a pixel position as the messages show it: {168, 0} becomes "(168, 0)".
std::string placeText(TPoint place) {
    return "(" + std::to_string(place.x) + ", " + std::to_string(place.y) + ")";
}

// Collects problems in the order they are found; run sorts them afterwards. A warning reports a
// flaw the game survives, an error one that breaks it.
class Report {
  public:
    void error(std::string_view file, int line, int field, std::string message) {
        add(file, line, field, std::move(message), false);
    }
    void warn(std::string_view file, int line, int field, std::string message) {
        add(file, line, field, std::move(message), true);
    }
    // Public so that run can move the whole list out at the end.
    std::vector<ScenarioProblem> problems;

  private:
    void add(std::string_view file, int line, int field, std::string message, bool warning) {
        problems.push_back({std::string(file), line, field, std::move(message), warning});
    }
};

// ---- Files and lines ----

struct TextFile {
    // The name as given, used as the file part of every problem about it.
    std::string name;
    // True once the file opened, even if it holds no lines; readMap uses it to skip the transition
    // check for a missing terrain file.
    bool found = false;
    std::vector<std::string> lines; // the lines the game reads, at most `expected`
};

// Reads the first `expected` lines of `name` as the game does. A missing file,
// missing lines and non-empty lines past the last one read are reported.
TextFile readTextFile(media::FileSystem& files, std::string_view name, int expected,
                      Report& report) {
    // A missing file returns with no lines, so every later check on it finds nothing to look at
    // and adds no further noise.
    TextFile file{std::string(name), false, {}};
    std::unique_ptr<media::Stream> stream = files.open(name, true, false);
    if (!stream) {
        report.error(name, 0, 0, "file is missing");
        return file;
    }
    file.found = true;
    int lineNumber = 0;
    // Lines past `expected` are read only to see whether any holds text; empty ones, such as a
    // final blank line, pass unreported.
    while (!stream->eof()) {
        std::string line = stream->readLine();
        ++lineNumber;
        if (lineNumber <= expected) {
            file.lines.push_back(std::move(line));
        } else if (!line.empty()) {
            report.error(name, lineNumber, 0,
                         "only the first " + std::to_string(expected) +
                             " lines are read; this line is ignored");
            // One ignored line is enough to point at the fault; the rest of the file is not read.
            break;
        }
    }
    // A short file is reported once here; readRecords and the map checks then see fewer lines and
    // report nothing for the absent ones.
    if (static_cast<int>(file.lines.size()) < expected) {
        report.error(name, 0, 0,
                     "has " + std::to_string(file.lines.size()) + " lines; " +
                         std::to_string(expected) + " are needed");
    }
    return file;
}

// ---- Records ----

struct Record {
    int line = 0; // 1-based
    std::vector<std::string> text;
    std::vector<int> number;
    // The three vectors are indexed by 1-based field number, slot 0 unused. A field that is
    // missing or unreadable keeps number 0 and clean false, so checks that need a real value test
    // cleanAt first.
    std::vector<bool> clean; // the field holds a plain whole number in range

    // Gives 0 for a field that did not parse; the caller must consult cleanAt when that matters.
    int operator[](int field) const { return number[static_cast<std::size_t>(field)]; }
    bool cleanAt(int field) const { return clean[static_cast<std::size_t>(field)]; }
    const std::string& textAt(int field) const { return text[static_cast<std::size_t>(field)]; }
};

// A plain decimal whole number within the range the readers keep. The game
// reads "12a", " 7", "$1F" or "" without complaint, which is why they must be
// caught here.
std::optional<int> cleanInteger(std::string_view text) {
    // Accepts an optional leading minus and then only digits: "12a", " 7" and "" all fail here,
    // "-" too because nothing follows the sign.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    // Nine digits at most keeps any accepted text below one billion, inside int, before textToInt
    // converts it.
    if (i == text.size() || text.size() - i > 9) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    }
    const int value = media::textToInt(text);
    // The readers keep values up to RecordFields::limit in size; "-12" passes when 12 is within
    // it.
    if (std::abs(value) > RecordFields::limit) return std::nullopt;
    return value;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Checks one field by the kind its layout gives it and stores its value in the record. Text fields
// pass as they are, Name fields need some text, and every other kind must be a plain whole number,
// with a range that depends on the kind.
void checkField(Report& report, std::string_view file, Record& record, int field, FieldKind kind) {
    const std::string& text = record.textAt(field);
    const auto at = static_cast<std::size_t>(field);
    if (kind == FieldKind::Text) return;
    if (kind == FieldKind::Name) {
        if (text.empty()) report.error(file, record.line, field, "is empty; a name is needed");
        return;
    }
    const std::optional<int> value = cleanInteger(text);
    if (!value) {
        report.error(file, record.line, field,
                     text.empty() ? "is empty; a whole number is needed"
                                  : inQuotes(text) + " is not a plain whole number");
        return;
    }
    // Stored before the range test, so a value such as a Rating of 12 is reported yet still counts
    // as clean; later checks see 12 rather than 0.
    record.number[at] = *value;
    record.clean[at] = true;
    const auto outside = [&](std::string_view range) {
        report.error(file, record.line, field,
                     std::to_string(*value) + " is not " + std::string(range));
    };
    // Kinds not listed, such as a plain position, have no range beyond the limit cleanInteger
    // applies.
    switch (kind) {
    case FieldKind::Count:
        if (*value < 0) outside("0 or more");
        break;
    case FieldKind::Rating:
        if (*value < 0 || *value > 9) outside("between 0 and 9");
        break;
    case FieldKind::Cost:
        if (*value < 1) outside("1 or more");
        break;
    case FieldKind::Flag:
        if (*value != 0 && *value != 1) outside("0 or 1");
        break;
    default:
        break;
    }
}

// Splits each line into fields and checks their count and kinds.
template <typename Table>
std::vector<Record> readRecords(Report& report, const TextFile& file, const Table& table) {
    // The layout table's length is the number of fields the game reads from each line.
    constexpr std::size_t N = std::tuple_size_v<Table>;
    constexpr int fieldCount = static_cast<int>(N);
    std::vector<Record> records;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        std::vector<std::string> fields = media::splitFields(file.lines[i]);
        Record record;
        // Records are numbered by line, so the Nth line of a piece file is the Nth record.
        record.line = static_cast<int>(i) + 1;
        const int given = static_cast<int>(fields.size());
        // A short line is reported once; its present fields are still checked below. For a
        // five-field layout, "a,b" gives this error and then checks fields 1 and 2 only.
        if (given < fieldCount) {
            report.error(file.name, record.line, 0,
                         "has " + std::to_string(given) + " fields; " + std::to_string(fieldCount) +
                             " are needed");
        } else {
            // A trailing "," leaves an empty field the game ignores; text there is lost.
            for (int extra = fieldCount + 1; extra <= given; ++extra) {
                // With five fields read, "a,b,c,d,e," passes (the sixth field is empty), while
                // "a,b,c,d,e,f" is reported at field 6. Only the first extra field holding text is
                // named.
                if (!fields[static_cast<std::size_t>(extra) - 1].empty()) {
                    report.error(file.name, record.line, extra,
                                 "only " + std::to_string(fieldCount) +
                                     " fields are read; this one is ignored");
                    break;
                }
            }
        }
        // Padding to N fields lets every later lookup by field number stay in range, the padded
        // ones as empty text.
        fields.resize(N);
        // The empty first slot makes text indices match the 1-based field numbers.
        record.text.assign(1, std::string());
        record.text.insert(record.text.end(), fields.begin(), fields.end());
        record.number.assign(N + 1, 0);
        record.clean.assign(N + 1, false);
        // Fields the line lacks are not checked again, so a short line gives one problem, not one
        // per missing field.
        for (int field = 1; field <= fieldCount && field <= given; ++field) {
            checkField(report, file.name, record, field,
                       table[static_cast<std::size_t>(field) - 1].kind);
        }
        records.push_back(std::move(record));
    }
    return records;
}

using layout::fieldNumber;

// Field numbers the checks point at, looked up by name in the record layouts.
namespace galanorField {
// The field numbers are computed once from the layouts, so a field's place moving in the layout
// moves every check with it.
constexpr const auto& table = layout::galanor;
constexpr int tribe = fieldNumber(table, "tribe"), name = fieldNumber(table, "name"),
              x = fieldNumber(table, "x"), y = fieldNumber(table, "y"),
              visible = fieldNumber(table, "visible"), alive = fieldNumber(table, "alive"),
              previousX = fieldNumber(table, "previousX"), z = fieldNumber(table, "z"),
              initialX = fieldNumber(table, "initialX");
} // namespace galanorField

namespace shadowRizuField {
constexpr const auto& table = layout::shadowRizu;
constexpr int tribe = fieldNumber(table, "tribe"), name = fieldNumber(table, "name"),
              x = fieldNumber(table, "x"), y = fieldNumber(table, "y"), z = fieldNumber(table, "z"),
              objective1X = fieldNumber(table, "objective1X"),
              visible = fieldNumber(table, "visible"), alive = fieldNumber(table, "alive"),
              previousX = fieldNumber(table, "previousX"),
              initialX = fieldNumber(table, "initialX");
} // namespace shadowRizuField

namespace fortressField {
constexpr const auto& table = layout::fortress;
constexpr int tribe = fieldNumber(table, "tribe"), name = fieldNumber(table, "name"),
              warriors = fieldNumber(table, "warriors"), riders = fieldNumber(table, "riders"),
              x = fieldNumber(table, "x"), y = fieldNumber(table, "y"),
              galanorOwned = fieldNumber(table, "galanorOwned"),
              citadel = fieldNumber(table, "citadel"),
              warriorReinforcements = fieldNumber(table, "warriorReinforcements"),
              riderReinforcements = fieldNumber(table, "RiderReinforcements");
} // namespace fortressField

namespace runeRingField {
constexpr const auto& table = layout::runeRing;
constexpr int tribe = fieldNumber(table, "tribe"), name = fieldNumber(table, "name"),
              x = fieldNumber(table, "x"), y = fieldNumber(table, "y"),
              galanorOwned = fieldNumber(table, "galanorOwned");
} // namespace runeRingField

namespace settingsField {
constexpr const auto& table = layout::gameInfo;
// firstLoss and lastLoss bound a run of loss fields that checkSettingsValues walks by number,
// which relies on the four totals standing next to each other in the layout.
constexpr int displayHex = fieldNumber(table, "displayHex"), gUnits = fieldNumber(table, "gUnits"),
              slUnits = fieldNumber(table, "slUnits"), level = fieldNumber(table, "level"),
              turns = fieldNumber(table, "turns"), currentTurn = fieldNumber(table, "currentTurn"),
              currentPhase = fieldNumber(table, "currentPhase"),
              fortresses = fieldNumber(table, "fortresses"),
              citadels = fieldNumber(table, "citadels"),
              fortressesG = fieldNumber(table, "fortressesG"),
              fortressesSL = fieldNumber(table, "fortressesSL"),
              runeRings = fieldNumber(table, "runeRings"),
              runeRingsG = fieldNumber(table, "runeRingsG"),
              runeRingsSL = fieldNumber(table, "runeRingsSL"),
              gUnitsLeft = fieldNumber(table, "gUnitsLeft"),
              slUnitsLeft = fieldNumber(table, "slUnitsLeft"),
              firstLoss = fieldNumber(table, "totalGWarriorLosses"),
              lastLoss = fieldNumber(table, "totalSLRiderLosses"),
              xRes = fieldNumber(table, "xRes"), yRes = fieldNumber(table, "yRes"),
              enemyName = fieldNumber(table, "enemyName"), ourName = fieldNumber(table, "ourName"),
              campaignMode = fieldNumber(table, "campaignMode"),
              scenario = fieldNumber(table, "scenario"),
              scenario1Score = fieldNumber(table, "scenario1Score"),
              scenario2Score = fieldNumber(table, "scenario2Score");
} // namespace settingsField

// ---- The map ----

struct MapFiles {
    // Kept as read, without padding; letter gives '\0' for any place a row does not cover.
    std::vector<std::string> terrain; // 29 rows, each possibly short
    std::vector<std::string> region;

    char terrainAt(int column, int row) const { return letter(terrain, column, row); }
    char terrainAt(TPoint hex) const { return terrainAt(hex.x, hex.y); }

  private:
    // Column and row are map coordinates, not pixels. Off the map, past the last row read or past
    // the end of a short row the result is '\0', which every check treats as no terrain.
    static char letter(const std::vector<std::string>& rows, int column, int row) {
        if (!hexgrid::onMap(column, row) || static_cast<std::size_t>(row) >= rows.size()) {
            return '\0';
        }
        const std::string& line = rows[static_cast<std::size_t>(row)];
        const auto at = static_cast<std::size_t>(column);
        return at < line.size() ? line[at] : '\0';
    }
};

// "?" names a letter that findTerrain does not know.
std::string terrainName(char letter) {
    const TerrainKind* kind = findTerrain(std::string_view(&letter, 1));
    return kind ? kind->name : "?";
}

// Serves both map files: `terrain` chooses which letter set, terrain or region, the letters must
// belong to.
void checkMapLines(Report& report, const TextFile& file, bool terrain) {
    for (std::size_t row = 0; row < file.lines.size(); ++row) {
        const std::string& line = file.lines[row];
        const int lineNumber = static_cast<int>(row) + 1;
        // A short row is reported once and its present letters are still checked.
        if (static_cast<int>(line.size()) < hexgrid::columns) {
            report.error(file.name, lineNumber, 0,
                         "has " + std::to_string(line.size()) + " letters; " +
                             std::to_string(hexgrid::columns) + " are needed");
        }
        // Letters past the last column are not read by the game and are not checked here.
        const std::size_t letters = std::min<std::size_t>(line.size(), hexgrid::columns);
        for (std::size_t column = 0; column < letters; ++column) {
            const std::string_view letter(&line[column], 1);
            const bool known =
                terrain ? findTerrain(letter) != nullptr : findRegion(letter) != nullptr;
            if (!known) {
                report.error(file.name, lineNumber, static_cast<int>(column) + 1,
                             inQuotes(letter) + " is not a " + (terrain ? "terrain" : "region") +
                                 " letter");
            }
        }
    }
}

// Each letter of the land's climate shows somewhere, and no letter from
// another climate does (snow in the green south, desert in the north).
void checkClimate(Report& report, const TextFile& file, std::string_view climate) {
    // Gathers each known terrain letter seen, so the climate letters that never appear can be
    // named afterwards.
    std::set<char> used;
    for (std::size_t row = 0; row < file.lines.size(); ++row) {
        const std::string& line = file.lines[row];
        for (std::size_t column = 0; column < line.size() && column < hexgrid::columns; ++column) {
            const char letter = line[column];
            // Unknown letters are left to checkMapLines, which has already reported them.
            if (!findTerrain(std::string_view(&letter, 1))) continue;
            if (climate.find(letter) == std::string_view::npos) {
                report.error(file.name, static_cast<int>(row) + 1, static_cast<int>(column) + 1,
                             inQuotes(std::string(1, letter)) + " (" + terrainName(letter) +
                                 ") does not belong to this scenario's land");
            }
            // Letters from another climate are recorded too; only the climate's own letters are
            // looked up at the end.
            used.insert(letter);
        }
    }
    for (const char letter : climate) {
        if (!used.contains(letter)) {
            report.error(file.name, 0, 0,
                         inQuotes(std::string(1, letter)) + " (" + terrainName(letter) +
                             ") is never used; the land should show every terrain of its climate");
        }
    }
}

// The blending pictures cover some pairs of terrain only; an edge between two
// others shows a hard seam.
char foldForTransition(char letter) {
    // Letters that share a blending picture with another are checked as that one: 'm' and 'h' as
    // 'g', 'o' as 'w', 'k' and 't' as 'i'.
    switch (letter) {
    case 'm':
    case 'h':
        return 'g';
    case 'o':
        return 'w';
    case 'k':
    case 't':
        return 'i';
    default:
        return letter;
    }
}

// Warns for every edge between two blending letters that differ and have no picture for their
// pair. Both sides are folded first, so a tile 'm' beside 'o' is checked as "gw", which is in
// `blended`, and passes.
void checkTransitions(Report& report, const std::string& fileName, const MapFiles& map) {
    static const std::set<std::string> blended = {"dg", "gd", "gi", "gs", "gw", "ig",
                                                  "is", "sg", "si", "sw", "wg", "ws"};
    static const std::string_view blending = "gdswi";
    for (int row = 0; row < hexgrid::rows; ++row) {
        // Each tile looks at the neighbour in the next column of its own row and at one neighbour
        // in the row above and one below; their column depends on the row's parity. Row 2 column 4
        // looks at (5, 1), (5, 2) and (5, 3); row 3 column 4 at (4, 2), (5, 3) and (4, 4).
        const int shift = row % 2 == 0 ? 1 : 0;
        for (int column = 0; column < hexgrid::columns; ++column) {
            const char own = foldForTransition(map.terrainAt(column, row));
            // A tile whose folded letter is outside "gdswi" has no blending pictures, so none of
            // its edges is checked.
            if (own == '\0' || blending.find(own) == std::string_view::npos) continue;
            const std::array<char, 3> neighbours = {map.terrainAt(column + shift, row - 1),
                                                    map.terrainAt(column + 1, row),
                                                    map.terrainAt(column + shift, row + 1)};
            for (const char raw : neighbours) {
                const char other = foldForTransition(raw);
                // Equal folded letters need no picture; a neighbour off the map or outside "gdswi"
                // is skipped as well.
                if (other == '\0' || other == own ||
                    blending.find(other) == std::string_view::npos) {
                    continue;
                }
                // The pair is ordered own-then-other; "dg" and "gd" both appear in the set, so the
                // order does not matter for listed pairs. "ds" is not listed and gives a warning.
                if (!blended.contains(std::string{own, other})) {
                    report.warn(fileName, row + 1, column + 1,
                                terrainName(map.terrainAt(column, row)) + " next to " +
                                    terrainName(raw) +
                                    " has no blending picture; the edge shows a hard seam");
                }
            }
        }
    }
}

// ---- Positions ----

bool isTilePosition(int x, int y) {
    // A pixel position counts only if it converts to an on-map hex and that hex converts back to
    // exactly the same pixels, so positions between tiles fail.
    const TPoint hex = hexAt(x, y);
    return hexgrid::onMap(hex.x, hex.y) && hexgrid::tileX(hex.x, hex.y) == x &&
           hexgrid::tileY(hex.y) == y;
}

// A record held out of play: its tile lookup stays inside the map, but its
// picture lies wholly left of the map at every scroll (the view offset is
// never positive) and no piece or cursor can ever stand on it.
bool isParked(int x, int y) {
    // Only the hex lookup must fall on the map; the x value must be at least one tile width left
    // of 0.
    const TPoint hex = hexAt(x, y);
    return hexgrid::onMap(hex.x, hex.y) && x <= -hexgrid::tileWidth;
}

// Why (x, y) is no place for a piece in play, or "" when it is fine.
std::string positionFault(int x, int y) {
    // A position is checked as a tile position first, so the negative-x message applies only to
    // exact tile positions.
    if (!isTilePosition(x, y)) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) +
               ") is not a tile position on the map";
    }
    // An exact tile position with negative x is still refused for a piece in play.
    if (x < 0) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) +
               ") is the left-most tile of an odd row, which no move or cursor reaches";
    }
    return {};
}

// Checks the position in fields (xField, xField + 1); true when it is usable.
bool checkPosition(Report& report, std::string_view file, const Record& record, int xField) {
    // Unreadable coordinates were reported when the record was read; returning false here adds
    // nothing and marks the position unusable for later checks.
    if (!record.cleanAt(xField) || !record.cleanAt(xField + 1)) return false;
    const std::string fault = positionFault(record[xField], record[xField + 1]);
    if (fault.empty()) return true;
    report.error(file, record.line, xField, fault);
    return false;
}

// A fortress, citadel or rune ring as the whole-scenario checks need it, with where its record
// came from for messages.
struct Place {
    std::string file;
    int line = 0;
    int xField = 0;
    std::string name;
    int x = 0;
    int y = 0;
    int galanorOwned = 0;
    // False for a rune ring; `citadel` is true only for a fortress whose citadel field is 1.
    bool fortress = true;
    bool citadel = false;
    // False for a place accepted as parked off the map; tally, placeAt and the ring search treat
    // such places as absent from play.
    bool inPlay = true;
    // True only when checkPosition accepted the position, so the tile checks never use a parked or
    // faulty one.
    bool positionUsable = false;
};

// A Galanor or ShadowRizu unit as the whole-scenario checks need it. Dead units are kept too, so
// that name lookups and the dead-leader checks can find them.
struct Unit {
    std::string file;
    int line = 0;
    int xField = 0;
    std::string name;
    int x = 0;
    int y = 0;
    int z = 0;
    bool galanor = true;
    // True only when the alive field read cleanly as 1; any other value counts as dead.
    bool alive = false;
    bool positionUsable = false;
};

// ---- The scenario as a whole ----

class ScenarioCheck {
  public:
    // Each check reads the folder afresh; nothing is shared between runs.
    ScenarioCheck(const std::filesystem::path& folder, int scenario)
        : files_(folder), scenario_(scenario), names_(scenarioOf(scenario)) {}

    // The settings come first because readShadowRizus compares tribes with its enemy name, and the
    // map comes before the units because the objective check reads terrain. Every whole-scenario
    // check after the reads uses units_, places_ or fortressRecords_, which the reads fill.
    std::vector<ScenarioProblem> run() {
        readSettings();
        readMap();
        readGalanors();
        readShadowRizus();
        readFortresses();
        readRuneRings();
        checkPlacesOnTheirTiles();
        checkUnitsOnLand();
        checkStacks();
        checkParkedRuneRings();
        checkFixedPlacesAndNames();
        checkCounts();
        checkReinforcements();
        std::stable_sort(report_.problems.begin(), report_.problems.end(), byFileOrder);
        return std::move(report_.problems);
    }

  private:
    // Files are ordered by their names as strings, not by the order in which they are read.
    static bool byFileOrder(const ScenarioProblem& a, const ScenarioProblem& b) {
        return std::tie(a.file, a.line, a.field) < std::tie(b.file, b.line, b.field);
    }

    // The settings file is one line; a missing or empty file leaves settings_ empty, and every
    // check that needs it then skips.
    void readSettings() {
        const TextFile file = readTextFile(files_, settingsFileName, 1, report_);
        if (file.lines.empty()) return;
        std::vector<Record> records = readRecords(report_, file, settingsField::table);
        // readRecords gives one record per line read, so with one line present there is exactly
        // one.
        settings_ = std::move(records.front());
        checkSettingsValues();
    }

    // Only fields that read cleanly are judged; an unreadable one has already been reported.
    void checkSettingsValues() {
        using namespace settingsField;
        const Record& s = *settings_;
        const int x = s[xRes], y = s[yRes];
        // Only two display modes are accepted; the pair is reported at the xRes field.
        if (s.cleanAt(xRes) && s.cleanAt(yRes) && !(x == 800 && y == 600) &&
            !(x == 1024 && y == 768)) {
            report_.error(settingsFileName, 1, xRes,
                          std::to_string(x) + " x " + std::to_string(y) +
                              " is not a display mode; use 800 x 600 or 1024 x 768");
        }
        // A new game starts from these; the game itself always writes them so.
        const std::array<std::pair<int, int>, 5> starts = {
            {{currentTurn, 1}, {currentPhase, 1}, {campaignMode, 1}, {scenario, 0}, {turns, 50}}};
        for (const auto& [field, value] : starts) {
            if (s.cleanAt(field) && s[field] != value) {
                report_.error(settingsFileName, 1, field,
                              "a new game starts from " + std::to_string(value) + ", not " +
                                  std::to_string(s[field]));
            }
        }
        if (s.cleanAt(level) && (s[level] < 1 || s[level] > 3)) {
            report_.error(settingsFileName, 1, level, "the difficulty is 1, 2 or 3");
        }
        // Walks every field from the first loss total to the last by number.
        for (int loss = firstLoss; loss <= lastLoss; ++loss) {
            if (s.cleanAt(loss) && s[loss] != 0) {
                report_.error(settingsFileName, 1, loss, "a new game starts with no losses");
            }
        }
        for (const int score : {scenario1Score, scenario2Score}) {
            if (s.cleanAt(score) && s[score] > 100) {
                report_.error(settingsFileName, 1, score, "a best score is at most 100");
            }
        }
    }

    // Both map files are read and checked even when one is missing; a missing one simply gives no
    // lines.
    void readMap() {
        const TextFile terrain = readTextFile(files_, names_.terrain, hexgrid::rows, report_);
        const TextFile region = readTextFile(files_, names_.region, hexgrid::rows, report_);
        checkMapLines(report_, terrain, true);
        checkMapLines(report_, region, false);
        checkClimate(report_, terrain, names_.climate);
        map_.terrain = terrain.lines;
        map_.region = region.lines;
        // Without a terrain file the transition check would see only '\0' and find nothing.
        if (terrain.found) checkTransitions(report_, names_.terrain, map_);
    }

    // A dead unit must be hidden and marked off its stack; its position then
    // does not matter, since every rule and drawing skips dead units.
    void checkDeadUnit(const std::string& file, const Record& r, int visibleField, int zField) {
        // Called only when the alive field read cleanly as something other than 1.
        if (r[visibleField] != 0) {
            report_.error(file, r.line, visibleField, "a dead unit must not be visible");
        }
        if (r[zField] != 100) {
            report_.error(file, r.line, zField, "a dead unit is marked with stack place 100");
        }
    }

    // Copies what the later checks need from one piece record. positionUsable starts false; the
    // caller sets it after checkPosition.
    Unit unitOf(const std::string& file, const Record& r, int nameField, int xField, int zField,
                int aliveField, bool galanor) {
        Unit unit{file,
                  r.line,
                  xField,
                  r.textAt(nameField),
                  r[xField],
                  r[xField + 1],
                  r[zField],
                  galanor,
                  r.cleanAt(aliveField) && r[aliveField] == 1,
                  false};
        return unit;
    }

    void readGalanors() {
        using namespace galanorField;
        // galanorRecords is the number of lines the game reads from this file, so lines past it
        // are reported by readTextFile.
        const TextFile file = readTextFile(files_, names_.galanor, galanorRecords, report_);
        for (const Record& r : readRecords(report_, file, table)) {
            const std::string& tribeName = r.textAt(tribe);
            // An empty tribe is left to the field check; any other tribe must be one of the five
            // legions, all of them listed in the message.
            if (!tribeName.empty() &&
                std::find(legions.begin(), legions.end(), tribeName) == legions.end()) {
                std::string known;
                for (const std::string_view legion : legions)
                    known += (known.empty() ? "" : ", ") + std::string(legion);
                report_.error(file.name, r.line, tribe,
                              inQuotes(tribeName) + " is not a legion (" + known + ")");
            }
            // Only a living unit's positions are checked; the previous and initial positions are
            // reported if wrong but do not affect positionUsable.
            Unit unit = unitOf(file.name, r, name, x, z, alive, true);
            if (unit.alive) {
                unit.positionUsable = checkPosition(report_, file.name, r, x);
                checkPosition(report_, file.name, r, previousX);
                checkPosition(report_, file.name, r, initialX);
                if (r.cleanAt(z) && r[z] >= 100) {
                    report_.error(file.name, r.line, z, "stack place 100 marks a dead unit");
                }
            } else if (r.cleanAt(alive)) {
                checkDeadUnit(file.name, r, visible, z);
            }
            // Every record is kept, dead or alive, so unitNamed can find a leader whether or not
            // he lives.
            units_.push_back(unit);
        }
    }

    void readShadowRizus() {
        using namespace shadowRizuField;
        const TextFile file = readTextFile(files_, names_.shadowRizu, shadowRizuRecords, report_);
        // Without a settings line there is no side name to compare, and the tribe check is
        // skipped.
        const std::string enemy = settings_ ? settings_->textAt(settingsField::enemyName) : "";
        for (const Record& r : readRecords(report_, file, table)) {
            if (!enemy.empty() && r.textAt(tribe) != enemy) {
                report_.error(file.name, r.line, tribe,
                              inQuotes(r.textAt(tribe)) +
                                  " is not the ShadowLords' side name in gameInfo.unit (" +
                                  inQuotes(enemy) + "); the unit loses its home-land strength");
            }
            Unit unit = unitOf(file.name, r, name, x, z, alive, false);
            if (unit.alive) {
                unit.positionUsable = checkPosition(report_, file.name, r, x);
                checkPosition(report_, file.name, r, previousX);
                checkPosition(report_, file.name, r, initialX);
                // Three objectives, each an x and y pair following objective1X: if objective1X
                // were field 10 they would be fields 10-11, 12-13 and 14-15.
                for (int objective = 0; objective < 3; ++objective) {
                    const int field = objective1X + 2 * objective;
                    if (checkPosition(report_, file.name, r, field) &&
                        map_.terrainAt(hexAt(r[field], r[field + 1])) == 's') {
                        report_.error(file.name, r.line, field,
                                      "the objective lies on water, where no unit can go");
                    }
                }
                if (r.cleanAt(z) && r[z] >= 100) {
                    report_.error(file.name, r.line, z, "stack place 100 marks a dead unit");
                }
            } else if (r.cleanAt(alive)) {
                checkDeadUnit(file.name, r, visible, z);
            }
            units_.push_back(unit);
        }
    }

    // Off-map places are accepted only where they can never matter: held by
    // the ShadowLords (a Galanor place would be reinforced, watched from and
    // targeted) and, for fortresses, not a citadel (every citadel must fall
    // for victory).
    bool acceptParked(Place& place, const Record& r, int ownerField) {
        // A place that is not parked returns false so the caller checks its position as a place in
        // play.
        if (!isParked(place.x, place.y)) return false;
        if (place.galanorOwned != 0) {
            report_.error(place.file, r.line, ownerField,
                          "a place kept off the map must be held by the ShadowLords");
        }
        if (place.citadel) {
            report_.error(place.file, r.line, fortressField::citadel,
                          "a citadel off the map can never be taken, so the war can never be "
                          "won");
        }
        // A parked place is still kept in places_, and a wrong owner or citadel flag is reported
        // above without changing that.
        place.inPlay = false;
        return true;
    }

    // Each fortress gives a Place for the tile and count checks and keeps its raw record for
    // checkReinforcements.
    void readFortresses() {
        using namespace fortressField;
        const TextFile file = readTextFile(files_, names_.fortress, fortressRecords, report_);
        for (const Record& r : readRecords(report_, file, table)) {
            Place place{file.name, r.line,          x,    r.textAt(name),  r[x],
                        r[y],      r[galanorOwned], true, r[citadel] == 1, true,
                        false};
            // Unreadable coordinates leave the place neither parked nor usable, so it still counts
            // as in play with an unknown position.
            if (r.cleanAt(x) && r.cleanAt(y) && !acceptParked(place, r, galanorOwned)) {
                place.positionUsable = checkPosition(report_, file.name, r, x);
            }
            places_.push_back(place);
            // fortressRecords_ and the fortress entries of places_ are pushed in the same order.
            fortressRecords_.push_back(r);
        }
    }

    void readRuneRings() {
        using namespace runeRingField;
        const TextFile file = readTextFile(files_, names_.runeRing, runeRingRecords, report_);
        for (const Record& r : readRecords(report_, file, table)) {
            Place place{file.name,       r.line, x,     r.textAt(name), r[x], r[y],
                        r[galanorOwned], false,  false, true,           false};
            if (r.cleanAt(x) && r.cleanAt(y) && !acceptParked(place, r, galanorOwned)) {
                place.positionUsable = checkPosition(report_, file.name, r, x);
            }
            places_.push_back(place);
        }
    }

    // Each stronghold stands on a tile drawn with its picture, each such tile
    // has its stronghold, and no tile has two.
    void checkPlacesOnTheirTiles() {
        // Only places with usable positions are put here; a second place on a tile finds the first
        // and is reported against it.
        std::map<std::pair<int, int>, const Place*> byTile;
        bool everyPlaceKnown = true;
        for (const Place& place : places_) {
            if (!place.positionUsable) {
                // A parked place has no usable position by design and does not count against the
                // tile scan; an in-play place with a bad position does.
                everyPlaceKnown = everyPlaceKnown && !place.inPlay;
                continue;
            }
            // A rune ring wants 'r', a citadel 'c', any other fortress 'f'.
            const char wanted = !place.fortress ? 'r' : place.citadel ? 'c' : 'f';
            const char letter = map_.terrainAt(hexAt(place.x, place.y));
            if (letter != wanted) {
                report_.error(place.file, place.line, place.xField,
                              "a " + terrainName(wanted) + " must stand on a " +
                                  inQuotes(std::string(1, wanted)) + " tile, not on " +
                                  inQuotes(std::string(1, letter)) + " (" + terrainName(letter) +
                                  ")");
            }
            // emplace leaves the first place on the tile in the map, so the message names the
            // earlier record.
            const auto [it, added] = byTile.emplace(std::pair{place.x, place.y}, &place);
            if (!added) {
                report_.error(place.file, place.line, place.xField,
                              "shares its tile with " + inQuotes(it->second->name) + " (" +
                                  it->second->file + " line " + std::to_string(it->second->line) +
                                  ")");
            }
        }
        // With a place whose position is unreadable, an empty stronghold
        // tile would only echo that fault.
        if (map_.terrain.empty() || !everyPlaceKnown) return;
        // Every stronghold letter on the map needs a place at that tile's exact pixel position.
        for (int row = 0; row < hexgrid::rows; ++row) {
            for (int column = 0; column < hexgrid::columns; ++column) {
                const char letter = map_.terrainAt(column, row);
                if (letter != 'f' && letter != 'c' && letter != 'r') continue;
                if (!byTile.contains({hexgrid::tileX(column, row), hexgrid::tileY(row)})) {
                    report_.error(names_.terrain, row + 1, column + 1,
                                  "the tile shows a " + terrainName(letter) +
                                      " but none stands on it");
                }
            }
        }
    }

    // Parked places are ignored, so a unit standing where one is recorded is not compared with its
    // owner.
    const Place* placeAt(int x, int y) const {
        for (const Place& place : places_) {
            if (place.inPlay && place.x == x && place.y == y) return &place;
        }
        return nullptr;
    }

    void checkUnitsOnLand() {
        for (const Unit& unit : units_) {
            if (!unit.alive || !unit.positionUsable) continue;
            if (map_.terrainAt(hexAt(unit.x, unit.y)) == 's') {
                report_.error(unit.file, unit.line, unit.xField,
                              "a unit cannot stand on water (only on a bridge)");
            }
            const Place* place = placeAt(unit.x, unit.y);
            // A place with any owner value other than 1 counts as ShadowLords-held, so only a
            // Galanor unit on it is reported.
            if (place && (place->galanorOwned == 1) != unit.galanor) {
                report_.error(unit.file, unit.line, unit.xField,
                              "stands on " + inQuotes(place->name) +
                                  ", which the other side holds");
            }
        }
    }

    // Units sharing a tile form a stack: one on top (z 0), the others below,
    // each at its own place; and the two sides never share a tile.
    void checkStacks() {
        // Dead units and units with unusable positions take no part in stacks.
        std::map<std::pair<int, int>, std::vector<const Unit*>> byTile;
        for (const Unit& unit : units_) {
            if (unit.alive && unit.positionUsable) byTile[{unit.x, unit.y}].push_back(&unit);
        }
        for (const auto& [tile, stack] : byTile) {
            std::set<int> galanorPlaces, shadowPlaces;
            for (const Unit* unit : stack) {
                std::set<int>& places = unit->galanor ? galanorPlaces : shadowPlaces;
                // Stack places are kept per side, so a Galanor and a ShadowRizu unit at the same z
                // are reported as a mixed tile rather than a clash.
                if (!places.insert(unit->z).second) {
                    report_.error(unit->file, unit->line,
                                  unit->galanor ? galanorField::z : shadowRizuField::z,
                                  "another unit on its tile has the same stack place " +
                                      std::to_string(unit->z));
                }
            }
            // Tile-wide problems are reported against the last unit listed on the tile; Galanor
            // units are read first, so on a mixed tile that is a ShadowRizu unit.
            const Unit& last = *stack.back();
            if (!galanorPlaces.empty() && !shadowPlaces.empty()) {
                report_.error(last.file, last.line, last.xField,
                              "Galanor and ShadowRizu units share this tile");
            }
            // Each side present on the tile must have a unit at stack place 0.
            for (const std::set<int>* places : {&galanorPlaces, &shadowPlaces}) {
                if (!places->empty() && !places->contains(0)) {
                    report_.error(last.file, last.line, last.xField,
                                  "no unit is on top of this stack (stack place 0), so none "
                                  "is drawn or can be picked");
                }
            }
        }
    }

    // Battles draw sorcery from the nearest rune ring, searched in growing
    // squares in list order. An off-map ring must never be the one found.
    void checkParkedRuneRings() {
        // Parked rings stay in the list because the search below must see them as candidates; only
        // the tiles searched from exclude them.
        std::vector<const Place*> rings;
        for (const Place& place : places_) {
            if (!place.fortress) rings.push_back(&place);
        }
        for (const Place* ring : rings) {
            if (ring->inPlay) continue;
            for (int row = 0; row < hexgrid::rows; ++row) {
                for (int column = 0; column < hexgrid::columns; ++column) {
                    const int x = hexgrid::tileX(column, row), y = hexgrid::tileY(row);
                    // Tiles with negative x are skipped, as no piece can stand there.
                    if (x < 0 || nearestRing(rings, x, y) != ring) continue;
                    report_.error(ring->file, ring->line, ring->xField,
                                  "this ring off the map is the nearest to the tile at (" +
                                      std::to_string(x) + ", " + std::to_string(y) +
                                      ") and would lend its sorcery to battles there");
                    // The first tile a parked ring wins ends the whole check, so at most one such
                    // problem is reported.
                    return;
                }
            }
        }
    }

    // Grows a box around (x, y) by one tile width and one row height per step and returns the
    // first ring inside, trying rings in list order. If a ring 1 column away and one 2 columns
    // away both exist, k = 1 finds the nearer; within the same k, the earlier ring wins.
    static const Place* nearestRing(const std::vector<const Place*>& rings, int x, int y) {
        constexpr int widest = hexgrid::columns + hexgrid::rows;
        // columns + rows steps cover the whole map from any tile, so nullptr comes only when there
        // are no rings.
        for (int k = 0; k <= widest; ++k) {
            for (const Place* ring : rings) {
                if (std::abs(ring->x - x) <= k * hexgrid::tileWidth &&
                    std::abs(ring->y - y) <= k * hexgrid::rowHeight) {
                    return ring;
                }
            }
        }
        return nullptr;
    }

    // Searches every fortress, parked ones included, by exact pixel position.
    const Place* fortressAt(int x, int y) const {
        for (const Place& place : places_) {
            if (place.fortress && place.x == x && place.y == y) return &place;
        }
        return nullptr;
    }

    const Place* fortressNamed(std::string_view name) const {
        for (const Place& place : places_) {
            if (place.fortress && place.name == name) return &place;
        }
        return nullptr;
    }

    const Unit* unitNamed(std::string_view name, bool galanor) const {
        for (const Unit& unit : units_) {
            if (unit.galanor == galanor && unit.name == name) return &unit;
        }
        return nullptr;
    }

    // The places and leaders the story, the victory and defeat checks and the
    // reinforcement bonuses refer to by position or name.
    void checkFixedPlacesAndNames() {
        // Only the second scenario's number counts as second here; any other is checked as the
        // first, as scenarioOf does.
        const bool first = scenario_ == firstScenario;
        const TPoint citadelPlace = names_.facts.leaderCitadel;
        // The leader's citadel must be a citadel, at the fixed position, held by the ShadowLords
        // (owner 0).
        const Place* citadel = fortressAt(citadelPlace.x, citadelPlace.y);
        if (!citadel || !citadel->citadel || citadel->galanorOwned != 0) {
            report_.error(names_.fortress, 0, 0,
                          std::string(shadowLordsLeader) + "'s citadel must stand at " +
                              placeText(citadelPlace) +
                              ", held by the ShadowLords: the game is won by taking it");
        }
        // Any dead prince loses the game, any dead ShadowLords' leader wins the second.
        for (const Unit& unit : units_) {
            if (unit.alive) continue;
            if (unit.galanor && unit.name == galanorPrince) {
                report_.error(unit.file, unit.line, galanorField::alive,
                              "Prince " + unit.name + " dead at the start loses the game at once");
            } else if (!unit.galanor && unit.name == shadowLordsLeader) {
                report_.error(unit.file, unit.line, shadowRizuField::alive,
                              unit.name + " dead at the start wins the game at once");
            }
        }
        for (const Place& place : places_) {
            if (place.fortress && place.name == galanorPrince && place.galanorOwned != 1) {
                report_.error(place.file, place.line, fortressField::galanorOwned,
                              "the " + place.name +
                                  " citadel held by the ShadowLords loses the game at once");
            }
        }
        // The second scenario checks only that its entry hex is not water and returns; the story
        // stronghold and the named leaders are checked for the first only.
        if (!first) {
            const TPoint entryHex = hexAt(secondScenarioEntry.x, secondScenarioEntry.y);
            if (map_.terrainAt(entryHex) == 's') {
                report_.error(names_.terrain, entryHex.y + 1, entryHex.x + 1,
                              "the campaign's army enters at " + placeText(secondScenarioEntry) +
                                  "; it cannot be water");
            }
            return;
        }
        // The Galanor stronghold the first scenario's introduction glides to must be the one named
        // in storyStronghold and held by Galanor.
        const TPoint strongholdPlace = names_.facts.introduction.second;
        const Place* stronghold = fortressAt(strongholdPlace.x, strongholdPlace.y);
        if (!stronghold || stronghold->name != storyStronghold || stronghold->galanorOwned != 1) {
            report_.error(names_.fortress, 0, 0,
                          std::string(storyStronghold) +
                              "'s stronghold, where the story opens, must stand at " +
                              placeText(strongholdPlace) + ", held by Galanor");
        }
        if (!fortressNamed(galanorPrince)) {
            report_.error(names_.fortress, 0, 0,
                          "the " + std::string(galanorPrince) + " citadel is missing");
        }
        // A named leader is found alive or dead; a dead prince is reported separately above.
        for (const std::string_view leader : namedGalanorLeaders) {
            if (!unitNamed(leader, true)) {
                report_.error(names_.galanor, 0, 0, "no Galanor unit is named " + inQuotes(leader));
            }
        }
    }

    // The counts the game's counters must agree with, found from the pieces themselves.
    struct Tally {
        int galanorUnits = 0, shadowUnits = 0;
        int fortresses = 0, citadels = 0, fortressesG = 0, fortressesSL = 0;
        int runeRings = 0, runeRingsG = 0, runeRingsSL = 0;
    };

    // Only living units and places in play count; a parked place adds to no total.
    Tally tally() const {
        Tally t;
        for (const Unit& unit : units_) {
            if (unit.alive) ++(unit.galanor ? t.galanorUnits : t.shadowUnits);
        }
        for (const Place& place : places_) {
            if (!place.inPlay) continue;
            // Any owner value other than 1 counts for the ShadowLords. With places owned 1, 0 and
            // 0, fortressesG is 1 and fortressesSL 2.
            const bool held = place.galanorOwned == 1;
            if (place.fortress) {
                ++t.fortresses;
                if (place.citadel) ++t.citadels;
                ++(held ? t.fortressesG : t.fortressesSL);
            } else {
                ++t.runeRings;
                ++(held ? t.runeRingsG : t.runeRingsSL);
            }
        }
        return t;
    }

    // The counters the game keeps come from gameInfo.unit in the first
    // scenario and from fixed values in the second; the pieces must agree
    // with them, or the score and the victory counts are wrong from turn 1.
    void checkCounts() {
        // The first scenario compares with the settings line, the second with the fixed counts its
        // loader sets.
        const Tally t = tally();
        if (scenario_ == firstScenario) {
            checkFirstScenarioCounts(t);
        } else {
            checkSecondScenarioCounts(t);
        }
    }

    void checkFirstScenarioCounts(const Tally& t) {
        // Without a settings line there is nothing to compare with.
        if (!settings_) return;
        using namespace settingsField;
        const Record& s = *settings_;
        const NewGameCounts& w = scoreScreenCounts;
        struct Count {
            int field;
            int actual;
            int written; // what the score screen writes back after a new best; -1 none
            std::string what;
        };
        const std::string inGalanor = " in " + names_.galanor;
        const std::string inShadowRizu = " in " + names_.shadowRizu;
        const std::string inFortress = " in " + names_.fortress;
        const std::string inRuneRing = " in " + names_.runeRing;
        // Nine counters are also checked against scoreScreenCounts, because after a new best score
        // the score screen writes those values back and the settings file must already hold them.
        // gUnits and slUnits carry -1 and are compared with the pieces only.
        const std::array<Count, 11> counts = {{
            {gUnits, t.galanorUnits, -1, "living Galanor units" + inGalanor},
            {gUnitsLeft, t.galanorUnits, w.gUnitsLeft, "living Galanor units" + inGalanor},
            {slUnits, t.shadowUnits, -1, "living ShadowRizu units" + inShadowRizu},
            {slUnitsLeft, t.shadowUnits, w.slUnitsLeft, "living ShadowRizu units" + inShadowRizu},
            {fortresses, t.fortresses, w.fortresses, "fortresses and citadels" + inFortress},
            {citadels, t.citadels, w.citadels, "citadels" + inFortress},
            {fortressesG, t.fortressesG, w.fortressesG, "Galanor-held fortresses" + inFortress},
            {fortressesSL, t.fortressesSL, w.fortressesSL,
             "ShadowLords-held fortresses" + inFortress},
            {runeRings, t.runeRings, w.runeRings, "rune rings" + inRuneRing},
            {runeRingsG, t.runeRingsG, w.runeRingsG, "Galanor-held rune rings" + inRuneRing},
            {runeRingsSL, t.runeRingsSL, w.runeRingsSL, "ShadowLords-held rune rings" + inRuneRing},
        }};
        // A stated count that differs from the pieces is reported first; only a count that matches
        // them is compared with the score screen's. Fortresses stated 29 with 29 in the file is
        // reported as differing from 30.
        for (const Count& count : counts) {
            if (!s.cleanAt(count.field)) continue;
            const int stated = s[count.field];
            if (stated != count.actual) {
                report_.error(settingsFileName, 1, count.field,
                              std::to_string(stated) + " does not match the " +
                                  std::to_string(count.actual) + " " + count.what);
            } else if (count.written >= 0 && stated != count.written) {
                report_.error(settingsFileName, 1, count.field,
                              std::to_string(stated) + " differs from the " +
                                  std::to_string(count.written) +
                                  " the score screen writes back after a new best score");
            }
        }
    }

    // Needs no settings line; every count here is compared with fixed values, and each difference
    // is a whole-file problem on the piece file.
    void checkSecondScenarioCounts(const Tally& t) {
        struct Count {
            const std::string& file;
            int actual;
            int expected;
            const char* what;
        };
        // What the second scenario's loader sets, whatever the files hold.
        // The rune ring total is not set again: it stays the settings file's.
        const SecondScenarioCounts& c = secondScenarioCounts;
        // The rune ring total is compared with the score screen's value, the one the settings file
        // holds for it.
        const std::array<Count, 8> counts = {{
            {names_.galanor, t.galanorUnits, c.gUnitsLeftChosenDirectly, "living Galanor units"},
            {names_.shadowRizu, t.shadowUnits, c.slUnitsLeft, "living ShadowRizu units"},
            {names_.fortress, t.citadels, c.citadels, "citadels"},
            {names_.fortress, t.fortressesG, c.fortressesG, "Galanor-held fortresses and citadels"},
            {names_.fortress, t.fortressesSL, c.fortressesSL,
             "ShadowLords-held fortresses and citadels"},
            {names_.runeRing, t.runeRingsG, c.runeRingsG, "Galanor-held rune rings"},
            {names_.runeRing, t.runeRingsSL, c.runeRingsSL, "ShadowLords-held rune rings"},
            {names_.runeRing, t.runeRings, scoreScreenCounts.runeRings, "rune rings in play"},
        }};
        for (const Count& count : counts) {
            // Equal counts pass silently; a difference names both numbers.
            if (count.actual != count.expected) {
                report_.error(count.file, 0, 0,
                              "has " + std::to_string(count.actual) + " " + count.what +
                                  "; the game counts " + std::to_string(count.expected));
            }
        }
    }

    // A Galanor fortress is reinforced only while a mobilised leader of its
    // name lives.
    void checkReinforcements() {
        using namespace fortressField;
        // Uses the raw records, as Places keep no reinforcement numbers; an unreadable
        // reinforcement field reads as 0.
        for (std::size_t i = 0; i < fortressRecords_.size(); ++i) {
            const Record& r = fortressRecords_[i];
            // Either kind of reinforcement is enough to need a leader.
            const bool reinforced = r[warriorReinforcements] > 0 || r[riderReinforcements] > 0;
            if (r[galanorOwned] == 1 && reinforced && !unitNamed(r.textAt(name), true)) {
                report_.warn(names_.fortress, r.line, name,
                             "has reinforcements but no Galanor leader is named " +
                                 inQuotes(r.textAt(name)) + ", so it is never reinforced");
            }
        }
    }

    // Rooted at the data folder given, so every file name is looked up there.
    media::FileSystem files_;
    int scenario_;
    CheckedScenario names_;
    Report report_;
    // Empty when the settings file is missing or blank; the checks that depend on it then skip.
    std::optional<Record> settings_;
    MapFiles map_;
    std::vector<Unit> units_;
    std::vector<Place> places_;
    std::vector<Record> fortressRecords_;
};

} // namespace

// Each call builds a new check and runs it once, so nothing carries over between calls.
std::vector<ScenarioProblem> validateScenario(const std::filesystem::path& dataFolder,
                                              int scenario) {
    return ScenarioCheck(dataFolder, scenario).run();
}

std::string formatProblem(const ScenarioProblem& problem) {
    return problem.file + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.field) +
           ": " + (problem.warning ? "warning: " : "") + problem.message;
}

// True when at least one problem is not a warning; an empty list gives false.
bool hasErrors(const std::vector<ScenarioProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const ScenarioProblem& problem) { return !problem.warning; });
}
