// The main menu's record: its backdrop, title, item captions and the two
// splash pictures shown at start-up, with the highlighted row and how it
// moves.
#pragma once

#include "media/media.h"

#include <optional>

// The eight items, top to bottom.
enum class MainMenuItem {
    StartGame,
    LoadGame,
    Difficulty,
    GraphicOptions,
    DefineKeys,
    Instructions,
    About,
    Quit
};
inline constexpr int mainMenuItemCount = 8;

struct menuSelector {
    // Rows are 50 pixels apart from 125 above the centre; the row above the
    // first item stands for "nothing highlighted".
    static constexpr int rowSpacing = 50;
    static constexpr int firstRow = -125;
    static constexpr int noRow = firstRow - rowSpacing;

    int cursorX = 0;
    int cursorY = 0;
    int x = 0;
    int y = 0;
    media::Image menuHighLight;
    media::Image background;
    media::Image background1024;
    media::Image title;
    media::Image startGame, loadGame, difficulty, graphicOptions, defineKeys, instructions, about,
        quit;
    media::Image diffLevel;
    int startGameFrame = 0, loadGameFrame = 0, difficultyFrame = 0, aboutFrame = 0, quitFrame = 0,
        graphicOptionsFrame = 0, defineKeysFrame = 0, instructionFrame = 0, diffLevelFrame = 0;
    media::Image splashScreen800;
    media::Image splashScreen1024;

    static menuSelector Create(media::Media& media);

    void drawBackground(media::Media& media, int cx, int cy, int xRes) const;
    void drawTitle(media::Media& media, int cx, int cy) const;
    // The eight captions in the cells of their frames, the difficulty name
    // and its highlight.
    void drawMenu(media::Media& media, int cx, int cy) const;

    // One row down, stopping at Quit; one row up, as far as the row where
    // nothing is highlighted.
    void down(int cy);
    void up(int cy);

    // The item on the cursor's row; none on the row above the first.
    std::optional<MainMenuItem> highlighted(int cy) const;
    void highlight(MainMenuItem item, int cy);
    // Frame 1 for the highlighted item's caption, 0 for the others.
    void updateFrames(int cy);
};

// The screen row (top) of `item` for a screen centred at cy.
int mainMenuRow(MainMenuItem item, int cy);

// The item whose row the pointer at `pointerY` is on: y in (row, row + 50].
std::optional<MainMenuItem> mainMenuItemAt(int pointerY, int cy);
