// Loading a whole scenario or saved game, and moving on to the second
// scenario.
#pragma once

#include <string_view>

struct GameModel;
struct GameState;

// Every piece record back to what it was when created, its place in the list
// kept, and no piece current: a new game starts with nothing of the last one
// left over (the files do not hold experience, the sight bonus or the turn
// flags, so a read alone would keep the last game's).
void freshPieceRecords(GameState& game);

// The Galanor file name that carries the campaign's army into the second
// scenario instead of reading one.
inline constexpr std::string_view galanorsCarriedOver = "Not Required";

// Reads the game-info line (without the best scores) and the four piece
// files, in that order, passing skipCreation on. Returns 1, or 0 without
// reading anything when one of the five files does not exist.
int loadGameFiles(GameModel& game, std::string_view gameInfoFile, std::string_view galanorFile,
                  std::string_view shadowRizuFile, std::string_view fortressFile,
                  std::string_view runeRingFile, int skipCreation);

// Sets up the second scenario. Chosen directly (turn 1) it reads the Galanor
// file; in a campaign (a later turn, or `galanorsCarriedOver` for the file)
// the surviving army marches on, stacked on the entry hex, and the ShadowRizu
// units and fortresses get the difficulty handicap.
// Changes nothing unless every file exists (the Galanor file may be
// `galanorsCarriedOver`). Returns 0.
int loadSecondScenario(GameModel& game, std::string_view galanorFile,
                       std::string_view shadowRizuFile, std::string_view fortressFile,
                       std::string_view runeRingFile, std::string_view terrainFile,
                       std::string_view regionFile);
