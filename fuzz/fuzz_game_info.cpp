// Feeds arbitrary bytes to the game-info reader (the settings file and the
// saved game's first file), then checks that what the game writes back, as
// settings and as a saved game, reads back to the same line. Then a whole
// turn is played on the counters read, with the quiet presentation, so that
// a counter the rules cannot carry (a turn or phase at the integer limit, a
// level the armies' allowances overflow on) shows as undefined behaviour.
#include "fuzz_world.h"
#include "rules/battle_resolution.h"
#include "rules/reinforcements.h"
#include "rules/side_refresh.h"
#include "world/game_info.h"
#include "world/hex_geometry.h"
#include "world/record_writer.h"

#include <cstdlib>

namespace {

// Two Galanor units, one of them dormant, a ShadowRizu army in sight of
// them and a Galanor fortress whose leader is in the field: every step of
// the turn has something to work on. Set afresh before every turn.
void placePieces(Game& game) {
    if (game.galanors.empty()) {
        TGalanor::Create(game);
        TGalanor::Create(game);
        TShadowRizu::Create(game);
        TFortress::Create(game);
    }
    const TPoint hex = hexgrid::middleHex;
    for (std::size_t i = 0; i < game.galanors.size(); ++i) {
        TGalanor& unit = game.galanors[i];
        unit = TGalanor{};
        unit.index = static_cast<int>(i);
        unit.name = "Yarthros";
        unit.tribe = "Imryth";
        unit.x = hex.x + unit.index * hexgrid::tileWidth;
        unit.y = hex.y;
        unit.alive = 1;
        unit.warriors = 100;
    }
    game.galanors[0].visible = 1;
    game.galanors[0].mobilised = 1;
    TShadowRizu& enemy = game.shadowRizus[0];
    enemy = TShadowRizu{};
    enemy.x = hex.x - hexgrid::tileWidth;
    enemy.y = hex.y;
    enemy.alive = enemy.visible = 1;
    enemy.riders = 50;
    TFortress& fortress = game.fortresses[0];
    fortress = TFortress{};
    fortress.name = "Yarthros";
    fortress.x = hex.x;
    fortress.y = hex.y;
    fortress.galanorOwned = fortress.citadel = 1;
    fortress.warriorReinforcements = 10;
}

// The six phases of one turn as the rules see them, from the phase read.
void playTurn(Game& game) {
    QuietPresentation quiet;
    TGameSetup& setup = game.gameSetup;
    for (int step = 0; step < 6; ++step) {
        setup.nextPhase();
        switch (setup.phase()) {
        case Phase::EnemyCombat:
            resolveBattles(game, quiet);
            refreshSide(game, Side::ShadowLords);
            break;
        case Phase::Reinforcements:
            mobiliseReinforcements(game, quiet);
            refreshSide(game, Side::Galanor);
            break;
        case Phase::PlayerCombat:
            resolveBattles(game, quiet);
            break;
        default:
            break;
        }
    }
    // The player's hex-outline switch.
    setup.displayHex = 1 - setup.displayHex;
}

} // namespace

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

    placePieces(game);
    playTurn(game);
    return 0;
}
