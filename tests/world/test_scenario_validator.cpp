/*
 * Tests the scenario validator by running it over the shipped data and over temporary copies that
 * are each damaged in one place, then matching the formatted problems it reports. DataCopy copies
 * the shipped data into a temporary directory, and editLine and setField rewrite single rows of
 * that copy. Every case builds a fresh DataCopy, so damage never carries over from one case to the
 * next. formatted turns problems into "file:line:field: message" strings through formatProblem,
 * and errorsOf drops warnings so that errors can be counted alone. Most checks match one expected
 * line by prefix and substring, so other problems may appear beside it; the tests that want
 * emptiness, an exact count or an exact list say so.
 */
#include "world/scenario_validator.h"

#include "media/text.h"
#include "tests/support/headless_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;

// Splits on '\n' and strips one trailing '\r' from each row, so CRLF and LF files give the same
// rows. getline stops at the end of input, so a final line ending adds no empty row: "a\r\nb\r\n"
// gives {"a", "b"}.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> rows;
    std::string row;
    std::istringstream in(text);
    while (std::getline(in, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        rows.push_back(row);
    }
    return rows;
}

// Ends every row with "\r\n", the last row included, so an edited file always ends in CRLF
// whatever endings it had before.
std::string joinLines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

// A copy of the shipped data to damage one piece at a time.
struct DataCopy {
    TempDir dir;
    // Each instance is its own directory holding the whole shipped data set.
    DataCopy() { dir.copyShippedData(); }

    // The line number is 1-based. The whole file is split and written back even when only one row
    // changes.
    void editLine(const std::string& file, int line,
                  const std::function<void(std::string&)>& edit) const {
        std::vector<std::string> rows = splitLines(dir.read(file));
        edit(rows.at(static_cast<std::size_t>(line) - 1));
        dir.write(file, joinLines(rows));
    }
    // The field number is 1-based into the pieces that media::splitFields returns. The row is
    // rebuilt by joining those pieces with plain commas.
    void setField(const std::string& file, int line, int field, const std::string& value) const {
        editLine(file, line, [&](std::string& row) {
            std::vector<std::string> fields = media::splitFields(row);
            fields.at(static_cast<std::size_t>(field) - 1) = value;
            // at() above has already thrown when the row has fewer pieces than the field number,
            // so fields is not empty here.
            row = fields.front();
            for (std::size_t i = 1; i < fields.size(); ++i)
                row += "," + fields[i];
        });
    }
};

// Strings make gmock print each problem readably when an expectation fails.
std::vector<std::string> formatted(const std::vector<ScenarioProblem>& problems) {
    std::vector<std::string> lines;
    for (const ScenarioProblem& problem : problems)
        lines.push_back(formatProblem(problem));
    return lines;
}

// Keeps only the problems whose warning flag is false.
std::vector<ScenarioProblem> errorsOf(const std::vector<ScenarioProblem>& problems) {
    std::vector<ScenarioProblem> errors;
    for (const ScenarioProblem& problem : problems) {
        if (!problem.warning) errors.push_back(problem);
    }
    return errors;
}

// Reads the data straight from the source tree rather than from a copy. IsEmpty also rules out
// warnings.
TEST(ScenarioValidator, ShippedScenariosAreClean) {
    for (const int scenario : {firstScenario, secondScenario}) {
        const auto problems = validateScenario(GAME_SOURCE_DIR "/data", scenario);
        EXPECT_THAT(formatted(problems), testing::IsEmpty()) << "scenario " << scenario;
    }
}

TEST(ScenarioValidator, FileNamesMatchWhateverTheirLetterCase) {
    DataCopy data;
    // Renames the file to a different letter case on both the stem and the extension, and still
    // expects no problem at all.
    std::filesystem::rename(data.dir.path() / "TWarden.unit", data.dir.path() / "twarden.UNIT");
    EXPECT_THAT(formatted(validateScenario(data.dir.path(), firstScenario)), testing::IsEmpty());
}

struct BrokenCopy {
    const char* what;
    int scenario;
    std::function<void(const DataCopy&)> damage;
    // The one error expected: "file:line:field: " and a piece of its message.
    const char* where;
    const char* says;
};

