#include "app/game.h"

#include "ui/frame_renderer.h"

namespace {

constexpr int mobilisationNoticeMs = 2500;

// The mobilised unit's name and troops in the info box; the move arrows of
// the unit that walked onto it go away.
void showMobilisationNotice(Game& game, const MobilisationNotice& notice) {
    game.selector.clearMoveArrows();
    showMessage(game, notice.title, notice.text, notice.width, notice.width, mobilisationNoticeMs,
                1, 0, 1);
}

void showTerrainLines(Game& game, const TerrainDescription& description) {
    TGameText& text = game.gameText;
    text.clearTxt(game.media);
    text.txt1 = description.txt1;
    text.txt2 = description.txt2;
}

} // namespace

Game::Game(media::Media& m)
    : media(m), gameSetup(TGameSetup::Create(m)), mainMenu(menuSelector::Create(m)),
      music(TMusic::Create(m)), fonts(ScreenFonts::Create(m)), gameText(TGameText::Create(m)) {
    for (media::Channel& channel : musicChannels)
        channel = m.allocChannel();
    showMobilisation = showMobilisationNotice;
    showTerrainDescription = showTerrainLines;
}
