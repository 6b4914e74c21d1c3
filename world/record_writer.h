// Writing records back in the layouts their files are read with: the lines a
// saved game holds, one per record, in list order.
#pragma once

#include <string>
#include <string_view>

struct GameModel;
struct TGameSetup;
struct TGalanor;
struct TShadowRizu;
struct TFortress;
struct TRuneRing;

// One record's line, without its line end.
std::string formatGalanorRecord(const TGalanor& unit);
// Fields 3 and 4 carry the leader values in memory, which a read draws anew.
std::string formatShadowRizuRecord(const TShadowRizu& unit);
std::string formatFortressRecord(const TFortress& fortress);
std::string formatRuneRingRecord(const TRuneRing& ring);
// The game-info line up to the scenario number, as a saved game holds it:
// the best scores stay in the settings file.
std::string formatSavedGameInfo(const TGameSetup& gameSetup);

// Each writes its file whole, one line per record (CR LF after each), to a
// temporary file renamed into place, so a failure leaves the old file as it
// was. True on success.
bool writeGameInfoFile(GameModel& game, std::string_view fileName);
bool writeGalanorFile(GameModel& game, std::string_view fileName);
bool writeShadowRizuFile(GameModel& game, std::string_view fileName);
bool writeFortressFile(GameModel& game, std::string_view fileName);
bool writeRuneRingFile(GameModel& game, std::string_view fileName);
