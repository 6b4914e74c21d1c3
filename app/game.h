// One game, one owner: every object that lives for the whole run (the state
// record, the menus, the music and its channels, the screen geometry) is a
// member of `Game`. Operations take the `Game` they work on, so a test can
// build a fresh one for every case and a program can play many games in a row.
#pragma once

#include "app/game_setup.h"
#include "media/media.h"
#include "ui/main_menu.h"
#include "ui/music.h"

#include <array>

struct Game {
    explicit Game(media::Media& media);

    media::Media& media;
    TGameSetup gameSetup;
    menuSelector mainMenu;
    TMusic music;
    std::array<media::Channel, 11> musicChannels{};
    media::Font currentFont;

    int screenCentreX = 0;
    int screenCentreY = 0;
    int buttonShift = 0;

    // The pointer position when the current screen was entered.
    int pointerInitialX = 0;
    int pointerInitialY = 0;
};
