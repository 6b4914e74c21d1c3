#include "app/campaign_start.h"

#include "app/game.h"
#include "world/map_reader.h"
#include "world/scenario_facts.h"
#include "world/scenario_loader.h"
#include "world/transitions.h"

int startCampaign(Game& game) {
    TGameSetup& setup = game.gameSetup;
    media::Media& m = game.media;
    // The difficulty is the one chosen before the game, not the file's.
    const int level = setup.level;
    const ScenarioFiles& files = firstScenarioFacts.files;
    const bool mapsThere = m.fileType(files.region) == media::FileType::File &&
                           m.fileType(files.terrain) == media::FileType::File;
    // Nothing of the last game's armies carries over into this one.
    if (mapsThere) freshPieceRecords(game);
    if (!mapsThere || loadGameFiles(game, settingsFileName, files.galanor, files.shadowRizu,
                                    files.fortress, files.runeRing, 0) == 0) {
        setup.missingStartupFiles = 1;
        return 0;
    }
    setup.level = level;
    setup.campaignMode = 1;
    setup.scenario = 0;
    // A campaign from the first scenario lays the map out afresh.
    loadMapFiles(game, files.terrain, files.region);
    buildTransitions(game, files.terrain);
    return 1;
}
