#include "app/options_menu.h"

#include "app/game.h"
#include "app/game_reset.h"
#include "app/load_sequence.h"
#include "ui/frame_renderer.h"
#include "world/saved_game.h"

#include <array>
#include <string_view>

namespace {

// A one-line message, centred by its own length.
InfoMessage oneLine(std::string_view text) {
    return {std::string(text), "", static_cast<int>(text.size()), 0};
}

constexpr std::string_view menuLine = "1 load, 2 Save, 3 quit, 4 cont";
constexpr std::string_view savingMessage = "Saving game, please wait ....";
constexpr std::string_view savedMessage = "Game saved successfully ...";
constexpr std::string_view saveFailedMessage = "Error: failed trying to save game...";
constexpr std::string_view loadFailedMessage = "Error: failed trying to load game ...";
constexpr std::string_view quitQuestion = "Are you sure you want to quit (y/n)?: ";

constexpr int savingMessageMs = 350;
constexpr int saveResultMs = 750;
constexpr int loadFailedMs = 1500;
// The quit question redraws nothing; it only reads the keyboard this often.
constexpr int answerPollMs = 10;

constexpr int loadKey = '1';
constexpr int saveKey = '2';
constexpr int quitKey = '3';
constexpr int continueKey = '4';

// The words of the menu line, in pixels from the information box's top-left
// corner (screenCentreX - 200, screenCentreY - 37), bounds inclusive.
struct WordBox {
    int left;
    int right;
    int key;
};
constexpr std::array<WordBox, 4> wordBoxes = {{
    {95, 134, loadKey},
    {142, 185, saveKey},
    {194, 232, quitKey},
    {239, 281, continueKey},
}};
constexpr int wordTop = 25;
constexpr int wordBottom = 38;
// The hand pointer shows over the whole line, gaps included.
constexpr int lineLeft = wordBoxes.front().left;
constexpr int lineRight = wordBoxes.back().right;

// Where the pointer goes when the menu was opened with the O button.
constexpr int pointerOnMenuX = 60;
constexpr int pointerOnMenuY = -6;

bool isChoice(int character) {
    return (character >= loadKey && character <= continueKey) || character == media::key::escape;
}

struct BoxCorner {
    int x;
    int y;
};

BoxCorner boxCorner(const Game& game) {
    return {game.screenCentreX - 200, game.screenCentreY - 37};
}

bool onLine(int y, BoxCorner box) {
    return y >= box.y + wordTop && y <= box.y + wordBottom;
}

// The key of the word at pointer position (x, y), or 0 between and beside
// the words.
int wordAt(int x, int y, BoxCorner box) {
    if (!onLine(y, box)) return 0;
    for (const WordBox& word : wordBoxes) {
        if (x >= box.x + word.left && x <= box.x + word.right) return word.key;
    }
    return 0;
}

// Shows the menu line and waits for a choice, drawing a frame each pass.
// Closing the window answers 0.
int chooseOption(Game& game) {
    media::Media& m = game.media;
    showMessage(game, oneLine(menuLine), 0, {.clearAfter = false});
    const BoxCorner box = boxCorner(game);
    int choice = 0;
    while (!isChoice(choice)) {
        if (m.closeRequested()) return 0;
        choice = m.getKey();
        const int px = m.mouseX();
        const int py = m.mouseY();
        showHandPointer(game, onLine(py, box) && px >= box.x + lineLeft && px <= box.x + lineRight);
        drawFrame(game, {.infoBox = true});
        if (m.mouseHit(1) != 0) {
            const int clicked = wordAt(px, py, box);
            if (clicked != 0) choice = clicked;
        }
    }
    showHandPointer(game, 0);
    // The line goes with the menu; whatever follows shows its own.
    game.gameText.clearInfoBox();
    return choice;
}

enum class QuitAnswer { Yes, No, WindowClosed };

// Asks whether to quit and reads typed characters, without redrawing, until
// one is Y or N in either case; every other character is ignored.
QuitAnswer confirmQuit(Game& game) {
    media::Media& m = game.media;
    showMessage(game, oneLine(quitQuestion), 0, {.clearAfter = false});
    m.hidePointer();
    QuitAnswer answer = QuitAnswer::WindowClosed;
    // Closing the window still ends the program from here.
    while (!m.closeRequested()) {
        const int typed = m.getKey();
        if (typed == 'Y' || typed == 'y') {
            answer = QuitAnswer::Yes;
            break;
        }
        if (typed == 'N' || typed == 'n') {
            answer = QuitAnswer::No;
            break;
        }
        if (typed == 0) m.delay(answerPollMs);
    }
    m.showPointer();
    game.gameText.clearInfoBox();
    return answer;
}

void save(Game& game) {
    showMessage(game, oneLine(savingMessage), savingMessageMs, {});
    const bool saved = saveGame(game);
    showMessage(game, oneLine(saved ? savedMessage : saveFailedMessage), saveResultMs, {});
}

std::optional<GameExit> quit(Game& game) {
    switch (confirmQuit(game)) {
    case QuitAnswer::Yes:
        return abandonGame(game);
    case QuitAnswer::WindowClosed:
        return GameExit::WindowClosed;
    case QuitAnswer::No:
        break;
    }
    return std::nullopt;
}

std::optional<GameExit> load(Game& game) {
    if (runLoadSequence(game, LoadOrigin::OptionsMenu)) {
        // The track of the turn that was left ends with it.
        pauseMusic(game);
        return GameExit::LoadGame;
    }
    showMessage(game, oneLine(loadFailedMessage), loadFailedMs, {});
    return abandonGame(game);
}

} // namespace

std::optional<GameExit> optionsMenu(Game& game, bool pointerOnMenu) {
    media::Media& m = game.media;
    if (pointerOnMenu) {
        m.movePointer(game.screenCentreX + pointerOnMenuX, game.screenCentreY + pointerOnMenuY);
    }
    for (;;) {
        const int choice = chooseOption(game);
        if (m.closeRequested()) return GameExit::WindowClosed;
        switch (choice) {
        case loadKey:
            return load(game);
        case saveKey:
            save(game);
            continue;
        case quitKey:
            return quit(game);
        default:
            return std::nullopt;
        }
    }
}
