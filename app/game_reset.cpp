/*
 * Reloads the first scenario's settings, pieces and map over the running game; abandonGame uses
 * this to drop a game in progress.
 */
#include "app/game_reset.h"

#include "app/game.h"
#include "app/startup.h"
#include "world/map_reader.h"
#include "world/scenario_facts.h"
#include "world/scenario_loader.h"
#include "world/transitions.h"
#include "world/visibility.h"

void resetToStartupFiles(Game& game) {
    if (!checkStartupFiles(game)) return;
    const ScenarioFiles& files = firstScenarioFacts.files;
    loadGameFiles(game, settingsFileName, files.galanor, files.shadowRizu, files.fortress,
                  files.runeRing, 1);
    // The game may have been in the second scenario: its map goes too.
    loadMapFiles(game, files.terrain, files.region);
    // The old transitions are cleared before they are rebuilt from the new terrain, and visibility
    // is recomputed after everything else is read.
    clearTransitions(game);
    buildTransitions(game, files.terrain);
    refreshVisibility(game);
}

GameExit abandonGame(Game& game) {
    resetToStartupFiles(game);
    // This is the flag that end_of_turn's gameLeft() tests.
    game.gameSetup.quit = 1;
    game.mouseControls.oFrame = 0;
    pauseMusic(game);
    return GameExit::Quit;
}
