/*
 * Tests saving a game to a slot of files and loading it back. The fixture builds piece lists of
 * fixed sizes, fills every layout field with distinct values, writes both scenarios' map files and
 * shows scenario 0's map. The round-trip cases save, scramble the running game, then load,
 * comparing records both as formatted text and as whole records, and checking which setup fields
 * come back and which ones the running game keeps. A table of damaged slots checks that each kind
 * of damage gives Missing or Damaged and leaves the game state exactly as it was. Other cases
 * cover a failed save, file names in another letter case, and a load with no save present.
 */
#include "media/text.h"
#include "world/game_info.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/record_layouts.h"
#include "world/record_text.h"
#include "world/record_writer.h"
#include "world/saved_game.h"
#include "world/scenario_facts.h"
#include "world/transitions.h"
#include "world/visibility.h"
#include "world_fixture.h"

#include <filesystem>
#include <functional>
#include <ostream>

using world_testing::lines;
using world_testing::uniformRows;
using world_testing::WorldTest;

namespace {

// Every field of `record` that its layout names, text and integers alike
// (the ShadowRizu leader values included), set to values no other record or
// seed shares, within what the field's kind holds; some integers negative.
template <typename Record, std::size_t N>
void fillFields(Record& record, const std::array<RecordField<Record>, N>& table, int seed) {
    // Each field gets its value from its index k in the layout table and the seed, so no two
    // fields of one record share a value.
    for (std::size_t k = 0; k < N; ++k) {
        const RecordField<Record>& field = table[k];
        if (field.text) {
            std::string& text = record.*field.text;
            text = std::to_string(seed);
            // The text becomes "T", then the seed, then "_", then the index; seed 1 with k 3 gives
            // "T1_3". The underscore keeps seed 1 with k 13 ("T1_13") apart from seed 11 with k 3
            // ("T11_3").
            text.insert(0, 1, 'T').append(1, '_').append(std::to_string(k));
        } else {
            // Seeds here are positive, so spread runs from -300 to 1699. For example, seed 1 with
            // k 2 gives (131 + 34) % 2000 - 300 = -135.
            const int spread = (seed * 131 + static_cast<int>(k) * 17) % 2000 - 300;
            switch (field.kind) {
            case FieldKind::Flag:
                record.*field.number = (seed + static_cast<int>(k)) % 2;
                break;
            case FieldKind::Rating:
                record.*field.number = (seed + static_cast<int>(k)) % 10;
                break;
            case FieldKind::Count:
                // This shifts spread to 0..1999, so a count is never negative.
                record.*field.number = spread + 300;
                break;
            case FieldKind::Cost: // at least 1 in any game the readers give
                // This gives 1..1700; the -135 from the example becomes 136.
                record.*field.number = std::abs(spread) + 1;
                break;
            default:
                // Kinds not listed above take spread as it is, which can be negative.
                record.*field.number = spread;
            }
        }
    }
}

// Record i gets the seed plus 97 * i, so that records in one list differ.
template <typename Record, std::size_t N>
void fillList(std::vector<Record>& records, const std::array<RecordField<Record>, N>& table,
              int seed) {
    for (std::size_t i = 0; i < records.size(); ++i)
        fillFields(records[i], table, seed + static_cast<int>(i) * 97);
}

// Each list's base seed is 5000 past the one before. With 97 per record, the seeds of a list stay
// below the next list's base while the list holds at most 52 records.
void fillPieces(GameState& game, int seed) {
    fillList(game.galanors, layout::galanor, seed);
    fillList(game.shadowRizus, layout::shadowRizu, seed + 5000);
    fillList(game.fortresses, layout::fortress, seed + 10000);
    fillList(game.runeRings, layout::runeRing, seed + 15000);
}

// The display the game runs on.
struct Display {
    // The four setup fields that a load leaves as the running game has them.
    int fullScreen, xRes, yRes, oldTileSet;
};

// Copies all four display fields into the setup, leaving every other field as it was.
void setDisplay(TGameSetup& setup, Display display) {
    setup.fullScreen = display.fullScreen;
    setup.xRes = display.xRes;
    setup.yRes = display.yRes;
    setup.oldTileSet = display.oldTileSet;
}

// The two displays differ in every field, so a test can tell which one survived a load.
constexpr Display runningDisplay = {0, 800, 600, 0};
constexpr Display savedDisplay = {1, 1024, 768, 1};

template <typename Record, typename Format>
std::vector<std::string> formatted(const std::vector<Record>& records, Format format) {
    std::vector<std::string> result;
    for (const Record& record : records)
        result.push_back(format(record));
    return result;
}

// Fixture: scenario 0 reads terrain.map and region.map, and scenario 1 reads terrain2.map and
// region2.map. Each of these files is filled with its own letter, so tile types show which maps
// were read.
struct SavedGameTest : WorldTest {
    SavedGameTest() {
        std::vector<std::string> plains = uniformRows('g');
        plains[4][6] = 'd'; // gives tile (5, 4) a transition strip
        dir.write("terrain.map", lines(plains));
        dir.write("region.map", lines(uniformRows('i')));
        dir.write("terrain2.map", lines(uniformRows('t')));
        dir.write("region2.map", lines(uniformRows('s')));

        // Creates records until each list reaches its fixed size, so every later index the tests
        // use exists.
        while (game.galanors.size() < galanorRecords)
            TGalanor::Create(game);
        while (game.shadowRizus.size() < shadowRizuRecords)
            TShadowRizu::Create(game);
        while (game.fortresses.size() < fortressRecords)
            TFortress::Create(game);
        while (game.runeRings.size() < runeRingRecords)
            TRuneRing::Create(game);
        // Seed 1 here; the tests use other seeds when they need every saved value to change.
        fillPieces(game, 1);
        for (TGalanor& unit : game.galanors)
            unit.experience = 7; // not saved: a load keeps it
        setDisplay(game.gameSetup, runningDisplay);
        // Level 2 makes saves write the map-info file.
        game.gameSetup.level = 2;
        playOn(0);
    }

