#include "app/closing_sequences.h"

#include "app/game.h"
#include "app/game_end_checks.h"
#include "app/score_screen.h"
#include "ui/frame_renderer.h"
#include "ui/screen_input.h"
#include "ui/status_screen.h"

#include <string>

namespace {

constexpr int reasonMs = 3500;

int length(const std::string& text) {
    return static_cast<int>(text.size());
}

// The reason and who has won, left in the information box.
void announce(Game& game, const std::string& reason, const std::string& winner) {
    showMessage(game, {reason, winner, length(reason), length(winner)}, reasonMs,
                {.clearAfter = false});
}

// The result page (`pageFlag`) fades in over the map; nothing typed or
// clicked counts until it has fully faded in, then the first character of
// code 9 or more, left click or joystick button 0 closes it.
void showResultPage(Game& game, int& pageFlag) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    pageFlag = 1;
    setup.alphaValue = 0.0f;
    m.showPointer();
    std::optional<ScreenInput> input;
    while (!m.closeRequested()) {
        drawFrame(game, {});
        if (setup.alphaValue != 1.0f) {
            m.flushKeys();
            m.flushMouse();
            continue;
        }
        // Keys still held from the fade are ignored until released.
        if (!input) input.emplace(m);
        const int character = input->nextCharacter();
        if (character >= 9 || input->leftClicked() || input->joystickButtonDown(0)) break;
    }
    pageFlag = 0;
    setup.alphaValue = 1.0f;
}

void playDefeat(Game& game, const std::string& reason) {
    media::Media& m = game.media;
    m.pauseChannel(game.musicChannels[1]);
    pauseMusic(game);
    // The fallen unit's cry, when a unit was the last the rules worked on.
    if (game.currentUnit >= 0 &&
        static_cast<std::size_t>(game.currentUnit) < game.galanors.size()) {
        game.screen.playSound(SoundCue::GalanorDeath);
    }
    announce(game, reason, "The ShadowRizu is victorious!");
    showResultPage(game, game.gameSetup.showSLVictory);
    showStatusScreen(game);
    game.gameSetup.winGame = 0;
    showScoreScreen(game);
}

void playVictory(Game& game, const std::string& reason) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    pauseMusic(game);
    m.pauseChannel(game.musicChannels[1]);
    m.playSound(game.music.victoryMusic, game.musicChannels[victoryChannel]);
    announce(game, reason, setup.ourName + " is victorious!");
    showResultPage(game, setup.showGLVictory);
    showStatusScreen(game);
    setup.winGame = 1;
    showScoreScreen(game);
    setup.winGame = 0;
}

} // namespace

std::optional<GameExit> checkDefeat(Game& game) {
    const std::optional<std::string> reason = defeatReason(game);
    if (!reason) return std::nullopt;
    playDefeat(game, *reason);
    return GameExit::Defeat;
}

std::optional<GameExit> checkVictory(Game& game) {
    const std::optional<std::string> reason = victoryReason(game);
    if (!reason) return std::nullopt;
    playVictory(game, *reason);
    return GameExit::Victory;
}
