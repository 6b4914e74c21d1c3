/*
 * Runs the main menu as a loop of MainMenuScreen objects: each pass draws the menu with a title
 * that fades in by elapsed time, reads one menu command and, on Activate, hands the highlighted
 * item to activate(), which either stays on the menu or returns an outcome that runFrontEnd turns
 * into a FrontEndChoice. A Restart outcome builds a new screen, so the cursor, the difficulty
 * frame and the title fade all start over. Messages reach the information box through the shared
 * gameText fields, which showOverMenu fills before drawing and clears afterwards.
 */
#include "app/front_end.h"

#include "app/game.h"
#include "app/load_sequence.h"
#include "app/scenario_start.h"
#include "ui/define_keys.h"
#include "ui/front_end_text.h"
#include "ui/game_type_screen.h"
#include "ui/menu_input.h"
#include "ui/text_pages.h"
#include "ui/video_options.h"

#include <optional>

namespace {

// The title fades in over four seconds, a fortieth every 100 ms.
constexpr int titleFadeSteps = 40;
// With titleSteps_ starting at 1, the fade takes 39 steps of 100 ms and is complete 3.9 s after
// the screen is built.
constexpr int titleFadeStepMs = 100;
constexpr int errorMessageMs = 2000;
// Only the information box is drawn at this opacity; the menu under it is drawn fully opaque.
constexpr float infoBoxOpacity = 0.95f;

// The numbers go to infoBoxTxtLength and infoBoxTxt2Length; each second line is empty, so its
// length is 0.
const InfoMessage missingFilesMessage{"Error: Some config files are missing - please reinstall.",
                                      "", 57, 0};
const InfoMessage loadingMessage{"Loading game, please wait ....", "", 30, 0};
const InfoMessage loadFailedMessage{"Error: failed trying to load game ...", "", 38, 0};

// What the main menu does next.
enum class MenuOutcome { Stay, NewGame, LoadedGame, Quit, Restart };

// One visit to the main menu; it keeps a reference to the game and only the title fade state of
// its own, so it must not outlive `game`.
class MainMenuScreen {
  public:
    // Puts the cursor on the menu's resting row, 100 pixels left of centre, and shows the current
    // difficulty (level 2 shows frame 1). The fade clock starts now.
    explicit MainMenuScreen(Game& game) : game_(game) {
        menuSelector& menu = game.mainMenu;
        menu.cursorY = game.screenCentreY + menuSelector::noRow;
        menu.cursorX = game.screenCentreX - 100;
        menu.diffLevelFrame = game.gameSetup.level - 1;
        fadeStartedAt_ = game.media.millisecs();
    }

    MenuOutcome run() {
        media::Media& m = game_.media;
        const int cy = game_.screenCentreY;
        menuSelector& menu = game_.mainMenu;
        // Held in an optional so that it can be rebuilt in place after an activation that stays on
        // the menu.
        std::optional<MenuInput> input(std::in_place, game_, game_.screen);
        for (;;) {
            menu.updateFrames(cy);
            draw();
            m.flip(-1);
            if (m.closeRequested()) return MenuOutcome::Quit;
            fadeTitle();
            // The missing-files error waits until the title is fully faded in, then ends the menu
            // after 2 s; the player cannot get past it.
            if (titleSteps_ == titleFadeSteps && game_.gameSetup.missingStartupFiles == 1) {
                showOverMenu(missingFilesMessage, errorMessageMs);
                return MenuOutcome::Quit;
            }
            // Moving the pointer highlights the item under it; a pointer that is over no item
            // changes nothing.
            if (const std::optional<int> pointerY = input->movedPointerY()) {
                if (const auto item = mainMenuItemAt(*pointerY, cy)) menu.highlight(*item, cy);
            }
            const MenuCommand command = input->read();
            input->endPass();
            if (command == MenuCommand::Down) menu.down(cy);
            if (command == MenuCommand::Up) menu.up(cy);
            // Only Activate goes further, and with no item highlighted the press is ignored.
            if (command != MenuCommand::Activate) continue;
            const std::optional<MainMenuItem> item = menu.highlighted(cy);
            if (!item) continue;
            const MenuOutcome outcome = activate(*item);
            if (outcome != MenuOutcome::Stay) return outcome;
            // A key still held from the screen just left must not act here.
            input.emplace(game_, game_.screen);
        }
    }

  private:
    // Redraws the whole screen on every pass. Alpha is put back to 1 before the menu, so only the
    // title fades.
    void draw() {
        media::Media& m = game_.media;
        const int cx = game_.screenCentreX;
        const int cy = game_.screenCentreY;
        const menuSelector& menu = game_.mainMenu;
        m.cls();
        menu.drawBackground(m, cx, cy, game_.gameSetup.xRes);
        m.setAlpha(static_cast<float>(titleSteps_) / titleFadeSteps);
        menu.drawTitle(m, cx, cy);
        m.setAlpha(1.0f);
        menu.drawMenu(m, cx, cy);
        drawCredit(game_);
    }

    // Adds one step for each 100 ms that have passed and moves the start mark by exactly 100 ms
    // per step, so leftover time carries over: 350 ms after the start gives three steps and leaves
    // the mark 50 ms behind now. The unsigned subtraction stays correct when the millisecond
    // counter wraps.
    void fadeTitle() {
        const std::uint32_t now = game_.media.millisecs();
        while (titleSteps_ < titleFadeSteps && now - fadeStartedAt_ >= titleFadeStepMs) {
            ++titleSteps_;
            fadeStartedAt_ += titleFadeStepMs;
        }
    }