    // The running game shows scenario `scenario`'s map.
    void playOn(int scenario) {
        // Transitions are cleared before they are built, so strips from a previously shown map do
        // not stay on tiles of this one.
        const ScenarioFiles& files = scenarioFacts(scenario).files;
        loadMapFiles(game, files.terrain, files.region);
        clearTransitions(game);
        buildTransitions(game, files.terrain);
    }

    // Checks the exact name in the test folder.
    bool exists(const std::string& name) const {
        return std::filesystem::exists(dir.path() / name);
    }
};

// ---- Round trip ----

struct RoundTripCase {
    // Scenario 0 or 1.
    int scenario;
    // Level 1 or 2; the save writes map info only above 1.
    int level;
};

// Lets gtest print a case as "scenario 0, level 2" instead of raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << "scenario " << c.scenario << ", level " << c.level;
}

class SavedGameRoundTrip : public SavedGameTest,
                           public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SavedGameRoundTrip, LoadRestoresEverySavedFieldAndRereadsTheScenarioMaps) {
    const RoundTripCase c = GetParam();
    // The running game shows the other scenario's map when the save is made.
    playOn(1 - c.scenario);
    TGameSetup& setup = game.gameSetup;
    // Seed 77 differs from every seed used for the pieces.
    fillFields(setup, layout::gameInfo, 77);
    // Only counters a game can hold: what reading them back keeps.
    applyGameInfoLine(setup, formatRecord(setup, layout::gameInfo), 0);
    // These fields are set after the fill, so the case's own values win over the filled ones.
    setup.level = c.level;
    setup.scenario = c.scenario;
    setup.campaignMode = 1; // must not lay out a fresh map on the load
    setDisplay(setup, savedDisplay);
    setup.scenario1Score = 11;
    setup.scenario2Score = 12;
    // Tiles where 7 * column + 3 * row is a multiple of 5 are marked visited; for example (0,0)
    // and (1,1) are, and (1,0) is not.
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row)
            game.mapTiles(column, row).visited = (column * 7 + row * 3) % 5 == 0 ? 1 : 0;
    }
    refreshVisibility(game); // what the load recomputes is already in place
    // A stale map-info file is left in place, so at level 1 the check below shows whether the save
    // removes it.
    dir.write("mapInfo.sav", "stale\r\n");
    // The snapshot is taken before the save, so every comparison afterwards is against what was
    // saved.
    const GameState saved = game.state();

    ASSERT_TRUE(saveGame(game));
    // Map info exists after the save only for levels above 1.
    EXPECT_EQ(exists("mapInfo.sav"), c.level > 1);
    // The game-info file holds exactly one CRLF-ended line.
    EXPECT_EQ(dir.read("gameInfo.sav"), formatSavedGameInfo(saved.gameSetup) + "\r\n");

    // Everything the save holds changes before the load.
    fillPieces(game, 3);
    fillFields(setup, layout::gameInfo, 55);
    setDisplay(setup, runningDisplay);
    setup.scenario1Score = 21;
    setup.scenario2Score = 22;
    // Flipping every visited flag makes a tile that keeps its value after the load show it was
    // restored.
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row)
            game.mapTiles(column, row).visited ^= 1;
    }

    ASSERT_EQ(loadSavedGame(game), LoadResult::Loaded);

    // Text comparison first, so a mismatch shows which fields differ.
    EXPECT_EQ(formatted(game.galanors, formatGalanorRecord),
              formatted(saved.galanors, formatGalanorRecord));
    EXPECT_EQ(formatted(game.shadowRizus, formatShadowRizuRecord),
              formatted(saved.shadowRizus, formatShadowRizuRecord));
    EXPECT_EQ(formatted(game.fortresses, formatFortressRecord),
              formatted(saved.fortresses, formatFortressRecord));
    EXPECT_EQ(formatted(game.runeRings, formatRuneRingRecord),
              formatted(saved.runeRings, formatRuneRingRecord));
    // Whole records: the fields no file holds stay as they were.
    EXPECT_TRUE(game.galanors == saved.galanors);
    EXPECT_TRUE(game.shadowRizus == saved.shadowRizus);
    EXPECT_TRUE(game.fortresses == saved.fortresses);
    EXPECT_TRUE(game.runeRings == saved.runeRings);

    // The counters come back; the running display and best scores stay.
    TGameSetup expected = saved.gameSetup;
    setDisplay(expected, runningDisplay);
    expected.scenario1Score = 21;
    expected.scenario2Score = 22;
    EXPECT_EQ(formatSavedGameInfo(game.gameSetup), formatSavedGameInfo(expected));
    EXPECT_TRUE(game.gameSetup == expected);

    // Only scenario 0's terrain has the desert tile beside (5, 4), which gives that tile its
    // strip.
    if (c.scenario == 0) {
        EXPECT_EQ(game.mapTiles(5, 4).tranRImage, 1);
    }
    const std::string letter = c.scenario == 1 ? "t" : "g";
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row) {
            const TMap& tile = game.mapTiles(column, row);
            const TMap& before = saved.mapTiles(column, row);
            // Row 4, column 6 of the first terrain file holds the one "d" written by the fixture.
            const bool desert = c.scenario == 0 && column == 6 && row == 4;
            ASSERT_EQ(tile.terrainType, desert ? "d" : letter) << column << "," << row;
            ASSERT_EQ(tile.regionType, c.scenario == 1 ? "s" : "i");
            // Tile positions are compared with the saved ones too.
            ASSERT_EQ(tile.x, before.x);
            ASSERT_EQ(tile.y, before.y);
            // The second map is all one ground: the first map's strips are gone.
            if (c.scenario == 1) {
                ASSERT_EQ(tile.tranRImage, 0) << column << "," << row;
            }
            // Above level 1 the map-info file restores both flags per tile. At level 1 every tile
            // ends up visited, whatever was saved or flipped.
            if (c.level > 1) {
                ASSERT_EQ(tile.visited, before.visited) << column << "," << row;
                ASSERT_EQ(tile.canBeSeen, before.canBeSeen) << column << "," << row;
            } else {
                ASSERT_EQ(tile.visited, 1) << column << "," << row;
            }
        }
    }
}