TEST(ScenarioValidator, NamesTheFileLineAndFieldOfEachFault) {
    const std::vector<BrokenCopy> cases = {
        {"short map line", firstScenario,
         [](const DataCopy& d) { d.editLine("terrain.map", 5, [](auto& r) { r.pop_back(); }); },
         "terrain.map:5:0: ", "has 29 letters; 30 are needed"},
        {"unknown terrain letter", firstScenario,
         [](const DataCopy& d) { d.editLine("terrain.map", 3, [](auto& r) { r[6] = 'x'; }); },
         "terrain.map:3:7: ", "\"x\" is not a terrain letter"},
        {"unknown region letter", secondScenario,
         [](const DataCopy& d) { d.editLine("region2.map", 29, [](auto& r) { r[0] = 'q'; }); },
         "region2.map:29:1: ", "\"q\" is not a region letter"},
        {"snow in the southern land", firstScenario,
         [](const DataCopy& d) { d.editLine("terrain.map", 1, [](auto& r) { r[0] = 't'; }); },
         "terrain.map:1:1: ", "does not belong to this scenario's land"},
        {"missing field", firstScenario,
         [](const DataCopy& d) {
             // Cuts from the last comma to the end of the row, dropping the final field, which
             // leaves the 33 of 34 fields the expected message gives.
             d.editLine("galanor.unit", 3, [](auto& r) { r.erase(r.rfind(',')); });
         },
         "galanor.unit:3:0: ", "has 33 fields; 34 are needed"},
        {"fortress off its letter", firstScenario,
         [](const DataCopy& d) { d.setField("fortress.unit", 3, 5, "560"); },
         "fortress.unit:3:5: ", "must stand on a \"f\" tile, not on \"g\""},
        {"wrong count in the settings", firstScenario,
         [](const DataCopy& d) { d.setField("gameInfo.unit", 1, 10, "21"); },
         "gameInfo.unit:1:10: ", "21 does not match the 22 Galanor-held fortresses"},
        {"number with junk after it", firstScenario,
         [](const DataCopy& d) { d.setField("TWarden.unit", 2, 5, "6OO"); },
         "TWarden.unit:2:5: ", "\"6OO\" is not a plain whole number"},
        {"number in another base", secondScenario,
         [](const DataCopy& d) { d.setField("runeRing2.unit", 4, 3, "$310"); },
         "runeRing2.unit:4:3: ", "\"$310\" is not a plain whole number"},
        {"unknown legion", secondScenario,
         [](const DataCopy& d) { d.setField("galanor2.unit", 2, 1, "Imrith"); },
         "galanor2.unit:2:1: ", "is not a legion"},
        {"unit on water", secondScenario,
         [](const DataCopy& d) {
             // Zaressth's home guard Vaskor walks into the western sea (0, 0).
             d.setField("TWarden2.unit", 9, 7, "0");
         },
         "TWarden2.unit:9:7: ", "cannot stand on water"},
        {"off-map fortress held by Galanor", firstScenario,
         [](const DataCopy& d) { d.setField("fortress.unit", 31, 7, "1"); },
         "fortress.unit:31:7: ", "must be held by the ShadowLords"},
        {"off-map ring nearer to some tiles than any ring in play", firstScenario,
         [](const DataCopy& d) { d.setField("runeRing.unit", 9, 4, "741"); },
         "runeRing.unit:9:3: ", "is the nearest to the tile at (0, 798)"},
        {"display mode the screens cannot fill", firstScenario,
         [](const DataCopy& d) { d.setField("gameInfo.unit", 1, 22, "640"); },
         "gameInfo.unit:1:22: ", "640 x 600 is not a display mode"},
        {"missing piece file", secondScenario,
         [](const DataCopy& d) { std::filesystem::remove(d.dir.path() / "runeRing2.unit"); },
         "runeRing2.unit:0:0: ", "file is missing"},
    };
    // SCOPED_TRACE labels any failure with the case's name. The DataCopy is built inside the loop,
    // so every case damages clean data.
    for (const BrokenCopy& broken : cases) {
        SCOPED_TRACE(broken.what);
        DataCopy data;
        broken.damage(data);
        const auto problems = validateScenario(data.dir.path(), broken.scenario);
        // Requires an error and not just a warning.
        EXPECT_TRUE(hasErrors(problems));
        // StartsWith and HasSubstr must hold for the same line, which ties the message to its
        // file, line and field.
        EXPECT_THAT(formatted(problems),
                    testing::Contains(testing::AllOf(testing::StartsWith(broken.where),
                                                     testing::HasSubstr(broken.says))));
    }
}

// A fault is reported where it is, not again as a string of knock-on errors.
TEST(ScenarioValidator, ReportsOneFaultOnce) {
    DataCopy data;
    // "74l" ends in the letter l, so the field is not a whole number. The test expects this one
    // error and no further errors from checks that use the field.
    data.setField("fortress.unit", 12, 6, "74l");
    const auto errors = errorsOf(validateScenario(data.dir.path(), firstScenario));
    // ASSERT stops the test before errors[0] is read when the list is empty, and it prints the
    // whole list when there are extra errors.
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(formatted(errors));
    EXPECT_EQ(formatProblem(errors[0]), "fortress.unit:12:6: \"74l\" is not a plain whole number");
}

TEST(ScenarioValidator, CountsOnlyLivingUnitsAndPlacesInPlay) {
    DataCopy data;
    // Galen joins the first scenario's army: 23 living units against 22 stated.
    data.setField("galanor.unit", 23, 23, "1");
    // After both edits the unit counts against gameInfo.unit's field 2, raising it from 22 to 23,
    // and its stored position is now checked as well, which gives the second expected error.
    data.setField("galanor.unit", 23, 26, "0");
    const auto lines = formatted(validateScenario(data.dir.path(), firstScenario));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(
                           "gameInfo.unit:1:2: 22 does not match the 23 living Galanor units")));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("galanor.unit:23:7: (-83, 627) is "
                                                             "not a tile position")));
}

