// The single save slot: six files in the working directory holding the
// game-info line, every piece record and, above the Beginner level, which
// tiles the player has explored. The map letters are not saved; a load reads
// the scenario's map files again.
#pragma once

#include <string_view>

struct GameModel;

// The slot's files, in the order they are written.
inline constexpr std::string_view savedGameInfoFile = "gameInfo.sav";
inline constexpr std::string_view savedGalanorFile = "galanors.sav";
inline constexpr std::string_view savedShadowRizuFile = "shadowLords.sav";
inline constexpr std::string_view savedFortressFile = "Fortress.sav";
inline constexpr std::string_view savedRuneRingFile = "runeRing.sav";
// One `visited` per tile, rows 0..28 and within a row columns 0..29; only
// above the Beginner level, where exploration matters.
inline constexpr std::string_view savedMapInfoFile = "mapInfo.sav";

// Replaces the slot with the game in memory as one change: the six files (the
// map-info file removed at the Beginner level) all land or none does. True on
// success; on failure the previous save is whole. The game is not changed.
bool saveGame(GameModel& game);

enum class LoadResult {
    Loaded,
    // No save in the slot, or the saved scenario's map files are gone.
    Missing,
    // A file is not what a save writes: truncated, garbage, the wrong number
    // of lines or fields, numbers out of range; or the slot could not be put
    // right after an interrupted save.
    Damaged,
};

// Finishes or discards an interrupted save, then reads the whole slot and
// checks it before anything changes. Only a slot that reads cleanly replaces
// the game-info counters (the best scores stay), every piece record, the map
// read afresh from the saved scenario's files, its transitions and the
// explored tiles. The running display stays: the saved full-screen, resolution
// and tile-set fields are not applied. The ShadowRizu leader values are
// restored as saved. Any other result leaves the game exactly as it was.
LoadResult loadSavedGame(GameModel& game);
