// Records written back in the layouts they are read with: what a saved game
// holds must read back into the same pieces and counters.
#include "media/text.h"
#include "world/game_info.h"
#include "world/piece_readers.h"
#include "world/record_fields.h"
#include "world/record_layouts.h"
#include "world/record_writer.h"
#include "world_fixture.h"

#include <initializer_list>

using world_testing::lines;
using world_testing::WorldTest;

namespace {

// The lines of a file the game wrote, each having ended in CR LF.
std::vector<std::string> linesOf(const std::string& text) {
    // Splits on each CR LF and expects the text to end exactly at one. For "a\r\nb" it returns
    // {"a"} and fails the check, since start stops at 3 of 4. Empty text gives no lines.
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return result;
}

// Joins with commas and no trailing separator; an empty vector gives an empty string.
std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i > 0 ? "," : "") + fields[i];
    return line;
}

// `line` with its 1-based fields replaced.
std::string withFields(const std::string& line,
                       std::initializer_list<std::pair<int, std::string>> replacements) {
    std::vector<std::string> fields = media::splitFields(line);
    // Field numbers are 1-based. at() throws for 0, which wraps to the largest size_t, and for any
    // number past the last field.
    for (const auto& [number, text] : replacements)
        fields.at(static_cast<std::size_t>(number) - 1) = text;
    return joined(fields);
}

using Reader = int (*)(GameModel&, std::string_view, int);
using Writer = bool (*)(GameModel&, std::string_view);

struct PieceFile {
    const char* shipped;
    Reader read;
    Writer write;
    bool leaderValuesDrawn; // ShadowRizu: fields 3 and 4 are drawn on every read
};

// Two shipped files per piece class, each paired with its reader and writer.
const PieceFile shippedPieceFiles[] = {
    {"galanor.unit", readGalanorFile, writeGalanorFile, false},
    {"galanor2.unit", readGalanorFile, writeGalanorFile, false},
    {"TWarden.unit", readShadowRizuFile, writeShadowRizuFile, true},
    {"TWarden2.unit", readShadowRizuFile, writeShadowRizuFile, true},
    {"fortress.unit", readFortressFile, writeFortressFile, false},
    {"fortress2.unit", readFortressFile, writeFortressFile, false},
    {"runeRing.unit", readRuneRingFile, writeRuneRingFile, false},
    {"runeRing2.unit", readRuneRingFile, writeRuneRingFile, false},
};

struct RecordWriterTest : WorldTest {
    // Every test starts from copies of the shipped data files.
    RecordWriterTest() { dir.copyShippedData(); }

    // The ShadowRizu lines with fields 3 and 4 carrying the leader values the
    // armies hold now.
    std::vector<std::string> withLeaderValuesInMemory(std::vector<std::string> file) {
        // Line i belongs to record i; at() throws if the file has more lines than the model has
        // records.
        for (std::size_t i = 0; i < file.size(); ++i) {
            const TShadowRizu& unit = game.shadowRizus.at(i);
            file[i] = withFields(
                file[i], {{3, std::to_string(unit.leadership)}, {4, std::to_string(unit.sorcery)}});
        }
        return file;
    }
};

} // namespace

// Reads each shipped file and writes it back, expecting the same lines except ShadowRizu fields 3
// and 4, which take the values drawn on that read. It then repeats the round trip on the written
// file with flag 1.
TEST_F(RecordWriterTest, ShippedPieceFilesWriteBackLineForLineAndReadBackTheSame) {
    for (const PieceFile& piece : shippedPieceFiles) {
        SCOPED_TRACE(piece.shipped);
        const std::vector<std::string> shipped = linesOf(dir.read(piece.shipped));
        piece.read(game, piece.shipped, 0);
        ASSERT_TRUE(piece.write(game, "first.sav"));
        const std::vector<std::string> first = linesOf(dir.read("first.sav"));
        EXPECT_EQ(first, piece.leaderValuesDrawn ? withLeaderValuesInMemory(shipped) : shipped);

        // Read the written file and write it again: only the drawn leader
        // values may change.
        piece.read(game, "first.sav", 1);
        ASSERT_TRUE(piece.write(game, "second.sav"));
        const std::vector<std::string> second = linesOf(dir.read("second.sav"));
        EXPECT_EQ(second, piece.leaderValuesDrawn ? withLeaderValuesInMemory(first) : first);
    }
}

