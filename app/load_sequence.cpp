#include "app/load_sequence.h"

#include "app/game.h"
#include "ui/frame_renderer.h"
#include "world/saved_game.h"

namespace {

constexpr int loadingMessageMs = 350;
constexpr int mainMenuPauseMs = 1000;
constexpr int loadedMessageMs = 750;

const InfoMessage loadingMessage{"Loading game, please wait ....", "", 30, 0};
const InfoMessage loadedMessage{"Game loaded successfully ...", "", 28, 0};

} // namespace

bool runLoadSequence(Game& game, LoadOrigin origin) {
    if (origin == LoadOrigin::OptionsMenu) {
        showMessage(game, loadingMessage, loadingMessageMs, {});
    }
    // The slot first finishes or discards a save that was cut short, then
    // reads all six files into a scratch copy: a failed load changes nothing.
    if (loadSavedGame(game) != LoadResult::Loaded) return false;

    if (origin == LoadOrigin::MainMenu) game.media.delay(mainMenuPauseMs);
    showMessage(game, loadedMessage, loadedMessageMs, {});
    return true;
}
