/*
 * Plays a run of bot games inside the program's own game-cycle loop by swapping in its own
 * turn-rule hooks. The constructor builds headless media that discards frames and runs the
 * ScreenAnswerer on each frame callback, turns audio mixing off, then creates the Game, attaches
 * the answerer and runs startup with the screen quiet. play installs a front end that hands out
 * one setup per game, wraps the defeat and victory checks so each game's result is reported
 * exactly once, and gives Galanor's turns to playBotTurns. When runGameCycles returns, it puts
 * back the original checks and clears the other two hooks.
 */
#include "app/bot_games.h"

#include "app/game.h"
#include "app/game_end_checks.h"
#include "app/scenario_start.h"
#include "app/score_screen.h"
#include "app/startup.h"
#include "assets/embedded_assets.h"
#include "media/audio_mixer.h"

#include <optional>

namespace {

// Reads the scenario afresh at the game's level with the dice fixed first (the
// ShadowRizu leaders are drawn as their file is read). A single scenario: a
// victory in the first ends the game.
FrontEndChoice startGame(Game& game, const BotGameSetup& setup) {
    game.random.seed(setup.seed);
    game.gameSetup.level = static_cast<int>(setup.level);
    const int ready = setup.scenario == Scenario::First
                          ? startFirstScenario(game, PlayMode::SingleScenario)
                          : startSecondScenario(game);
    // Any answer other than 1 from the scenario start quits the cycle loop instead of starting the
    // game.
    return ready == 1 ? FrontEndChoice::NewGame : FrontEndChoice::Quit;
}

// The game as it ends, read before its closing sequence runs.
BotGameResult resultOf(const Game& game, const BotGameSetup& setup, GameExit exit,
                       std::string reason) {
    const TGameSetup& s = game.gameSetup;
    ScoreCounters counters = scoreCounters(s);
    // The setup's own win flag is set only by the closing sequence, which has not run yet, so the
    // flag is taken from the exit here.
    counters.winGame = exit == GameExit::Victory ? 1 : 0;
    return {setup,
            exit,
            std::move(reason),
            s.currentTurn,
            s.totalGWarriorLosses + s.totalGRiderLosses,
            s.totalSLWarriorLosses + s.totalSLRiderLosses,
            ScoreCard::shown(scoreGame(counters).overall)};
}

} // namespace

BotGames::BotGames(const std::filesystem::path& dataDirectory) : data_(dataDirectory) {
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    media_ = media::Media::createHeadless(
        std::move(catalogue), data_.path(),
        {media::Raster::Discard, [this](media::Media& m) { answerer_(m); }});
    static_cast<media::HeadlessAudio&>(media_->audio()).setMixing(false);
    game_ = std::make_unique<Game>(*media_);
    // Frames presented before this attach find no game and are not answered.
    answerer_.attach(*game_);
    startUp(*game_);
    game_->screen.setQuiet(true);
}

BotGames::~BotGames() = default;

void BotGames::play(int count, const std::function<BotGameSetup(int)>& setupOf,
                    const std::function<void(const BotGameResult&)>& onResult) {
    Game& game = *game_;
    TurnRules& rules = game.turnRules;
    int started = 0;
    BotGameSetup current;
    // Set once the game's end has been heard, so each game reports once.
    bool reported = true;
    const auto report = [&](GameExit exit, std::string reason) {
        if (reported) return;
        reported = true;
        onResult(resultOf(game, current, exit, std::move(reason)));
    };

    rules.frontEnd = [&](Game& played) {
        // Once `count` setups have been handed out, the front end answers Quit.
        if (started == count) return FrontEndChoice::Quit;
        current = setupOf(started++);
        reported = false;
        return startGame(played, current);
    };
    const auto defeat = rules.checkDefeat;
    // The report comes before the wrapped check, so the result is read before any closing sequence
    // that check plays.
    rules.checkDefeat = [&, defeat](Game& played) {
        const std::optional<std::string> reason = defeatReason(played);
        if (reason) report(GameExit::Defeat, *reason);
        return defeat(played);
    };
    const auto victory = rules.checkVictory;
    rules.checkVictory = [&, victory](Game& played) {
        const std::optional<std::string> reason = victoryReason(played);
        if (reason) report(GameExit::Victory, *reason);
        return victory(played);
    };
    rules.galanorPlayer = [&](Game& played) {
        const GameExit exit = playBotTurns(played, current.quitAfterTurn);
        // Only a quit is reported here; defeat and victory are reported by the wrapped checks.
        if (exit == GameExit::Quit) report(GameExit::Quit, "");
        return exit;
    };
    runGameCycles(game);
    // The hooks capture this call's locals by reference, so none of them may stay installed after
    // play returns.
    rules.frontEnd = nullptr;
    rules.checkDefeat = defeat;
    rules.checkVictory = victory;
    rules.galanorPlayer = nullptr;
}