// The cases cross both scenarios with both levels.
INSTANTIATE_TEST_SUITE_P(ScenariosAndLevels, SavedGameRoundTrip,
                         ::testing::Values(RoundTripCase{0, 1}, RoundTripCase{0, 2},
                                           RoundTripCase{1, 1}, RoundTripCase{1, 2}));

TEST_F(SavedGameTest, TheEnemyLeadersComeBackAsSaved) {
    // Values a fresh draw (5..9) can never give.
    game.shadowRizus[0].leadership = 2;
    game.shadowRizus[0].sorcery = 3;
    // Index 19 needs at least twenty ShadowRizu records, which the fixture creates.
    game.shadowRizus[19].leadership = 0;
    game.shadowRizus[19].sorcery = 1;
    ASSERT_TRUE(saveGame(game));
    // Overwriting with 9 makes sure the asserted values can only come from the file.
    for (TShadowRizu& unit : game.shadowRizus)
        unit.leadership = unit.sorcery = 9;

    ASSERT_EQ(loadSavedGame(game), LoadResult::Loaded);
    EXPECT_EQ(game.shadowRizus[0].leadership, 2);
    EXPECT_EQ(game.shadowRizus[0].sorcery, 3);
    EXPECT_EQ(game.shadowRizus[19].leadership, 0);
    EXPECT_EQ(game.shadowRizus[19].sorcery, 1);
}

