// One game, one owner: every object that lives for the whole run (the state
// record, the pieces and tiles, the menus, the music and its channels, the
// screen geometry) belongs to one `Game`. Operations take the `Game` they work
// on, so a test can build a fresh one for every case and a program can play
// many games in a row. The layers show in its make-up: the game state and its
// rules (GameModel), what shows it (GameScreen), and the presentation the
// rules speak to.
#pragma once

#include "app/turn_rules.h"
#include "ui/game_screen.h"
#include "ui/screen_presentation.h"

struct Game : GameScreen {
    explicit Game(media::Media& media) : GameScreen(media), screen(*this) {}

    // What the rules show and play, on this game's screen.
    ScreenPresentation screen;
    // The main menu and the rules of combat, the opponent, reinforcements
    // and the game's end, where the turn sequence calls them.
    TurnRules turnRules;
};
