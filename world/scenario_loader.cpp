#include "world/scenario_loader.h"

#include "rules/handicap.h"
#include "world/game_info.h"
#include "world/game_model.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/scenario_facts.h"
#include "world/transitions.h"
#include "world/visibility.h"

#include <initializer_list>
#include <vector>

namespace {

bool allFilesExist(GameModel& game, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (game.files.type(name) != media::FileType::File) return false;
    }
    return true;
}

void carryArmyOver(GameModel& game) {
    TGameSetup& setup = game.gameSetup;
    setup.currentTurn = 1;
    setup.currentPhase = 1;
    setup.quit = 0;
    setup.scenario = 1;
    setup.totalGWarriorLosses = 0;
    setup.totalGRiderLosses = 0;
    setup.totalSLWarriorLosses = 0;
    setup.totalSLRiderLosses = 0;
    setup.winGame = 0;
    revealAllForBeginner(game);
    // The army enters stacked on the entry hex in list order. The reserves
    // never raised follow it there, still dormant, on top of the stack: left
    // where they stood on the first map they could wake in water or in the
    // enemy's heartland.
    int stackPlace = 0;
    for (bool mobilisedArmy : {true, false}) {
        for (TGalanor& unit : game.galanors) {
            if (unit.alive != 1 || (unit.visible == 1) != mobilisedArmy) continue;
            unit.x = secondScenarioEntry.x;
            unit.y = secondScenarioEntry.y;
            unit.z = stackPlace++;
        }
    }
}

template <typename Record> void freshRecords(std::vector<Record>& records) {
    for (Record& record : records) {
        const int index = record.index;
        record = Record{};
        record.index = index;
    }
}

} // namespace

void freshPieceRecords(GameState& game) {
    freshRecords(game.galanors);
    freshRecords(game.shadowRizus);
    freshRecords(game.fortresses);
    freshRecords(game.runeRings);
    game.battles.clear();
    game.currentUnit = -1;
    game.currentEnemy = -1;
    game.currentFortress = -1;
    game.currentRuneRing = -1;
    game.currentBattle = -1;
}

int loadGameFiles(GameModel& game, std::string_view gameInfoFile, std::string_view galanorFile,
                  std::string_view shadowRizuFile, std::string_view fortressFile,
                  std::string_view runeRingFile, int skipCreation) {
    if (!allFilesExist(game,
                       {gameInfoFile, galanorFile, shadowRizuFile, fortressFile, runeRingFile})) {
        return 0;
    }
    readGameInfo(game, gameInfoFile, 1);
    readGalanorFile(game, galanorFile, skipCreation);
    readShadowRizuFile(game, shadowRizuFile, skipCreation);
    readFortressFile(game, fortressFile, skipCreation);
    readRuneRingFile(game, runeRingFile, skipCreation);
    refreshVisibility(game);
    return 1;
}

int loadSecondScenario(GameModel& game, std::string_view galanorFile,
                       std::string_view shadowRizuFile, std::string_view fortressFile,
                       std::string_view runeRingFile, std::string_view terrainFile,
                       std::string_view regionFile) {
    const bool galanorFileReady =
        galanorFile == galanorsCarriedOver || allFilesExist(game, {galanorFile});
    if (!galanorFileReady || !allFilesExist(game, {shadowRizuFile, fortressFile, runeRingFile,
                                                   terrainFile, regionFile})) {
        return 0;
    }

    TGameSetup& setup = game.gameSetup;
    // A campaign can be won in its very first turn: the army is carried over
    // whenever there is no Galanor file to read, not only after turn 1.
    const bool campaign = setup.currentTurn != 1 || galanorFile == galanorsCarriedOver;
    if (campaign) {
        carryArmyOver(game);
    } else {
        readGalanorFile(game, galanorFile, 1);
        setup.gUnitsLeft = secondScenarioCounts.gUnitsLeftChosenDirectly;
    }

    const SecondScenarioCounts& counts = secondScenarioCounts;
    setup.citadels = counts.citadels;
    setup.fortressesG = counts.fortressesG;
    setup.fortressesSL = counts.fortressesSL;
    setup.runeRingsG = counts.runeRingsG;
    setup.runeRingsSL = counts.runeRingsSL;
    setup.slUnitsLeft = counts.slUnitsLeft;

    readShadowRizuFile(game, shadowRizuFile, 1);
    readFortressFile(game, fortressFile, 1);
    readRuneRingFile(game, runeRingFile, 1);
    loadMapFiles(game, terrainFile, regionFile);
    clearTransitions(game);
    buildTransitions(game, terrainFile);

    // Chosen directly, the game driver strengthens the ShadowLords once the
    // chooser returns, as for any new game.
    if (campaign) applyHandicap(game);
    refreshVisibility(game);
    return 0;
}