TEST_F(SavedGameTest, TheRunningDisplayStays) {
    // The saved display differs from the running one in every field; the load must keep the
    // running one.
    setDisplay(game.gameSetup, savedDisplay);
    ASSERT_TRUE(saveGame(game));
    setDisplay(game.gameSetup, runningDisplay);

    ASSERT_EQ(loadSavedGame(game), LoadResult::Loaded);
    EXPECT_EQ(game.gameSetup.fullScreen, 0);
    EXPECT_EQ(game.gameSetup.xRes, 800);
    EXPECT_EQ(game.gameSetup.yRes, 600);
    EXPECT_EQ(game.gameSetup.oldTileSet, 0);
}

TEST_F(SavedGameTest, WithoutMapInfoTheTilesKeepWhatTheyExplored) {
    game.gameSetup.campaignMode = 1; // a campaign's first scenario lays out fresh tiles
    ASSERT_TRUE(saveGame(game));
    // With map info removed, the load has no per-tile flags to apply.
    std::filesystem::remove(dir.path() / "mapInfo.sav");
    // This is set after the save, so the saved files do not hold it.
    game.mapTiles(3, 7).visited = 1;

    ASSERT_EQ(loadSavedGame(game), LoadResult::Loaded);
    EXPECT_EQ(game.mapTiles(3, 7).visited, 1);
    EXPECT_EQ(game.gameSetup.campaignMode, 1);
}

TEST_F(SavedGameTest, FileNamesMatchInAnyLetterCase) {
    ASSERT_TRUE(saveGame(game));
    // Only the Galanor file is renamed; the load must still find it.
    std::filesystem::rename(dir.path() / "galanors.sav", dir.path() / "GALANORS.SAV");
    // A value of -1 set after the save shows whether the load read the renamed file.
    game.galanors[4].warriors = -1;
    ASSERT_EQ(loadSavedGame(game), LoadResult::Loaded);
    EXPECT_NE(game.galanors[4].warriors, -1);

    game.galanors[4].warriors = 123;
    // This second save runs while the file is named "GALANORS.SAV".
    ASSERT_TRUE(saveGame(game));
    EXPECT_FALSE(exists("galanors.sav")); // replaced under the name it had
    // The new warriors value 123 must appear as a whole field in the upper-case file.
    EXPECT_NE(dir.read("GALANORS.SAV").find(",123,"), std::string::npos);
}

// ---- Damaged slots ----

struct DamagedSlot {
    // Case label, also printed by PrintTo.
    const char* what;
    // Missing for an absent file, Damaged for a file present but not readable.
    LoadResult result;
    // Edits the saved slot after the save and before the load.
    std::function<void(SavedGameTest&)> damage;
};

// If `from` does not occur, the text comes back unchanged.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

void removeFile(SavedGameTest& t, const char* name) {
    std::filesystem::remove(t.dir.path() / name);
}

// Reads the whole file, passes it through `change` and writes the result under the same name.
void rewrite(SavedGameTest& t, const char* name,
             const std::function<std::string(std::string)>& change) {
    t.dir.write(name, change(t.dir.read(name)));
}

