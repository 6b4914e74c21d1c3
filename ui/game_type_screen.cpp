/*
 * Runs the chooser as two loops, each of which redraws the whole screen and flips on every pass.
 * askGameType moves the highlight by pointer and menu commands. When the player activates a row,
 * it either returns Campaign or sets drawScenarioBackGround and hands over to pickScenario.
 * pickScenario redraws the same screen, now with both scenario blocks shown, until a key, joystick
 * button or click picks one. Both loops return WindowClosed as soon as a close is requested after
 * a flip.
 */
#include "ui/game_type_screen.h"

#include "rules/presentation.h"
#include "ui/front_end_text.h"
#include "ui/game_screen.h"
#include "ui/menu_input.h"

#include <array>

namespace {

// Six description lines at this spacing run from cy + 125 down to cy + 225.
constexpr int lineSpacing = 20;

// titleDx and linesDx are the x offsets from the centre for the title and for the description
// lines.
struct ScenarioBlock {
    int titleDx;
    int linesDx;
    const char* title;
    std::array<const char*, 6> lines;
    // Where a click picks it, relative to the centre.
    int left, right;
};

// Both blocks share this vertical click band, cy + 75 to cy + 275 inclusive.
constexpr int blockTop = 75;
constexpr int blockBottom = 275;

// Between the two blocks' click bands, cx - 9 to cx + 9 picks nothing. The second block's empty
// last entry keeps the array at six lines, and it is still passed to writeOutlined.
constexpr std::array<ScenarioBlock, 2> blocks = {{
    {-310,
     -375,
     "Scenario #1 - Resistance in Galanor",
     {"There had been peace in Galanor for a generation.",
      "But the new ShadowRizu leader, Zaressth, has been",
      "planning an invasion - and the ShadowLords launch",
      "a surprise attack.  You must mobilise the Galanor",
      "troops, defend the Citadel in Yarthros, and then",
      "push the ShadowLords back to their Citadel."},
     -390,
     -10},
    {30,
     25,
     "Scenario #2 - Pursuit through the Northern Wastes",
     {"Galanor had withstood the ShadowRizu attack and",
      "attacked their Citadel, but their leader Zaressth",
      "has escaped and fled to the Northern Wastes.  You",
      "must follow him North and finally defeat him once", "and for all.", ""},
     10,
     390},
}};

// The block under the pointer: 0 for the first scenario, 1 the second.
std::optional<int> blockAt(const GameScreen& game, int x, int y) {
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    // With cy = 300, a click at y 375 or y 575 can pick a block, but y 374 cannot.
    if (y < cy + blockTop || y > cy + blockBottom) return std::nullopt;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (x >= cx + blocks[i].left && x <= cx + blocks[i].right) return static_cast<int>(i);
    }
    return std::nullopt;
}

void drawChooser(GameScreen& game) {
    media::Media& m = game.media;
    const int cx = game.screenCentreX;
    const int cy = game.screenCentreY;
    TGameTypeSelector& menu = game.gameTypeMenu;
    // The whole screen is cleared and redrawn on each pass, so nothing from the previous frame is
    // left behind.
    m.cls();
    menu.drawBackground(m, cx, cy, game.gameSetup.xRes);
    menu.drawMenu(m, cx, cy);
    writeHeading(game, "Campaign or Scenario Mode", cx - 230, 50);
    writeOutlined(game,
                  "Select if you want to start a new Campaign, or if you just want to play an "
                  "individual Scenario.",
                  cx - 300, 100);
    // Until Scenario has been activated, only the captions, the heading and the instruction line
    // are shown.
    if (menu.drawScenarioBackGround != 1) return;
    writeOutlined(game, "Click or Select (1) or (2) to select a Scenario", cx - 150, cy + 40);
    for (const ScenarioBlock& block : blocks) {
        writeOutlined(game, block.title, cx + block.titleDx, cy + 85);
        // Description lines start 40 pixels below their block's title.
        int y = cy + 125;
        for (const char* line : block.lines) {
            writeOutlined(game, line, cx + block.linesDx, y);
            y += lineSpacing;
        }
    }
}

// The hand over a scenario block, the system pointer elsewhere.
void drawPointer(GameScreen& game) {
    media::Media& m = game.media;
    const int x = m.mouseX();
    const int y = m.mouseY();
    // While the pointer is over a block, the system pointer is hidden on every frame and the hand
    // is drawn at the pointer's position. Elsewhere the system pointer is shown again only if it
    // is not already visible.
    if (blockAt(game, x, y)) {
        m.hidePointer();
        game.mouseControls.drawCursor(m, x, y);
    } else if (!m.pointerShown()) {
        m.showPointer();
    }
}

GameTypeChoice pickScenario(GameScreen& game) {
    media::Media& m = game.media;
    ScreenInput input(m);
    for (;;) {
        drawChooser(game);
        drawPointer(game);
        m.flip(-1);
        if (m.closeRequested()) return GameTypeChoice::WindowClosed;
        const int character = input.nextCharacter();
        std::optional<int> clicked;
        // The click position is read only on a left click, so hovering over a block never picks
        // it.
        if (input.leftClicked()) clicked = blockAt(game, m.mouseX(), m.mouseY());
        m.flushKeys();
        // Key 1, joystick button 0 or a click on the left block picks the first scenario. Any
        // other input just redraws the screen.
        if (character == '1' || input.joystickButtonDown(0) || clicked == 0)
            return GameTypeChoice::FirstScenario;
        if (character == '2' || input.joystickButtonDown(1) || clicked == 1)
            return GameTypeChoice::SecondScenario;
    }
}

} // namespace

GameTypeChoice askGameType(GameScreen& game, Presentation& presentation) {
    media::Media& m = game.media;
    TGameTypeSelector& menu = game.gameTypeMenu;
    const int cy = game.screenCentreY;
    // Each call starts with Campaign highlighted and the blocks hidden, whatever the previous call
    // left behind.
    menu.highlight(GameTypeItem::Campaign, cy);
    menu.drawScenarioBackGround = 0;
    MenuInput input(game, presentation);
    for (;;) {
        menu.updateFrames(cy);
        drawChooser(game);
        m.flip(-1);
        if (m.closeRequested()) return GameTypeChoice::WindowClosed;
        // A moved pointer highlights the row under it before the command is read, so an Activate
        // read in the same pass acts on that row.
        if (const std::optional<int> pointerY = input.movedPointerY()) {
            if (const auto item = gameTypeItemAt(*pointerY, cy)) menu.highlight(*item, cy);
        }
        const MenuCommand command = input.read();
        input.endPass();
        if (command == MenuCommand::Down) menu.down(cy);
        if (command == MenuCommand::Up) menu.up(cy);
        // Commands other than Activate only move the highlight and redraw.
        if (command != MenuCommand::Activate) continue;
        const std::optional<GameTypeItem> item = menu.highlighted(cy);
        if (item == GameTypeItem::Campaign) return GameTypeChoice::Campaign;
        if (item == GameTypeItem::Scenario) {
            // This is set before pickScenario so that its first drawChooser already shows the
            // blocks. It stays 1 until the next askGameType call resets it.
            menu.drawScenarioBackGround = 1;
            return pickScenario(game);
        }
    }
}
