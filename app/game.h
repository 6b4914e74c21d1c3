// One game, one owner: every object that lives for the whole run (the state
// record, the menus, the music and its channels, the screen geometry) is a
// member of `Game`. Operations take the `Game` they work on, so a test can
// build a fresh one for every case and a program can play many games in a row.
#pragma once

#include "app/game_setup.h"
#include "media/media.h"
#include "rules/battle.h"
#include "rules/fortress.h"
#include "rules/galanor.h"
#include "rules/piece_lookups.h"
#include "rules/rune_ring.h"
#include "rules/shadow_rizu.h"
#include "ui/calculator.h"
#include "ui/game_text.h"
#include "ui/joystick.h"
#include "ui/key_handler.h"
#include "ui/main_menu.h"
#include "ui/mouse_controls.h"
#include "ui/music.h"
#include "ui/prompt_buttons.h"
#include "ui/screen_fonts.h"
#include "ui/screen_presentation.h"
#include "ui/selector.h"
#include "world/map_tile.h"
#include "world/terrain_description.h"

#include <array>
#include <functional>
#include <vector>

struct Game {
    explicit Game(media::Media& media);

    media::Media& media;
    TGameSetup gameSetup;
    menuSelector mainMenu;
    TMusic music;
    std::array<media::Channel, 11> musicChannels{};
    media::Font currentFont;
    ScreenFonts fonts;
    TGameText gameText;
    // Which prompt's answer buttons the frame shows on the fifth HUD line.
    PromptButtons promptButtons = PromptButtons::none;

    int screenCentreX = 0;
    int screenCentreY = 0;
    int buttonShift = 0;

    // The input devices and the map cursor they move.
    TCalculator calculator = TCalculator::Create(media);
    TJoystick joystick;
    TSelector selector = TSelector::Create(media);
    mouseSelector mouseControls = mouseSelector::Create(media);
    TKeyHandler keyHandler = TKeyHandler::Create(media);

    // The hex map and the overview map, [column][row].
    TileGrid mapTiles;
    TileGrid miniMapTiles;
    // Columns (x) and rows (y) of the drawn tiles with the smallest and the
    // largest map position in the last frame.
    TPoint viewLow;
    TPoint viewHigh;

    // The class-wide piece lists, in creation order. Records are created once
    // and overwritten in place by every later read; none is ever removed.
    std::vector<TGalanor> galanors;
    std::vector<TShadowRizu> shadowRizus;
    std::vector<TFortress> fortresses;
    std::vector<TRuneRing> runeRings;
    // Open battles, from the step that opens one until it is resolved.
    std::vector<TFighting> battles;

    // The pieces the lookups and rule loops last worked on: indices into the
    // lists above (currentBattle into the battle list), -1 for none.
    int currentUnit = -1;
    int currentEnemy = -1;
    int currentFortress = -1;
    int currentRuneRing = -1;
    int currentBattle = -1;

    // The difficulty handicap applied to the ShadowRizu units and fortresses
    // when the campaign moves on to the second scenario. Empty until the
    // reinforcement and handicap rules are wired in.
    std::function<void(Game&)> applyHandicapHook;

    // What the rules show and play, on this game's screen.
    ScreenPresentation screen;
};
