#include "ui/main_menu.h"

namespace {
media::Image caption(media::Media& m, const char* name, int cells = 2) {
    return m.loadAnimImage(std::string("incbin::") + name, 224, 40, 0, cells);
}
} // namespace

menuSelector menuSelector::Create(media::Media& m) {
    menuSelector menu;
    menu.menuHighLight = m.loadImage("incbin::mainMenuHighlight.png");
    menu.background = m.loadImage("incbin::redBackground.png");
    menu.background1024 = m.loadImage("incbin::redBackground1024.png");
    menu.title = m.loadImage("incbin::TWardenTitle.png");
    menu.startGame = caption(m, "startGameText.png");
    menu.loadGame = caption(m, "loadGameText.png");
    menu.difficulty = caption(m, "difficultyText.png");
    menu.graphicOptions = caption(m, "graphicOptionsText.png");
    menu.defineKeys = caption(m, "defineKeysText.png");
    menu.instructions = caption(m, "instructionsText.png");
    menu.about = caption(m, "introduction.png");
    menu.quit = caption(m, "quitText.png");
    menu.diffLevel = caption(m, "diffLevelText.png", 3);
    menu.splashScreen800 = m.loadImage("incbin::splash800x600.png");
    menu.splashScreen1024 = m.loadImage("incbin::splash1024x768.png");
    return menu;
}
