#include "app/scenario_start.h"

#include "app/game.h"
#include "world/map_reader.h"
#include "world/scenario_facts.h"
#include "world/scenario_loader.h"
#include "world/transitions.h"

#include <initializer_list>
#include <string_view>

namespace {

bool allFilesExist(Game& game, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (game.media.fileType(name) != media::FileType::File) return false;
    }
    return true;
}

bool allFilesExist(Game& game, const ScenarioFiles& files) {
    return allFilesExist(game, {files.terrain, files.region, files.galanor, files.shadowRizu,
                                files.fortress, files.runeRing});
}

int reportMissingFiles(Game& game) {
    game.gameSetup.missingStartupFiles = 1;
    return 0;
}

// The new-game counters from the settings file and the first scenario's
// pieces, keeping the difficulty level chosen before.
bool readFirstScenarioPieces(Game& game) {
    TGameSetup& setup = game.gameSetup;
    const int level = setup.level;
    const ScenarioFiles& files = firstScenarioFacts.files;
    if (!allFilesExist(game, files)) return false;
    // Nothing of the last game's armies carries over into this one.
    freshPieceRecords(game);
    if (loadGameFiles(game, settingsFileName, files.galanor, files.shadowRizu, files.fortress,
                      files.runeRing, 0) == 0) {
        return false;
    }
    setup.level = level;
    return true;
}

} // namespace

int startFirstScenario(Game& game, PlayMode mode) {
    if (!readFirstScenarioPieces(game)) return reportMissingFiles(game);
    TGameSetup& setup = game.gameSetup;
    setup.campaignMode = mode == PlayMode::Campaign ? 1 : 0;
    setup.scenario = 0;
    // The first scenario lays the map out afresh.
    const ScenarioFiles& files = firstScenarioFacts.files;
    loadMapFiles(game, files.terrain, files.region);
    buildTransitions(game, files.terrain);
    return 1;
}

int startSecondScenario(Game& game) {
    const ScenarioFiles& files = secondScenarioFacts.files;
    if (!allFilesExist(game, files) || !readFirstScenarioPieces(game)) {
        return reportMissingFiles(game);
    }
    TGameSetup& setup = game.gameSetup;
    setup.campaignMode = 0;
    setup.scenario = 1;
    // Turn 1 makes the loader read the second scenario's own army rather
    // than march a campaign's on.
    setup.currentTurn = 1;
    setup.currentPhase = 1;
    loadSecondScenario(game, files.galanor, files.shadowRizu, files.fortress, files.runeRing,
                       files.terrain, files.region);
    return 1;
}
