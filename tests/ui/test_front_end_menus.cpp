// The front-end menus' rows and the rules of the define-keys and text-page
// screens, without drawing.
#include "ui/define_keys.h"
#include "ui/game_type_menu.h"
#include "ui/graphic_menu.h"
#include "ui/main_menu.h"
#include "ui/text_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int cy = 300;

// The item highlighted after pressing `keys` (D down, U up) from a menu
// that has just opened with nothing highlighted.
std::optional<MainMenuItem> afterKeys(const std::string& keys) {
    menuSelector menu;
    menu.cursorY = cy + menuSelector::noRow;
    for (char key : keys) {
        if (key == 'D') menu.down(cy);
        if (key == 'U') menu.up(cy);
    }
    return menu.highlighted(cy);
}

} // namespace

TEST(MainMenuRows, CursorLimits) {
    struct Case {
        const char* keys;
        std::optional<MainMenuItem> highlighted;
    };
    const Case cases[] = {
        {"", std::nullopt}, // nothing highlighted when the menu opens
        {"D", MainMenuItem::StartGame},
        {"DDD", MainMenuItem::Difficulty},
        {"DDDDDDDD", MainMenuItem::Quit},
        {"DDDDDDDDD", MainMenuItem::Quit}, // Down stops at Quit
        {"DDDDDDDDDDDDU", MainMenuItem::About},
        {"DU", std::nullopt},   // Up returns to the row where nothing is highlighted
        {"DUUU", std::nullopt}, // and goes no higher
        {"DUUUD", MainMenuItem::StartGame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterKeys(c.keys), c.highlighted) << c.keys;
}

TEST(MainMenuRows, OnlyTheHighlightedCaptionShowsItsSecondCell) {
    menuSelector menu;
    menu.highlight(MainMenuItem::About, cy);
    menu.updateFrames(cy);
    EXPECT_EQ(menu.aboutFrame, 1);
    EXPECT_EQ(menu.startGameFrame + menu.loadGameFrame + menu.difficultyFrame +
                  menu.graphicOptionsFrame + menu.defineKeysFrame + menu.instructionFrame +
                  menu.quitFrame,
              0);
    menu.cursorY = cy + menuSelector::noRow;
    menu.updateFrames(cy);
    EXPECT_EQ(menu.aboutFrame, 0);
}

TEST(MainMenuRows, PointerPicksTheRowItIsIn) {
    // Rows start 125 above the centre, 50 apart; a row runs from just below
    // its top to 50 below it.
    struct Case {
        int y;
        std::optional<MainMenuItem> item;
    };
    const Case cases[] = {
        {cy - 125, std::nullopt},
        {cy - 124, MainMenuItem::StartGame},
        {cy - 75, MainMenuItem::StartGame},
        {cy - 74, MainMenuItem::LoadGame},
        {cy + 275, MainMenuItem::Quit},
        {cy + 276, std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainMenuItemAt(c.y, cy), c.item) << c.y;
}

TEST(VideoMenuRows, ReturnRowSitsBelowAGap) {
    TGraphicSelector menu;
    menu.cursorY = graphicMenuRow(GraphicMenuItem::FullScreen, cy);
    const GraphicMenuItem down[] = {GraphicMenuItem::Resolution, GraphicMenuItem::TileSet,
                                    GraphicMenuItem::Return, GraphicMenuItem::Return};
    for (GraphicMenuItem expected : down) {
        menu.down(cy);
        EXPECT_EQ(menu.highlighted(cy), expected);
    }
    EXPECT_EQ(menu.cursorY, cy + 250);
    const GraphicMenuItem up[] = {GraphicMenuItem::TileSet, GraphicMenuItem::Resolution,
                                  GraphicMenuItem::FullScreen, GraphicMenuItem::FullScreen};
    for (GraphicMenuItem expected : up) {
        menu.up(cy);
        EXPECT_EQ(menu.highlighted(cy), expected);
    }
}

TEST(GameTypeRows, TwoRowsAndThePointerBands) {
    TGameTypeSelector menu;
    menu.highlight(GameTypeItem::Campaign, cy);
    menu.up(cy);
    EXPECT_EQ(menu.highlighted(cy), GameTypeItem::Campaign);
    menu.down(cy);
    menu.down(cy);
    EXPECT_EQ(menu.highlighted(cy), GameTypeItem::Scenario);
    EXPECT_EQ(menu.cursorY, cy - 25);

    EXPECT_EQ(gameTypeItemAt(cy - 30, cy), GameTypeItem::Campaign);
    EXPECT_EQ(gameTypeItemAt(cy - 29, cy), GameTypeItem::Scenario);
    EXPECT_EQ(gameTypeItemAt(cy + 10, cy), GameTypeItem::Scenario);
    EXPECT_EQ(gameTypeItemAt(cy + 11, cy), std::nullopt);
}

TEST(DefineKeysRules, AcceptsFreeLowerCaseLettersOnly) {
    const std::vector<int> taken = {'A', 'S'};
    struct Case {
        int character;
        int bound;
    };
    const Case cases[] = {
        {'e', 'E'},
        {'z', 'Z'},
        {'b', 'B'},
        // The fixed command letters stay reachable.
        {'g', 0},
        {'h', 0},
        {'n', 0},
        {'o', 0},
        {'t', 0},
        // Taken earlier in this pass.
        {'a', 0},
        {'s', 0},
        // Not a lower-case letter.
        {'E', 0},
        {'G', 0},
        {'5', 0},
        {' ', 0},
        {0, 0},
        {'{', 0},
        {'`', 0},
        {media::key::enter, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bindingKeyFor(c.character, taken), c.bound) << c.character;
}

TEST(TextPageLayout, PageEndsWhenTheNextLineWouldReachTheBottomRow) {
    struct Case {
        int firstLineY;
        int lines;
    };
    const Case cases[] = {
        {300 + textPageTop, 27}, // 800 x 600
        {384 + textPageTop, 22}, // 1024 x 768
        // A line may start one pixel above the bottom row, never on it.
        {510 - 17 * 5, 5},
        {510 - 17 * 5 - 1, 6},
        {509, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesPerPage(c.firstLineY), c.lines) << c.firstLineY;
}
