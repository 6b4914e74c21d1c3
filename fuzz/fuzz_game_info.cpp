// Feeds arbitrary bytes to the game-info reader (the settings file and the
// saved game's first file), then checks that what the game writes back, as
// settings and as a saved game, reads back to the same line.
#include "fuzz_world.h"
#include "world/game_info.h"
#include "world/record_writer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzWorld world("fuzz-game-info");
    Game& game = world.game();

    world.write("gameInfo.unit", data, size);
    readGameInfo(game, "gameInfo.unit", 0);
    readGameInfo(game, "gameInfo.unit", 1);

    const std::string written = settingsLine(game.gameSetup);
    TGameSetup reread = game.gameSetup;
    applyGameInfoLine(reread, written, 0);
    if (settingsLine(reread) != written) std::abort();

    const std::string saved = formatSavedGameInfo(game.gameSetup);
    TGameSetup loaded = game.gameSetup;
    applyGameInfoLine(loaded, saved, 1);
    if (formatSavedGameInfo(loaded) != saved) std::abort();
    return 0;
}
