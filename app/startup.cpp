#include "app/startup.h"

#include "app/campaign_start.h"
#include "app/game.h"
#include "app/player_turn.h"
#include "app/turn_sequence.h"
#include "rules/battle_resolution.h"
#include "rules/galanor_attack.h"
#include "rules/handicap.h"
#include "rules/reinforcements.h"
#include "ui/screen_input.h"
#include "world/game_info.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/transitions.h"
#include "world/visibility.h"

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
    // Each combat phase fights every open battle on the screen: only the side
    // that has just moved can have opened any.
    game.turnRules.resolveBattles = [](Game& played, Side) {
        resolveBattles(played, played.screen);
    };
    // A step onto an enemy-held hex opens or joins a battle there, which puts
    // the unit down.
    game.turnRules.galanorAttack = [](Game& played, TPoint hex) {
        return galanorAttack(played, played.screen, hex.x, hex.y) == AttackResult::Engaged;
    };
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

FrontEndChoice startCampaignChoice(Game& game) {
    return game.gameSetup.missingStartupFiles == 0 && startCampaign(game) == 1
               ? FrontEndChoice::NewGame
               : FrontEndChoice::Quit;
}

void runGameCycles(Game& game) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    for (;;) {
        game.music.musicChoice = -1;
        m.playSound(game.music.tracks[1], game.musicChannels[1]);
        rememberInitialPointer(game);
        setup.quit = 0;

        const FrontEndChoice choice =
            game.turnRules.frontEnd ? game.turnRules.frontEnd(game) : startCampaignChoice(game);
        m.flushKeys();
        if (choice == FrontEndChoice::NewGame) applyHandicap(game);
        if (choice == FrontEndChoice::NewGame || setup.level == 1) revealAllForBeginner(game);
        refreshVisibility(game);
        if (choice == FrontEndChoice::Quit || m.closeRequested()) break;

        std::optional<GameExit> exit = openGame(game, choice);
        m.pauseChannel(game.musicChannels[1]);
        if (!exit) exit = playerTurn(game);
        // Closing the window ends the program wherever the game stands.
        if (exit == GameExit::WindowClosed) break;
    }
    m.pauseChannel(game.musicChannels[1]);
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