// The saved settings line keeps only the first 28 fields and drops the best scores that follow.
// Reading it back with flag 1 leaves scenario1Score as it is held in memory.
TEST_F(RecordWriterTest, TheSavedGameInfoLineStopsBeforeTheBestScoresAndReadsBack) {
    const std::vector<std::string> shipped = linesOf(dir.read("gameInfo.unit"));
    ASSERT_EQ(shipped.size(), 1u);
    std::vector<std::string> fields = media::splitFields(shipped[0]);
    ASSERT_EQ(fields.size(), layout::gameInfo.size());
    readGameInfo(game, "gameInfo.unit", 0);
    // The shipped settings hold the new-game defaults, so they write back as they are.
    EXPECT_EQ(settingsLine(game.gameSetup), shipped[0]);

    game.gameSetup.currentTurn = 17;
    game.gameSetup.totalSLRiderLosses = 250;
    game.gameSetup.ourName = "Free Folk";
    game.gameSetup.scenario1Score = 77;
    ASSERT_TRUE(writeGameInfoFile(game, "gameInfo.sav"));
    // Zero-based indices: 5 is field 6 (currentTurn), 19 is field 20 (totalSLRiderLosses) and 25
    // is field 26 (ourName).
    fields.resize(28);
    fields[5] = "17";
    fields[19] = "250";
    fields[25] = "Free Folk";
    EXPECT_EQ(dir.read("gameInfo.sav"), joined(fields) + "\r\n");

    TGameSetup& setup = game.gameSetup;
    // Resets the setup to defaults, so the checked values can only come from the file.
    setup = TGameSetup{};
    setup.scenario1Score = 5;
    readGameInfo(game, "gameInfo.sav", 1);
    EXPECT_EQ(setup.currentTurn, 17);
    EXPECT_EQ(setup.totalSLRiderLosses, 250);
    EXPECT_EQ(setup.ourName, "Free Folk");
    EXPECT_EQ(setup.scenario1Score, 5); // best scores stay as they are in memory
    // formatSavedGameInfo yields the same line without the trailing CR LF.
    EXPECT_EQ(formatSavedGameInfo(setup), joined(fields));
}

// Formats a fortress, then reads the expected line back. Text is written as it stands, except that
// commas and line ends are dropped, and values at the limit are written in full.
TEST_F(RecordWriterTest, FieldsAreWrittenSoTheyReadBackInTheirPlaces) {
    struct Case {
        std::string name;
        int warriors;
        int x;
        std::string line;
        std::string nameReadBack;
    };
    const Case cases[] = {
        {"Olphid", 300, 448, "Imryth,Olphid,300,0,448,0,1,0,0,0", "Olphid"},
        {" Two  words ", 0, 0, "Imryth, Two  words ,0,0,0,0,1,0,0,0", " Two  words "},
        {"", 12, -28, "Imryth,,12,0,-28,0,1,0,0,0", ""},
        // A separator or line end in a text would shift every later field.
        {"Caer,Dun\r\n", 5, 56, "Imryth,CaerDun,5,0,56,0,1,0,0,0", "CaerDun"},
        {"Max", RecordFields::limit, -RecordFields::limit, "Imryth,Max,100000,0,-100000,0,1,0,0,0",
         "Max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Members not set here are written as their defaults, which are the zeros in the expected
        // lines.
        TFortress fortress;
        fortress.tribe = "Imryth";
        fortress.name = c.name;
        fortress.warriors = c.warriors;
        fortress.x = c.x;
        fortress.galanorOwned = 1;
        EXPECT_EQ(formatFortressRecord(fortress), c.line);

        dir.write("fortress.unit", lines({c.line}));
        readFortressFile(game, "fortress.unit", 0);
        const TFortress& read = game.fortresses[0];
        EXPECT_EQ(read.name, c.nameReadBack);
        EXPECT_EQ(read.warriors, c.warriors);
        EXPECT_EQ(read.x, c.x);
        EXPECT_EQ(read.galanorOwned, 1);
    }
}

// A directory at the target path makes the write return false. A directory at the target path with
// .tmp appended also does, and the existing file keeps its old content.
TEST_F(RecordWriterTest, AFailedWriteReportsItAndLeavesTheOldFile) {
    readRuneRingFile(game, "runeRing.unit", 0);
    std::filesystem::create_directory(dir.path() / "blocked.sav");
    EXPECT_FALSE(writeRuneRingFile(game, "blocked.sav"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "blocked.sav"));

    dir.write("runeRing.sav", "old\r\n");
    std::filesystem::create_directory(dir.path() / "runeRing.sav.tmp");
    EXPECT_FALSE(writeRuneRingFile(game, "runeRing.sav"));
    EXPECT_EQ(dir.read("runeRing.sav"), "old\r\n");
}
