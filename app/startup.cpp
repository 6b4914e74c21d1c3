#include "app/startup.h"

#include "app/game.h"
#include "world/game_info.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/transitions.h"

namespace {

constexpr int splashMilliseconds = 4000;
constexpr int refreshRate = 60;
// What the main menu hands back.
constexpr int frontEndQuit = 2;

} // namespace

void readFirstScenario(Game& game) {
    readGalanorFile(game, "galanor.unit", 0);
    readShadowRizuFile(game, "twarden.unit", 0);
    readFortressFile(game, "fortress.unit", 0);
    readRuneRingFile(game, "runering.unit", 0);
    loadMapFiles(game, "terrain.map", "region.map");
    buildTransitions(game, "terrain.map");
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
    int lastCharacter = 0;
    // Characters 1 to 8 (backspace and the like) do not end the wait.
    while (lastCharacter < 9 && m.mouseHit(1) == 0 && m.joyDown(0, 0) == 0 &&
           m.millisecs() - start < splashMilliseconds && !m.closeRequested()) {
        m.cls();
        m.drawImage(splash, 0, 0, 0);
        m.flip(-1);
        lastCharacter = m.getKey();
    }
}

void runGameCycles(Game& game) {
    media::Media& m = game.media;
    for (;;) {
        game.music.musicChoice = -1;
        m.playSound(game.music.tracks[1], game.musicChannels[1]);
        rememberInitialPointer(game);
        game.gameSetup.quit = 0;

        // The main menu is not built yet: every cycle takes its Quit choice.
        const int choice = frontEndQuit;
        if (choice == frontEndQuit) {
            m.pauseChannel(game.musicChannels[1]);
            game.gameSetup.quit = 1;
            m.closeGraphics();
            return;
        }
    }
}

int runProgram(media::Media& media) {
    Game game(media);
    startUp(game);
    showSplash(game);
    runGameCycles(game);
    return 0;
}
