/*
 * Loads the main menu's pictures and keeps its highlight as a screen y, cursorY, measured from the
 * screen centre cy. Every row position comes from mainMenuRow, so the keyboard moves (down, up),
 * the pointer test (mainMenuItemAt) and drawMenu share one layout. highlighted turns the cursor
 * back into an item, and updateFrames sets each caption's frame from it, so updateFrames must run
 * after the cursor moves and before drawMenu.
 */
#include "ui/main_menu.h"

#include <array>

namespace {

// Every caption is cut into `cells` frames of one size: two for the plain and highlighted looks,
// three for the difficulty name.
media::Image caption(media::Media& m, const char* name, int cells = 2) {
    return m.loadAnimImage(std::string("incbin::") + name, 224, 40, 0, cells);
}

constexpr float highlightOpacity = 0.3f;

// A caption picture paired with its frame; the pointer refers into the menu given to captions, so
// it is valid only while that menu lives.
struct Caption {
    const media::Image* image;
    int frame;
};

// Lists the captions in MainMenuItem order, so a caption's place in the array is its item's index,
// which drawMenu uses to find its row.
std::array<Caption, mainMenuItemCount> captions(const menuSelector& menu) {
    return {{{&menu.startGame, menu.startGameFrame},
             {&menu.loadGame, menu.loadGameFrame},
             {&menu.difficulty, menu.difficultyFrame},
             {&menu.graphicOptions, menu.graphicOptionsFrame},
             {&menu.defineKeys, menu.defineKeysFrame},
             {&menu.instructions, menu.instructionFrame},
             {&menu.about, menu.aboutFrame},
             {&menu.quit, menu.quitFrame}}};
}

} // namespace

menuSelector menuSelector::Create(media::Media& m) {
    menuSelector menu;
    menu.menuHighLight = m.loadImage("incbin::mainMenuHighlight.png");
    menu.background = m.loadImage("incbin::redBackground.png");
    menu.background1024 = m.loadImage("incbin::redBackground1024.png");
    menu.title = m.loadImage("incbin::TWardenTitle.png");
    menu.startGame = caption(m, "startGameText.png");
    menu.loadGame = caption(m, "loadGameText.png");
    menu.difficulty = caption(m, "difficultyText.png");
    menu.graphicOptions = caption(m, "graphicOptionsText.png");
    menu.defineKeys = caption(m, "defineKeysText.png");
    menu.instructions = caption(m, "instructionsText.png");
    menu.about = caption(m, "introduction.png");
    menu.quit = caption(m, "quitText.png");
    menu.diffLevel = caption(m, "diffLevelText.png", 3);
    menu.splashScreen800 = m.loadImage("incbin::splash800x600.png");
    menu.splashScreen1024 = m.loadImage("incbin::splash1024x768.png");
    return menu;
}

// Any width other than 800 gets the 1024 backdrop; cx and cy are not used.
void menuSelector::drawBackground(media::Media& m, int, int, int xRes) const {
    m.drawImage(xRes == 800 ? background : background1024, 0, 0, 0);
}

void menuSelector::drawTitle(media::Media& m, int cx, int cy) const {
    // The title's top-left corner is 200 left of and 275 above the centre.
    m.drawImage(title, static_cast<float>(cx - 200), static_cast<float>(cy - 275), 0);
}

void menuSelector::drawMenu(media::Media& m, int cx, int cy) const {
    const float left = static_cast<float>(cx - 100);
    int item = 0;
    for (const Caption& c : captions(*this)) {
        // Row of item k is cy - 125 + 50k: StartGame (0) is 125 above the centre and Quit (7) is
        // 225 below it.
        const int row = mainMenuRow(static_cast<MainMenuItem>(item++), cy);
        m.drawImage(*c.image, left, static_cast<float>(row), c.frame);
    }
    // Drawn to the right of the Difficulty row, which is cy - 25.
    m.drawImage(diffLevel, static_cast<float>(cx + 175), static_cast<float>(cy - 25),
                diffLevelFrame);
    // The highlight sits 10 left of and 3 above the difficulty name at 30% opacity; alpha goes
    // back to full so later draws are not faded.
    m.setAlpha(highlightOpacity);
    m.drawImage(menuHighLight, static_cast<float>(cx + 165), static_cast<float>(cy - 28), 0);
    m.setAlpha(1.0f);
}

void menuSelector::down(int cy) {
    // Moves only while the cursor is at least one row above Quit, so from About (cy + 175) it
    // reaches Quit (cy + 225) and stops there; from noRow it moves onto StartGame.
    if (cursorY <= mainMenuRow(MainMenuItem::Quit, cy) - rowSpacing) cursorY += rowSpacing;
}

void menuSelector::up(int cy) {
    // Moves while the cursor is on StartGame's row or below, so from StartGame (cy - 125) it
    // reaches noRow (cy - 175) and goes no higher.
    if (cursorY >= mainMenuRow(MainMenuItem::StartGame, cy)) cursorY -= rowSpacing;
}

std::optional<MainMenuItem> menuSelector::highlighted(int cy) const {
    // Offset from StartGame's row; e.g. cursorY = cy + 25 gives offset 150, index 3,
    // GraphicOptions. noRow gives -50 and is rejected, as is any y between rows.
    const int offset = cursorY - (cy + firstRow);
    if (offset < 0 || offset % rowSpacing != 0) return std::nullopt;
    const int index = offset / rowSpacing;
    // Rows below Quit also give no item.
    if (index >= mainMenuItemCount) return std::nullopt;
    return static_cast<MainMenuItem>(index);
}

void menuSelector::highlight(MainMenuItem item, int cy) {
    cursorY = mainMenuRow(item, cy);
}

void menuSelector::updateFrames(int cy) {
    const std::optional<MainMenuItem> current = highlighted(cy);
    // Comparing an empty optional with an item is false, so with nothing highlighted every caption
    // gets frame 0; diffLevelFrame is left as it was.
    const auto frameOf = [current](MainMenuItem item) { return current == item ? 1 : 0; };
    startGameFrame = frameOf(MainMenuItem::StartGame);
    loadGameFrame = frameOf(MainMenuItem::LoadGame);
    difficultyFrame = frameOf(MainMenuItem::Difficulty);
    graphicOptionsFrame = frameOf(MainMenuItem::GraphicOptions);
    defineKeysFrame = frameOf(MainMenuItem::DefineKeys);
    instructionFrame = frameOf(MainMenuItem::Instructions);
    aboutFrame = frameOf(MainMenuItem::About);
    quitFrame = frameOf(MainMenuItem::Quit);
}

int mainMenuRow(MainMenuItem item, int cy) {
    return cy + menuSelector::firstRow + static_cast<int>(item) * menuSelector::rowSpacing;
}

// Rows are tested top to bottom. With cy = 300 StartGame's row is 175, so y 176 to 225 give
// StartGame and y 226 gives LoadGame; y at or above 175, or below 575 (Quit's span), gives none.
std::optional<MainMenuItem> mainMenuItemAt(int pointerY, int cy) {
    for (int index = 0; index < mainMenuItemCount; ++index) {
        const auto item = static_cast<MainMenuItem>(index);
        const int row = mainMenuRow(item, cy);
        if (pointerY > row && pointerY <= row + menuSelector::rowSpacing) return item;
    }
    return std::nullopt;
}