TEST(ScenarioValidator, SecondScenarioCountsAgainstWhatItsLoaderSets) {
    DataCopy data;
    // Before the edit the shipped file passes the clean test, so its tallies match the game's 4
    // and 26. Moving one place to Galanor makes them 5 and 25, and both tallies are then reported
    // against the unchanged counts.
    data.setField("fortress2.unit", 9, 7, "1"); // Skathi goes over to Galanor
    EXPECT_THAT(formatted(validateScenario(data.dir.path(), secondScenario)),
                testing::IsSupersetOf(
                    {"fortress2.unit:0:0: has 5 Galanor-held fortresses and citadels; the game "
                     "counts 4",
                     "fortress2.unit:0:0: has 25 ShadowLords-held fortresses and citadels; the "
                     "game counts 26"}));
}

// Each dead leader is reported at his own line and field, so one of them does not hide the other.
TEST(ScenarioValidator, DeadLeadersDecideTheGameAtOnce) {
    DataCopy data;
    data.setField("galanor2.unit", 1, 23, "0"); // Yarthros
    data.setField("TWarden2.unit", 9, 33, "0"); // Zaressth, in his citadel
    const auto lines = formatted(validateScenario(data.dir.path(), secondScenario));
    EXPECT_THAT(lines,
                testing::Contains(testing::HasSubstr("galanor2.unit:1:23: Prince Yarthros")));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("TWarden2.unit:9:33: Zaressth dead")));
}

// The places and names the story, victory and defeat rely on, each scenario
// with its own.
TEST(ScenarioValidator, FixedPlacesAndNamesOfEachScenario) {
    struct Case {
        const char* what;
        int scenario;
        std::function<void(const DataCopy&)> damage;
        const char* problem; // the whole line expected among the problems
    };
    // Faults about a place or name that should exist are reported at 0:0 for the whole file. A
    // fault in a field that is present is reported at that field, as with the prince's citadel at
    // 26:7.
    const std::vector<Case> cases = {
        {"first leader's citadel held by Galanor", firstScenario,
         [](const DataCopy& d) { d.setField("fortress.unit", 1, 7, "1"); },
         "fortress.unit:0:0: Zaressth's citadel must stand at (168, 0), held by the ShadowLords: "
         "the game is won by taking it"},
        {"second leader's citadel made a fortress", secondScenario,
         [](const DataCopy& d) { d.setField("fortress2.unit", 1, 8, "0"); },
         "fortress2.unit:0:0: Zaressth's citadel must stand at (784, 0), held by the "
         "ShadowLords: the game is won by taking it"},
        {"story's stronghold renamed", firstScenario,
         [](const DataCopy& d) { d.setField("fortress.unit", 9, 2, "Olfid"); },
         "fortress.unit:0:0: Olphid's stronghold, where the story opens, must stand at (448, "
         "684), held by Galanor"},
        {"prince's citadel renamed", firstScenario,
         [](const DataCopy& d) { d.setField("fortress.unit", 26, 2, "Yarthos"); },
         "fortress.unit:0:0: the Yarthros citadel is missing"},
        {"prince's citadel held by the ShadowLords", firstScenario,
         [](const DataCopy& d) { d.setField("fortress.unit", 26, 7, "0"); },
         "fortress.unit:26:7: the Yarthros citadel held by the ShadowLords loses the game at "
         "once"},
        {"named leader renamed", firstScenario,
         [](const DataCopy& d) { d.setField("galanor.unit", 5, 2, "Sithryn"); },
         "galanor.unit:0:0: no Galanor unit is named \"Sithrin\""},
        {"campaign's entry hex flooded", secondScenario,
         [](const DataCopy& d) { d.editLine("terrain2.map", 29, [](auto& r) { r[3] = 's'; }); },
         "terrain2.map:29:4: the campaign's army enters at (168, 1596); it cannot be water"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataCopy data;
        c.damage(data);
        // Contains with a std::string requires one element equal to the whole expected line.
        EXPECT_THAT(formatted(validateScenario(data.dir.path(), c.scenario)),
                    testing::Contains(std::string(c.problem)));
    }
}

TEST(ScenarioValidator, WarnsWhenAReinforcedFortressHasNoLeader) {
    DataCopy data;
    data.setField("galanor.unit", 14, 2, "Garrik"); // Garrow's fortress loses its leader
    const auto problems = validateScenario(data.dir.path(), firstScenario);
    EXPECT_FALSE(hasErrors(problems));
    EXPECT_THAT(formatted(problems),
                testing::ElementsAre("fortress.unit:22:2: warning: has reinforcements but no "
                                     "Galanor leader is named \"Garrow\", so it is never "
                                     "reinforced"));
}

} // namespace
