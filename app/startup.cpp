#include "app/startup.h"

#include "app/closing_sequences.h"
#include "app/front_end.h"
#include "app/game.h"
#include "app/options_menu.h"
#include "app/player_turn.h"
#include "app/scenario_progression.h"
#include "app/turn_sequence.h"
#include "rules/battle_resolution.h"
#include "rules/galanor_attack.h"
#include "rules/handicap.h"
#include "rules/reinforcements.h"
#include "rules/shadow_rizu_turn.h"
#include "rules/troop_odds.h"
#include "ui/music.h"
#include "ui/screen_input.h"
#include "world/game_info.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/transitions.h"
#include "world/visibility.h"

#include <optional>

namespace {

constexpr int splashMilliseconds = 4000;
constexpr int refreshRate = 60;

} // namespace

void readFirstScenario(Game& game) {
    readGalanorFile(game, "galanor.unit", 0);
    readShadowRizuFile(game, "twarden.unit", 0);
    readFortressFile(game, "fortress.unit", 0);
    readRuneRingFile(game, "runering.unit", 0);
    loadMapFiles(game, "terrain.map", "region.map");
    buildTransitions(game, "terrain.map");
    refreshVisibility(game);
}

bool checkStartupFiles(Game& game) {
    for (const char* name : startupFiles) {
        if (game.media.fileType(name) != media::FileType::File) {
            game.gameSetup.missingStartupFiles = 1;
            return false;
        }
    }
    game.gameSetup.missingStartupFiles = 0;
    return true;
}

void startUp(Game& game) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    m.seedRnd(m.millisecs());
    game.turnRules.frontEnd = runFrontEnd;
    // Each combat phase fights every open battle on the screen: only the side
    // that has just moved can have opened any.
    // The ShadowLords' battles may be fast-forwarded like their march.
    game.turnRules.resolveBattles = [](Game& played, Side side) {
        std::optional<FastForwardAllowed> allowed;
        if (side == Side::ShadowLords) allowed.emplace(played.screen);
        resolveBattles(played, played.screen);
    };
    // A step onto an enemy-held hex opens or joins a battle there, which puts
    // the unit down.
    game.turnRules.galanorAttack = [](Game& played, TPoint hex) {
        return galanorAttack(played, played.screen, hex.x, hex.y) == AttackResult::Engaged;
    };
    game.turnRules.checkDefeat = checkDefeat;
    game.turnRules.checkVictory = checkVictory;
    // The ShadowLords march and attack, weighing the odds when the dice leave
    // the choice open.
    game.turnRules.shadowRizuTurn = [](Game& played) {
        TroopOddsDecision decision;
        FastForwardAllowed allowed(played.screen);
        shadowRizuTurn(played, played.screen, decision);
    };
    game.turnRules.optionsMenu = optionsMenu;
    game.turnRules.mobiliseReinforcements = [](Game& played) {
        mobiliseReinforcements(played, played.screen);
    };

    readGameInfo(game, "gameInfo.unit", 0);
    game.screenCentreX = setup.xRes / 2;
    game.screenCentreY = setup.yRes / 2;

    if (checkStartupFiles(game)) readFirstScenario(game);

    m.openGraphics(setup.xRes, setup.yRes, setup.fullScreen, refreshRate, 0);
    game.buttonShift = setup.xRes > 800 ? 60 : 0;

    m.setBlend(3);
    game.currentFont = m.loadFont("incbin::sylfaen.ttf", 16, 4);
    m.setFont(game.currentFont);
    m.hidePointer();
}

void showSplash(Game& game) {
    media::Media& m = game.media;
    const media::Image& splash =
        game.gameSetup.xRes == 800 ? game.mainMenu.splashScreen800 : game.mainMenu.splashScreen1024;
    const std::uint32_t start = m.millisecs();
    ScreenInput input(m);
    int lastCharacter = 0;
    // Characters 1 to 8 (backspace and the like) do not end the wait.
    while (lastCharacter < 9 && !input.leftClicked() && !input.joystickButtonDown(0) &&
           m.millisecs() - start < splashMilliseconds && !m.closeRequested()) {
        m.cls();
        m.drawImage(splash, 0, 0, 0);
        m.flip(-1);
        lastCharacter = input.nextCharacter();
    }
}

void runGameCycles(Game& game) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    std::optional<GameExit> exit;
    for (;;) {
        // A game loaded from the options menu starts at once, as a loaded
        // game does, without the main menu.
        FrontEndChoice choice = FrontEndChoice::LoadedGame;
        if (exit != GameExit::LoadGame) {
            playTitleTheme(game);
            rememberInitialPointer(game);
            setup.quit = 0;

            choice = game.turnRules.frontEnd ? game.turnRules.frontEnd(game) : FrontEndChoice::Quit;
            m.flushKeys();
        }
        if (choice == FrontEndChoice::NewGame) applyHandicap(game);
        if (choice == FrontEndChoice::NewGame || setup.level == 1) revealAllForBeginner(game);
        refreshVisibility(game);
        if (choice == FrontEndChoice::Quit || m.closeRequested()) break;

        exit = openGame(game, choice);
        stopTitleTheme(game);
        if (!exit) exit = playGalanorTurns(game);
        exit = finishGame(game, *exit);
        // Closing the window ends the program wherever the game stands.
        if (exit == GameExit::WindowClosed) break;
    }
    stopTitleTheme(game);
    setup.quit = 1;
    m.closeGraphics();
}

int runProgram(media::Media& media) {
    Game game(media);
    startUp(game);
    showSplash(game);
    runGameCycles(game);
    return 0;
}
