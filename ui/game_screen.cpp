/*
 * Builds each asset and menu record from the media layer, then asks allocChannel for a separate
 * channel for each of the 11 music channels.
 */
#include "ui/game_screen.h"

GameScreen::GameScreen(media::Media& m)
    : GameModel(m.random(), m.files()), media(m), pictures(SetupPictures::Load(m)),
      mainMenu(menuSelector::Create(m)), graphicMenu(TGraphicSelector::Create(m)),
      gameTypeMenu(TGameTypeSelector::Create(m)), music(TMusic::Create(m)),
      fonts(ScreenFonts::Create(m)), gameText(TGameText::Create(m)) {
    for (media::Channel& channel : musicChannels)
        channel = m.allocChannel();
}
