#include "app/scenario_progression.h"

#include "app/game.h"
#include "app/player_turn.h"
#include "app/turn_sequence.h"
#include "world/map_reader.h"
#include "world/scenario_facts.h"
#include "world/scenario_loader.h"
#include "world/transitions.h"

namespace {

bool campaignGoesOn(const TGameSetup& setup) {
    return setup.scenario == 0 && setup.campaignMode == 1;
}

// Loads the second scenario with the first one's army; false when one of its
// files is missing and nothing was loaded.
bool enterSecondScenario(Game& game) {
    const ScenarioFiles& files = secondScenarioFacts.files;
    loadSecondScenario(game, galanorsCarriedOver, files.shadowRizu, files.fortress, files.runeRing,
                       files.terrain, files.region);
    return game.gameSetup.scenario == 1;
}

} // namespace

void reloadFirstScenario(Game& game) {
    const ScenarioFiles& files = firstScenarioFacts.files;
    loadGameFiles(game, settingsFileName, files.galanor, files.shadowRizu, files.fortress,
                  files.runeRing, 1);
    loadMapFiles(game, files.terrain, files.region);
    clearTransitions(game);
    buildTransitions(game, files.terrain);
}

GameExit finishGame(Game& game, GameExit exit) {
    media::Media& m = game.media;
    while (exit == GameExit::Defeat || exit == GameExit::Victory) {
        // The victory chorus plays until the scenario is left.
        m.pauseChannel(game.musicChannels[victoryChannel]);
        // Without the second scenario's files the campaign ends with this
        // victory, as a single scenario would.
        if (exit == GameExit::Victory && campaignGoesOn(game.gameSetup) &&
            enterSecondScenario(game)) {
            const std::optional<GameExit> opening = openCampaignScenario(game);
            exit = opening ? *opening : playGalanorTurns(game);
            continue;
        }
        reloadFirstScenario(game);
        break;
    }
    return exit;
}
