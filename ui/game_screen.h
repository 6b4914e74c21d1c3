// The game as the player sees it: the game state and its rules (GameModel)
// with everything that shows it: the media layer, the pictures, fonts, sounds
// and music, the menus, the HUD text, the map cursor and the input devices.
// Screens take the `GameScreen` they draw.
#pragma once

#include "media/media.h"
#include "ui/calculator.h"
#include "ui/game_text.h"
#include "ui/game_type_menu.h"
#include "ui/graphic_menu.h"
#include "ui/joystick.h"
#include "ui/key_handler.h"
#include "ui/main_menu.h"
#include "ui/map_pictures.h"
#include "ui/mouse_controls.h"
#include "ui/music.h"
#include "ui/prompt_buttons.h"
#include "ui/screen_fonts.h"
#include "ui/selector.h"
#include "ui/setup_pictures.h"
#include "world/game_model.h"

#include <array>

struct GameScreen : GameModel {
    explicit GameScreen(media::Media& media);

    media::Media& media;
    SetupPictures pictures;
    MapPictures mapPictures{media};
    menuSelector mainMenu;
    TGraphicSelector graphicMenu;
    TGameTypeSelector gameTypeMenu;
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

    // Columns (x) and rows (y) of the drawn tiles with the smallest and the
    // largest map position in the last frame.
    TPoint viewLow;
    TPoint viewHigh;
};
