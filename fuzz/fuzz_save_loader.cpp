// Feeds arbitrary bytes to the load of a saved game: the input after its first
// byte is split at each "#FILE#\n" into the six files of the slot, in their
// written order (a file past the last part is absent). A load that fails must
// leave the running game exactly as it was; one that succeeds must save and
// load again to the same game.
#include "fuzz_world.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/saved_game.h"
#include "world/transitions.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view separator = "#FILE#\n";

constexpr std::array<std::string_view, 6> slotFiles = {savedGameInfoFile,   savedGalanorFile,
                                                       savedShadowRizuFile, savedFortressFile,
                                                       savedRuneRingFile,   savedMapInfoFile};

std::vector<std::string> splitParts(std::string_view input) {
    std::vector<std::string> parts;
    while (parts.size() < slotFiles.size()) {
        const std::size_t end = input.find(separator);
        parts.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + separator.size());
    }
    return parts;
}

void writeMaps(fuzzing::FuzzWorld& world) {
    const auto map = [](char letter) {
        std::string text;
        for (int row = 0; row < hexgrid::rows; ++row)
            text += std::string(hexgrid::columns, letter) + "\r\n";
        return text;
    };
    for (const auto& [name, letter] : {std::pair{"terrain.map", 'g'},
                                       {"region.map", 'i'},
                                       {"terrain2.map", 't'},
                                       {"region2.map", 's'}}) {
        const std::string text = map(letter);
        world.write(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
}

// The running game a load replaces: every record created, the first map shown.
fuzzing::FuzzWorld& runningGame() {
    static fuzzing::FuzzWorld world("fuzz-save-loader");
    static const bool ready = [] {
        writeMaps(world);
        Game& game = world.game();
        readGalanorFile(game, "none", 0);
        readShadowRizuFile(game, "none", 0);
        readFortressFile(game, "none", 0);
        readRuneRingFile(game, "none", 0);
        loadMapFiles(game, "terrain.map", "region.map");
        buildTransitions(game, "terrain.map");
        return true;
    }();
    (void)ready;
    return world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld& world = runningGame();
    Game& game = world.game();
    if (size == 0) return 0;
    game.gameSetup.level = 1 + (data[0] & 1);
    game.gameSetup.campaignMode = (data[0] >> 1) & 1;

    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> parts = splitParts(input);
    for (std::size_t i = 0; i < slotFiles.size(); ++i) {
        const std::string name(slotFiles[i]);
        if (i < parts.size()) {
            world.write(name, reinterpret_cast<const std::uint8_t*>(parts[i].data()),
                        parts[i].size());
        } else {
            std::error_code ignored;
            std::filesystem::remove(game.files.root() / name, ignored);
        }
    }

    const GameState before = game.state();
    if (loadSavedGame(game) != LoadResult::Loaded) {
        if (!(game.state() == before)) std::abort();
        return 0;
    }

    // What loaded saves and loads again unchanged, the map pictures (drawn
    // afresh on every read) aside.
    const GameState loaded = game.state();
    if (!saveGame(game) || loadSavedGame(game) != LoadResult::Loaded) std::abort();
    if (game.gameSetup != loaded.gameSetup || game.galanors != loaded.galanors ||
        game.shadowRizus != loaded.shadowRizus || game.fortresses != loaded.fortresses ||
        game.runeRings != loaded.runeRings) {
        std::abort();
    }
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row) {
            if (game.mapTiles(column, row).visited != loaded.mapTiles(column, row).visited)
                std::abort();
        }
    }
    return 0;
}
