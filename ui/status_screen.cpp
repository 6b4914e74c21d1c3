/*
 * Draws a modal status panel and loops until the player dismisses it. Before play has got going
 * the panel sits over the main menu; after that it sits over the game's current frame. A small
 * Writer places the text relative to the screen centre and picks colours by side. The fortress and
 * rune-ring tallies come from fortressControl and runeRingControl, which both skip places off the
 * map. fortressListPosition lays the fortress names out in columns.
 */
#include "ui/status_screen.h"

#include "ui/frame_renderer.h"
#include "ui/game_screen.h"
#include "ui/phases.h"
#include "ui/screen_input.h"

namespace {

constexpr float panelOpacity = 0.975f;
// The fortress list runs down in columns of names 20 pixels apart.
constexpr int listRowHeight = 20;
constexpr int listColumnWidth = 100;
constexpr int listLeft = -325;
constexpr int listTop = -80;
constexpr int listBottom = 140;

// The main menu as it stands, behind the status panel before the first turn
// has got under way.
void drawMenuBackdrop(GameScreen& game) {
    media::Media& m = game.media;
    const menuSelector& menu = game.mainMenu;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    menu.drawBackground(m, cx, cy, game.gameSetup.xRes);
    menu.drawTitle(m, cx, cy);
    menu.drawMenu(m, cx, cy);
}

// The game as it stands once play has begun; the menu before that.
void drawBackdrop(GameScreen& game) {
    const TGameSetup& setup = game.gameSetup;
    // Turn 1 phase 1 shows the menu, while turn 1 phase 2 or any phase of turn 2 shows the game.
    // Turn 0 shows the menu whatever the phase.
    if ((setup.currentTurn > 0 && setup.currentPhase > 1) || setup.currentTurn > 1) {
        // present is false so that the panel can be drawn over this frame before the single flip
        // in showStatusScreen.
        drawFrame(game, {.present = false});
    } else {
        game.media.cls();
        drawMenuBackdrop(game);
    }
}

// Holds the centre so that every call can take offsets relative to it, matching the coordinates
// used in drawStatus.
struct Writer {
    GameScreen& game;
    int cx, cy;

    void black(const std::string& text, int dx, int dy) const {
        game.media.setColour(0, 0, 0);
        game.media.drawText(text, static_cast<float>(cx + dx), static_cast<float>(cy + dy));
    }
    void red(const std::string& text, int dx, int dy) const {
        game.media.setColour(255, 0, 0);
        game.media.drawText(text, static_cast<float>(cx + dx), static_cast<float>(cy + dy));
    }
    void white(const std::string& text, int dx, int dy) const {
        // The outline goes down first so that the text is drawn on top of it.
        drawOutline(game, text, cx + dx, cy + dy, 255, 255, 255);
        game.media.drawText(text, static_cast<float>(cx + dx), static_cast<float>(cy + dy));
    }
    // Held by the player in outlined white, by the enemy in black.
    void owned(const std::string& text, int galanorOwned, int dx, int dy) const {
        // Only the value 1 counts as the player's; any other value is drawn as the enemy's.
        if (galanorOwned == 1) {
            white(text, dx, dy);
        } else {
            black(text, dx, dy);
        }
    }
};

void drawStatus(GameScreen& game) {
    const TGameSetup& setup = game.gameSetup;
    const std::string turn = std::to_string(setup.currentTurn);
    const Writer write{game, game.screenCentreX, game.screenCentreY};

    write.red("Turn: " + turn + " of " + std::to_string(setup.turns) +
                  "     Phase: " + phaseName(game, setup.phase()),
              -325, -225);
    write.red("Player: " + setup.ourName + "     Level: " + difficultyName(setup.level), -325,
              -205);
    write.red("Total Losses: ", -325, -185);

    write.black(setup.enemyName + ": ", -325, -170);
    write.black(std::to_string(setup.totalSLWarriorLosses) + " Warriors", -225, -170);
    write.black(std::to_string(setup.totalSLRiderLosses) + " Riders", -225, -155);
    write.white(setup.ourName + ": ", -325, -140);
    write.white(std::to_string(setup.totalGWarriorLosses) + " Warriors", -225, -140);
    write.white(std::to_string(setup.totalGRiderLosses) + " Riders", -225, -125);

    write.black("Fortress Control", -325, -100);
    int row = 0;
    // row advances only for listed fortresses, so off-map fortresses leave no gap in the columns.
    for (const FortressControl& fortress : fortressControl(game)) {
        const TPoint place = fortressListPosition(row++);
        write.owned(fortress.name, fortress.galanorOwned, place.x, place.y);
    }

    write.black("Rune Ring Control", -325, 160);
    const RuneRingControl rings = runeRingControl(game);
    write.black(setup.enemyName + ": ", -325, 175);
    write.black(std::to_string(rings.enemy), -225, 175);
    write.white(setup.ourName + ": ", -325, 190);
    write.white(std::to_string(rings.own), -225, 190);
}

} // namespace

std::vector<FortressControl> fortressControl(const GameScreen& game) {
    std::vector<FortressControl> listed;
    for (const TFortress& fortress : game.fortresses) {
        if (hexgrid::onMapPosition(fortress.x, fortress.y)) {
            listed.push_back({fortress.name, fortress.galanorOwned});
        }
    }
    return listed;
}

RuneRingControl runeRingControl(const GameScreen& game) {
    RuneRingControl control;
    for (const TRuneRing& ring : game.runeRings) {
        if (!hexgrid::onMapPosition(ring.x, ring.y)) continue;
        if (ring.galanorOwned == 1) {
            ++control.own;
        } else {
            ++control.enemy;
        }
    }
    return control;
}

TPoint fortressListPosition(int i) {
    // A column ends where the next name would reach 140 below the centre.
    const int perColumn = (listBottom - listTop + listRowHeight - 1) / listRowHeight;
    // For example, i = 11 starts the second column at (-225, -80), and i = 12 lands at (-225,
    // -60).
    return {listLeft + i / perColumn * listColumnWidth, listTop + i % perColumn * listRowHeight};
}

void showStatusScreen(GameScreen& game) {
    media::Media& m = game.media;
    const TGameSetup& setup = game.gameSetup;
    // The panel is inset 150 by 110 at 1024 x 768; for any other width or height that axis uses
    // 30.
    const float px = setup.xRes == 1024 ? 150.0f : 30.0f;
    const float py = setup.yRes == 768 ? 110.0f : 30.0f;
    ScreenInput input(m);
    for (;;) {
        drawBackdrop(game);
        m.showPointer();
        // The panel is drawn slightly translucent, and the alpha is reset to opaque before the
        // text.
        m.setAlpha(panelOpacity);
        m.drawImage(game.gameText.infoScreen, px, py, 0);
        m.setAlpha(1.0f);
        drawStatus(game);
        m.drawImage(game.pictures.okIntroButton, static_cast<float>(game.screenCentreX - 10),
                    static_cast<float>(game.screenCentreY + 240), 0);
        m.flip(-1);
        // Input is read after each flip, so the screen is drawn at least once before it can close.
        const int character = input.nextCharacter();
        const bool clicked = input.leftClicked();
        const bool button = input.joystickButtonDown(0);
        // The colour is reset to white because the status text leaves black or red behind.
        m.setColour(255, 255, 255);
        // Characters 1 to 8 (backspace and the like) do not close the screen.
        if (character >= 9 || clicked || button || m.closeRequested()) break;
    }
    // The loop shows the pointer on every frame, and it is hidden again only when the screen
    // closes.
    m.hidePointer();
}
