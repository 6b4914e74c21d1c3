/*
 * Runs the video options screen as a loop over a working copy of the display settings, held in a
 * DisplayChoice that starts as the saved setup. Each pass redraws the screen, moves the menu
 * cursor by pointer or keys, and on Activate toggles the highlighted setting and mirrors the copy
 * into the menu's frames through showChoice. After Return, only the tile set goes straight into
 * the setup. The resolution and full-screen fields change only after confirmRestart answers yes. A
 * closed window leaves the loop without touching the setup or the file.
 */
#include "ui/video_options.h"

#include "rules/presentation.h"
#include "ui/front_end_text.h"
#include "ui/game_screen.h"
#include "ui/menu_input.h"
#include "world/game_info.h"
#include "world/scenario_facts.h"

#include <string>

namespace {

// The question box is drawn at this alpha, and alpha goes back to 1 right after, so later drawing
// is opaque.
constexpr float infoBoxOpacity = 0.95f;

// The setup's display fields are written only once the player leaves, so toggling back and forth
// costs nothing.
struct DisplayChoice {
    int xRes;
    int yRes;
    int fullScreen;
    int oldTileSet;

    // The tile set is left out of the comparison because it takes effect without a restart.
    bool sameDisplay(const TGameSetup& setup) const {
        return xRes == setup.xRes && yRes == setup.yRes && fullScreen == setup.fullScreen;
    }
};

void toggleResolution(DisplayChoice& choice) {
    // Anything but 800 x 600 counts as the large mode, so 1024 x 768 goes to 800 x 600 and 800 x
    // 600 to 1024 x 768.
    const bool small = choice.xRes == 800 && choice.yRes == 600;
    choice.xRes = small ? 1024 : 800;
    choice.yRes = small ? 768 : 600;
}

void showChoice(TGraphicSelector& menu, const DisplayChoice& choice) {
    // The 0/1 flags serve directly as frame numbers; the resolution frame is 0 for 800 x 600 and 1
    // otherwise.
    menu.resLevelFrame = choice.xRes == 800 && choice.yRes == 600 ? 0 : 1;
    menu.fsLevelFrame = choice.fullScreen;
    menu.tsLevelFrame = choice.oldTileSet;
}

void drawScreen(GameScreen& game) {
    media::Media& m = game.media;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    // The whole screen is cleared and redrawn each pass; callers draw on top and flip.
    m.cls();
    game.graphicMenu.drawBackground(m, cx, cy, game.gameSetup.xRes);
    game.graphicMenu.drawMenu(m, cx, cy);
    writeHeading(game, "Video Options", cx - 120, 50);
    writeOutlined(game,
                  "Note: Changes to the resolution or fullscreen/window mode will require the "
                  "program to Exit.",
                  cx - 320, 100);
    writeOutlined(game,
                  "Also, Fullscreen mode may cause flickering and/or desktop resizing on some "
                  "configurations.",
                  cx - 320, 120);
}

// Asks whether to end the program for the new display mode; true for yes.
bool confirmRestart(GameScreen& game) {
    media::Media& m = game.media;
    TGameText& text = game.gameText;
    ScreenInput input(m);
    // Any key other than y or n redraws the question and waits again.
    for (;;) {
        drawScreen(game);
        text.infoBoxTxt = "Changes to the Graphics require a restart, okay? (y/n)";
        text.infoBoxTxtLength = 54;
        text.infoBoxTxt2 = "(Please restart after the game has exited)";
        text.infoBoxTxt2Length = 42;
        m.setAlpha(infoBoxOpacity);
        text.drawInfoBox(m, game.screenCentreX, game.screenCentreY);
        m.setAlpha(1.0f);
        m.flip(-1);
        const int answer = input.nextCharacter();
        // A close request ends the question as a no, since the answer then is neither y nor Y.
        if (answer == 'y' || answer == 'Y' || answer == 'n' || answer == 'N' ||
            m.closeRequested()) {
            text.infoBoxTxt.clear();
            text.infoBoxTxt2.clear();
            text.infoBoxTxtLength = 0;
            text.infoBoxTxt2Length = 0;
            return answer == 'y' || answer == 'Y';
        }
    }
}

} // namespace

VideoOptionsOutcome videoOptions(GameScreen& game, Presentation& presentation) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    TGraphicSelector& menu = game.graphicMenu;
    const int cy = game.screenCentreY;
    // Starting from the saved values means Return without changes finds the same display.
    DisplayChoice choice{setup.xRes, setup.yRes, setup.fullScreen, setup.oldTileSet};
    showChoice(menu, choice);
    menu.cursorY = graphicMenuRow(GraphicMenuItem::FullScreen, cy);
    MenuInput input(game, presentation);

    for (;;) {
        menu.updateFrames(cy);
        drawScreen(game);
        m.flip(-1);
        if (m.closeRequested()) return VideoOptionsOutcome::Back;
        if (const std::optional<int> pointerY = input.movedPointerY()) {
            if (const auto item = graphicMenuItemAt(*pointerY, cy))
                menu.cursorY = graphicMenuRow(*item, cy);
        }
        const MenuCommand command = input.read();
        input.endPass();
        if (command == MenuCommand::Down) menu.down(cy);
        if (command == MenuCommand::Up) menu.up(cy);
        // Up and Down only move the cursor; only Activate changes the choice.
        if (command != MenuCommand::Activate) continue;
        const std::optional<GraphicMenuItem> item = menu.highlighted(cy);
        // 1 - flag swaps 0 and 1.
        if (item == GraphicMenuItem::FullScreen) choice.fullScreen = 1 - choice.fullScreen;
        if (item == GraphicMenuItem::Resolution) toggleResolution(choice);
        if (item == GraphicMenuItem::TileSet) choice.oldTileSet = 1 - choice.oldTileSet;
        // The frames are refreshed before a Return break too, and the loop goes on for every other
        // item.
        showChoice(menu, choice);
        if (item == GraphicMenuItem::Return) break;
    }

    // The pieces' pictures follow the tile set from the next frame on; the
    // map's tiles are laid out afresh when a game starts.
    setup.oldTileSet = choice.oldTileSet;
    // Same display mode: the new tile set is saved and no question is asked.
    if (choice.sameDisplay(setup)) {
        writeSettings(game, settingsFileName);
        return VideoOptionsOutcome::Back;
    }
    // A no returns without writing the file or changing the display fields.
    if (!confirmRestart(game)) return VideoOptionsOutcome::Back;
    setup.xRes = choice.xRes;
    setup.yRes = choice.yRes;
    setup.fullScreen = choice.fullScreen;
    writeSettings(game, settingsFileName);
    return VideoOptionsOutcome::Restart;
}
