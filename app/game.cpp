/*
 * Builds every shared object from the media and allocates one media channel for each entry of
 * musicChannels.
 */
#include "app/game.h"

Game::Game(media::Media& m)
    : media(m), gameSetup(TGameSetup::Create(m)), mainMenu(menuSelector::Create(m)),
      music(TMusic::Create(m)), fonts(ScreenFonts::Create(m)), gameText(TGameText::Create(m)),
      screen(*this) {
    for (media::Channel& channel : musicChannels)
        channel = m.allocChannel();
}
