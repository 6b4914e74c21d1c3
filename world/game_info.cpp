#include "world/game_info.h"

#include "world/game_model.h"
#include "world/record_text.h"
#include "world/scenario_facts.h"

namespace {

// Only the two display modes the screens are laid out for exist; anything
// else in the file (an empty field, a hand edit) would open a window the
// layouts cannot fill.
void keepDisplayModeValid(TGameSetup& s) {
    if (s.xRes == 1024 && s.yRes == 768) return;
    s.xRes = 800;
    s.yRes = 600;
}

int flag(int value) {
    return value != 0 ? 1 : 0;
}

} // namespace

void applyGameInfoLine(TGameSetup& s, std::string_view line, int skipScores) {
    const int lastField = skipScores == 0 ? static_cast<int>(layout::gameInfo.size())
                                          : layout::gameInfoFieldsWithoutScores;
    readRecord(s, layout::gameInfo, RecordFields(line), IntegerRange::Unlimited, lastField);
    s.fullScreen = flag(s.fullScreen);
    s.oldTileSet = flag(s.oldTileSet);
    keepDisplayModeValid(s);
}

void readGameInfo(GameModel& game, std::string_view fileName, int skipScores) {
    auto stream = game.files.open(fileName, true, false);
    if (!stream) return;
    applyGameInfoLine(game.gameSetup, stream->readLine(), skipScores);
}

std::string settingsLine(const TGameSetup& s) {
    // The settings keep the counts, display settings, side names and best
    // scores; every game started from them begins at the new-game defaults.
    TGameSetup written = s;
    written.displayHex = 0;
    written.level = 2;
    written.turns = 50;
    written.currentTurn = 1;
    written.currentPhase = 1;
    written.totalGWarriorLosses = 0;
    written.totalGRiderLosses = 0;
    written.totalSLWarriorLosses = 0;
    written.totalSLRiderLosses = 0;
    written.campaignMode = 1;
    written.scenario = 0;
    return formatRecord(written, layout::gameInfo);
}

std::string newBestSettingsLine(const TGameSetup& s) {
    TGameSetup opening = s;
    const NewGameCounts& counts = scoreScreenCounts;
    opening.fortresses = counts.fortresses;
    opening.citadels = counts.citadels;
    opening.fortressesG = counts.fortressesG;
    opening.fortressesSL = counts.fortressesSL;
    opening.runeRings = counts.runeRings;
    opening.runeRingsG = counts.runeRingsG;
    opening.runeRingsSL = counts.runeRingsSL;
    opening.gUnitsLeft = counts.gUnitsLeft;
    opening.slUnitsLeft = counts.slUnitsLeft;
    return settingsLine(opening);
}

int writeSettings(GameModel& game, std::string_view fileName) {
    game.files.writeAtomically(fileName, {settingsLine(game.gameSetup)});
    return 0;
}
