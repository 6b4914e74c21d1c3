// Readers of the four piece files: Galanor units, ShadowRizu units,
// fortresses and citadels, rune rings. One line per record, in list order;
// the same layouts serve the scenario files and the saved game.
#pragma once

#include <string_view>

struct GameModel;

// Records of each class, created once per run.
inline constexpr int galanorRecords = 23;
inline constexpr int shadowRizuRecords = 20;
inline constexpr int fortressRecords = 31;
inline constexpr int runeRingRecords = 9;

// With skipCreation 0 the class's records are first created, if this run has
// not created them yet; then one line is read into each record in list order,
// overwriting it in place. Lines past the last record are ignored; a missing
// line reads as empty. A file that cannot be opened changes no record. Each
// returns 0.
int readGalanorFile(GameModel& game, std::string_view fileName, int skipCreation);
// Leadership and sorcery are not read: each read draws them afresh, 5..9.
int readShadowRizuFile(GameModel& game, std::string_view fileName, int skipCreation);
int readFortressFile(GameModel& game, std::string_view fileName, int skipCreation);
int readRuneRingFile(GameModel& game, std::string_view fileName, int skipCreation);
