// The main menu's record: its backdrop, title, item captions and the two
// splash pictures shown at start-up.
#pragma once

#include "media/media.h"

struct menuSelector {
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
};
