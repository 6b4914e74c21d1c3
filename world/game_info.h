// The game-info line: 30 comma-separated fields shared by the settings file
// "gameInfo.unit" and the saved game, read into and written from the game
// state record.
#pragma once

#include <string>
#include <string_view>

struct GameModel;
struct TGameSetup;

// Reads the first line of `fileName` into `gameSetup`: fields 1 to 28 always,
// the two best scores (29, 30) only when `skipScores` is 0. Missing fields read
// as 0 or empty. Every number is then held to what the rules can use: the
// level 1 to 3, the phase 1 to 6, the flags 0 or 1, the turn counters 1 to
// 999, the counts of pieces within their lists, the loss totals and scores
// not negative. A file that cannot be opened changes nothing.
void readGameInfo(GameModel& game, std::string_view fileName, int skipScores);

// Applies one game-info line to the record (the reader's work, without the file).
void applyGameInfoLine(TGameSetup& gameSetup, std::string_view line, int skipScores);

// The settings line as the video options write it: the new-game defaults with
// the current counts, display settings, side names and best scores.
std::string settingsLine(const TGameSetup& gameSetup);

// The settings line the score screen writes after a new best score: as
// `settingsLine`, but with the first scenario's opening counts whatever game
// was just played.
std::string newBestSettingsLine(const TGameSetup& gameSetup);

// Rewrites the settings file with `settingsLine`. A failed write leaves the old
// file in place and is not reported. Returns 0.
int writeSettings(GameModel& game, std::string_view fileName);