// The first line of `name` with field `field` (1-based) replaced by `value`.
void setField(SavedGameTest& t, const char* name, int field, const std::string& value) {
    // Only the first line is split and rejoined with commas; the rest of the text, from its first
    // CRLF on, is kept byte for byte. The file must hold a CRLF, and `field` must lie within the
    // line, or `at` throws.
    rewrite(t, name, [&](std::string text) {
        const std::size_t lineEnd = text.find("\r\n");
        std::vector<std::string> fields = media::splitFields(text.substr(0, lineEnd));
        fields.at(static_cast<std::size_t>(field) - 1) = value;
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            line += "," + fields[i];
        return line + text.substr(lineEnd);
    });
}

const DamagedSlot damagedSlots[] = {
    {"no game info", LoadResult::Missing, [](auto& t) { removeFile(t, "gameInfo.sav"); }},
    {"no Galanor units", LoadResult::Missing, [](auto& t) { removeFile(t, "galanors.sav"); }},
    {"no ShadowRizu units", LoadResult::Missing, [](auto& t) { removeFile(t, "shadowLords.sav"); }},
    {"no fortresses", LoadResult::Missing, [](auto& t) { removeFile(t, "Fortress.sav"); }},
    {"no rune rings", LoadResult::Missing, [](auto& t) { removeFile(t, "runeRing.sav"); }},
    {"no map of the saved scenario", LoadResult::Missing,
     [](auto& t) {
         // The edit to field 28, together with removing region2.map, is the case its label calls a
         // missing map of the saved scenario.
         setField(t, "gameInfo.sav", 28, "1");
         removeFile(t, "region2.map");
     }},
    {"empty Galanor file", LoadResult::Damaged, [](auto& t) { t.dir.write("galanors.sav", ""); }},
    {"cut mid-line", LoadResult::Damaged,
     [](auto& t) { rewrite(t, "galanors.sav", [](std::string s) { return s.substr(0, 900); }); }},
    {"last number cut short", LoadResult::Damaged,
     [](auto& t) {
         // Drops the final CRLF and the character before it.
         rewrite(t, "galanors.sav", [](std::string s) { return s.substr(0, s.size() - 3); });
     }},
    {"unfinished line after the last", LoadResult::Damaged,
     [](auto& t) { rewrite(t, "Fortress.sav", [](std::string s) { return s + "Imryth,"; }); }},
    {"last line gone", LoadResult::Damaged,
     [](auto& t) {
         // Drops the final CRLF, then cuts just after the CRLF before it, so the whole last line
         // is gone while the file still ends in CRLF.
         rewrite(t, "Fortress.sav", [](std::string s) {
             s.resize(s.size() - 2);
             return s.substr(0, s.rfind("\r\n") + 2);
         });
     }},
    {"line too many", LoadResult::Damaged,
     [](auto& t) {
         // Adds one complete extra line.
         rewrite(t, "runeRing.sav", [](std::string s) { return s + "Imryth,Extra,0,0,1\r\n"; });
     }},
    {"binary garbage", LoadResult::Damaged,
     [](auto& t) { t.dir.write("shadowLords.sav", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)); }},
    {"NUL inside a name", LoadResult::Damaged,
     [](auto& t) {
         // Replaces the first "T" in the file with a NUL byte.
         rewrite(t, "Fortress.sav",
                 [](std::string s) { return replaceFirst(s, "T", std::string("\0", 1)); });
     }},
    {"carriage return inside a name", LoadResult::Damaged,
     [](auto& t) {
         // Puts a lone carriage return before the first "T".
         rewrite(t, "runeRing.sav", [](std::string s) { return replaceFirst(s, "T", "\rT"); });
     }},
    {"field missing", LoadResult::Damaged,
     [](auto& t) {
         // Removing the first comma merges two fields, leaving that line one field short.
         rewrite(t, "galanors.sav", [](std::string s) { return replaceFirst(s, ",", ""); });
     }},
    {"field too many", LoadResult::Damaged,
     [](auto& t) {
         // Adds a field to the end of the first line only.
         rewrite(t, "shadowLords.sav",
                 [](std::string s) { return replaceFirst(s, "\r\n", ",0\r\n"); });
     }},
    {"best scores in the game info", LoadResult::Damaged,
     [](auto& t) {
         rewrite(t, "gameInfo.sav",
                 [](std::string s) { return replaceFirst(s, "\r\n", ",100,200\r\n"); });
     }},
    {"huge number", LoadResult::Damaged,
     [](auto& t) { setField(t, "galanors.sav", 5, "99999999999999999999"); }},
    {"number just past the bound", LoadResult::Damaged,
     [](auto& t) { setField(t, "Fortress.sav", 3, "100001"); }},
    {"huge turn count", LoadResult::Damaged,
     [](auto& t) { setField(t, "gameInfo.sav", 5, "2147483647"); }},
    {"word for a number", LoadResult::Damaged,
     [](auto& t) { setField(t, "runeRing.sav", 3, "left"); }},
    {"hexadecimal number", LoadResult::Damaged,
     [](auto& t) { setField(t, "shadowLords.sav", 5, "$1F"); }},
    {"empty number", LoadResult::Damaged, [](auto& t) { setField(t, "gameInfo.sav", 4, ""); }},
    {"map info cut short", LoadResult::Damaged,
     [](auto& t) {
         // Drops the final CRLF and one character.
         rewrite(t, "mapInfo.sav", [](std::string s) { return s.substr(0, s.size() - 3); });
     }},
    {"map info not a flag", LoadResult::Damaged,
     [](auto& t) {
         // Turns the first byte of the map-info file into '2'.
         rewrite(t, "mapInfo.sav", [](std::string s) { return s.replace(0, 1, 1, '2'); });
     }},
};