    // The menu with `message` in the information box, shown for `ms`.
    void showOverMenu(const InfoMessage& message, int ms) {
        media::Media& m = game_.media;
        TGameText& text = game_.gameText;
        text.infoBoxTxt = message.line1;
        text.infoBoxTxt2 = message.line2;
        text.infoBoxTxtLength = message.length1;
        text.infoBoxTxt2Length = message.length2;
        draw();
        m.setAlpha(infoBoxOpacity);
        text.drawInfoBox(m, game_.screenCentreX, game_.screenCentreY);
        m.setAlpha(1.0f);
        m.flip(-1);
        m.delay(ms);
        // Clearing the fields after the wait leaves gameText's information box empty for whatever
        // draws it next.
        text.infoBoxTxt.clear();
        text.infoBoxTxt2.clear();
        text.infoBoxTxtLength = 0;
        text.infoBoxTxt2Length = 0;
    }

    // Quit is tested before the missing-files guard, so the guard never blocks it.
    MenuOutcome activate(MainMenuItem item) {
        if (item == MainMenuItem::Quit) return MenuOutcome::Quit;
        // With the game's files missing only Quit acts.
        if (game_.gameSetup.missingStartupFiles != 0) return MenuOutcome::Stay;
        switch (item) {
        case MainMenuItem::StartGame:
            // FilesMissing goes back through runFrontEnd to a fresh menu, and a closed window ends
            // the front end.
            switch (chooseGameType(game_)) {
            case GameTypeResult::Ready:
                return MenuOutcome::NewGame;
            case GameTypeResult::FilesMissing:
                return MenuOutcome::Restart;
            case GameTypeResult::WindowClosed:
                return MenuOutcome::Quit;
            }
            return MenuOutcome::Stay;
        case MainMenuItem::LoadGame:
            return loadGame();
        case MainMenuItem::Difficulty:
            cycleDifficulty(game_.gameSetup, game_.mainMenu);
            return MenuOutcome::Stay;
        case MainMenuItem::GraphicOptions:
            // A video change that asks for a restart ends the front end with Quit; any other
            // result returns to the menu.
            return videoOptions(game_, game_.screen) == VideoOptionsOutcome::Restart
                       ? MenuOutcome::Quit
                       : MenuOutcome::Stay;
        case MainMenuItem::DefineKeys:
            // Pending keys are flushed first, so that a key already queued is not taken as the
            // first key to define.
            game_.media.flushKeys();
            defineKeys(game_);
            return MenuOutcome::Stay;
        case MainMenuItem::Instructions:
            showInstructions(game_, "backgroundStory.txt", "races.txt");
            return MenuOutcome::Stay;
        case MainMenuItem::About:
            showTextPages(game_, "readme.txt");
            return MenuOutcome::Stay;
        case MainMenuItem::Quit:
            break;
        }
        return MenuOutcome::Quit;
    }

    MenuOutcome loadGame() {
        // With a wait of 0, the loading box stays on screen while runLoadSequence works; a failure
        // adds a second box for 2 s and leaves the menu as it was.
        showOverMenu(loadingMessage, 0);
        if (runLoadSequence(game_, LoadOrigin::MainMenu)) return MenuOutcome::LoadedGame;
        showOverMenu(loadFailedMessage, errorMessageMs);
        return MenuOutcome::Stay;
    }

    Game& game_;
    // Starts at 1, so the first frame already draws the title at 1/40 opacity.
    int titleSteps_ = 1;
    // The moment the current fade step began; it moves forward in 100 ms strides.
    std::uint32_t fadeStartedAt_ = 0;
};

} // namespace

// Each pass constructs a new MainMenuScreen, which resets the cursor and restarts the title fade.
FrontEndChoice runFrontEnd(Game& game) {
    for (;;) {
        // A chosen scenario whose files could not be read starts the menu
        // again, which then reports the missing files.
        switch (MainMenuScreen(game).run()) {
        case MenuOutcome::NewGame:
            return FrontEndChoice::NewGame;
        case MenuOutcome::LoadedGame:
            return FrontEndChoice::LoadedGame;
        case MenuOutcome::Restart:
        case MenuOutcome::Stay:
            continue;
        case MenuOutcome::Quit:
            return FrontEndChoice::Quit;
        }
    }
}

// `ready` stays 0 unless a start function sets it. Only a result of exactly 1 counts as Ready; any
// other value counts as FilesMissing. A closed window returns before any scenario is started.
GameTypeResult chooseGameType(Game& game) {
    int ready = 0;
    switch (askGameType(game, game.screen)) {
    case GameTypeChoice::WindowClosed:
        return GameTypeResult::WindowClosed;
    case GameTypeChoice::Campaign:
        showInstructions(game, "backgroundStory.txt", "races.txt");
        ready = startFirstScenario(game, PlayMode::Campaign);
        break;
    case GameTypeChoice::FirstScenario:
        ready = startFirstScenario(game, PlayMode::SingleScenario);
        break;
    case GameTypeChoice::SecondScenario:
        ready = startSecondScenario(game);
        break;
    }
    return ready == 1 ? GameTypeResult::Ready : GameTypeResult::FilesMissing;
}

// Expert (3) wraps to Beginner (1) with menu frame 0, and Advanced (2) becomes Expert (3) with
// frame 2.
void cycleDifficulty(TGameSetup& setup, menuSelector& menu) {
    // A level outside the three (a damaged settings file) starts again at
    // Beginner.
    setup.level = setup.level >= 1 && setup.level < 3 ? setup.level + 1 : 1;
    menu.diffLevelFrame = setup.level - 1;
}
