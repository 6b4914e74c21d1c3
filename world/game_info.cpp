#include "world/game_info.h"

#include "world/game_model.h"
#include "world/piece_readers.h"
#include "world/record_text.h"
#include "world/scenario_facts.h"

#include <algorithm>

namespace {

// The longest war the turn counter and the status lines are meant for; the
// game itself sets 40, 45 or 50.
constexpr int mostTurns = 999;
// Far more troops than every army and garrison of a scenario hold together,
// so the totals still add up without overflowing.
constexpr int mostLosses = 100'000'000;
constexpr int bestScore = 100; // scores are percentages

// What the rules can use of each counter of the line (the flags are held to
// 0 or 1 as they are read). Anything outside is damage or a hand edit: left
// as it stands, a level of 0 shows no difficulty and hides every fortress,
// and counters near the integer limit overflow as the turns go by.
struct CounterRange {
    int TGameSetup::*counter;
    int lowest;
    int highest;
};

constexpr CounterRange counterRanges[] = {
    {&TGameSetup::gUnits, 0, galanorRecords},
    {&TGameSetup::slUnits, 0, shadowRizuRecords},
    {&TGameSetup::level, 1, 3},
    {&TGameSetup::turns, 1, mostTurns},
    {&TGameSetup::currentTurn, 1, mostTurns},
    {&TGameSetup::currentPhase, 1, 6},
    {&TGameSetup::fortresses, 0, fortressRecords},
    {&TGameSetup::citadels, 0, fortressRecords},
    {&TGameSetup::fortressesG, 0, fortressRecords},
    {&TGameSetup::fortressesSL, 0, fortressRecords},
    {&TGameSetup::runeRings, 0, runeRingRecords},
    {&TGameSetup::runeRingsG, 0, runeRingRecords},
    {&TGameSetup::runeRingsSL, 0, runeRingRecords},
    {&TGameSetup::gUnitsLeft, 0, galanorRecords},
    {&TGameSetup::slUnitsLeft, 0, shadowRizuRecords},
    {&TGameSetup::totalGWarriorLosses, 0, mostLosses},
    {&TGameSetup::totalGRiderLosses, 0, mostLosses},
    {&TGameSetup::totalSLWarriorLosses, 0, mostLosses},
    {&TGameSetup::totalSLRiderLosses, 0, mostLosses},
    {&TGameSetup::scenario1Score, 0, bestScore},
    {&TGameSetup::scenario2Score, 0, bestScore},
};

// Only the two display modes the screens are laid out for exist; anything
// else in the file (an empty field, a hand edit) would open a window the
// layouts cannot fill.
void keepDisplayModeValid(TGameSetup& s) {
    if (s.xRes == 1024 && s.yRes == 768) return;
    s.xRes = 800;
    s.yRes = 600;
}

void keepCountersInRange(TGameSetup& s) {
    for (const CounterRange& range : counterRanges)
        s.*range.counter = std::clamp(s.*range.counter, range.lowest, range.highest);
}

} // namespace

void applyGameInfoLine(TGameSetup& s, std::string_view line, int skipScores) {
    const int lastField = skipScores == 0 ? static_cast<int>(layout::gameInfo.size())
                                          : layout::gameInfoFieldsWithoutScores;
    readRecord(s, layout::gameInfo, RecordFields(line), IntegerRange::Unlimited, lastField);
    keepCountersInRange(s);
    keepDisplayModeValid(s);
}

void readGameInfo(GameModel& game, std::string_view fileName, int skipScores) {
    auto stream = game.files.open(fileName, true, false);
    if (!stream) return;
    applyGameInfoLine(game.gameSetup, stream->readFieldsLine(RecordFields::longestField),
                      skipScores);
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