// Prints the case label in gtest output.
void PrintTo(const DamagedSlot& slot, std::ostream* out) {
    *out << slot.what;
}

class SavedGameDamage : public SavedGameTest, public ::testing::WithParamInterface<DamagedSlot> {};

// The slot is damaged after the save, and the game then moves on. A load that applied part of the
// slot would change the state compared against `before`.
TEST_P(SavedGameDamage, FailsWithTheRunningGameUnchanged) {
    const DamagedSlot& c = GetParam();
    // Seed 5 for the setup; the pieces change to seed 9 after the save.
    fillFields(game.gameSetup, layout::gameInfo, 5);
    game.gameSetup.level = 2;
    game.gameSetup.scenario = 0;
    setDisplay(game.gameSetup, runningDisplay);
    ASSERT_TRUE(saveGame(game));
    c.damage(*this);
    // The running game has moved on since the save.
    fillPieces(game, 9);
    game.gameSetup.currentTurn = 33;
    game.mapTiles(2, 2).visited = 1;
    const GameState before = game.state();

    EXPECT_EQ(loadSavedGame(game), c.result) << c.what;
    // The whole state must match, not only the fields that were changed.
    EXPECT_TRUE(game.state() == before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Files, SavedGameDamage, ::testing::ValuesIn(damagedSlots));

// ---- A failed save ----

TEST_F(SavedGameTest, AFailedSaveKeepsThePreviousSaveWholeAndTheGameUntouched) {
    // This value is in the previous save; 222 below belongs to the failed one.
    game.galanors[0].warriors = 111;
    ASSERT_TRUE(saveGame(game));
    const std::vector<std::string> names = {"gameInfo.sav", "galanors.sav", "shadowLords.sav",
                                            "Fortress.sav", "runeRing.sav"};
    std::vector<std::string> previous;
    for (const std::string& name : names)
        previous.push_back(dir.read(name));
    // A folder where the map-info file belongs cannot be replaced.
    removeFile(*this, "mapInfo.sav");
    // The save must fail here, because a folder stands where the map-info file has to be written.
    std::filesystem::create_directory(dir.path() / "mapInfo.sav");

    game.galanors[0].warriors = 222;
    game.gameSetup.currentTurn = 40;
    const GameState before = game.state();
    // After the failure, both the game state and each of the five other files must be as they were
    // before this save.
    EXPECT_FALSE(saveGame(game));
    EXPECT_TRUE(game.state() == before);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(dir.read(names[i]), previous[i]) << names[i];
}

// No save was made in this fixture, so the slot files do not exist.
TEST_F(SavedGameTest, ALoadWithoutASaveIsMissing) {
    const GameState before = game.state();
    EXPECT_EQ(loadSavedGame(game), LoadResult::Missing);
    EXPECT_TRUE(game.state() == before);
}

} // namespace
