// Whole games played by the bot, headless and quiet, through the program's
// own game cycles: for the balance tool, the benchmark and the soak test.
#pragma once

#include "app/bot_player.h"
#include "app/data_copy.h"
#include "app/turn_rules.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace media {
class Media;
}
struct Game;

enum class Difficulty { Beginner = 1, Advanced = 2, Expert = 3 };
enum class Scenario { First = 0, Second = 1 };

// One game the bot is to play.
struct BotGameSetup {
    Scenario scenario = Scenario::First;
    Difficulty level = Difficulty::Beginner;
    std::uint32_t seed = 1;
    // Leaves the game for the main menu after this many turns (0: plays to
    // the end).
    int quitAfterTurn = 0;
};

// How it went, as the game stood when it ended.
struct BotGameResult {
    BotGameSetup setup;
    GameExit exit = GameExit::Quit;
    std::string reason; // the defeat or victory reason, empty for a quit
    int turns = 0;
    int galanorLosses = 0;
    int shadowLordsLosses = 0;
    int score = 0; // the overall score of the score screen
};

class BotGames {
  public:
    // Games read their scenario files from a private copy of
    // `dataDirectory`, so the best scores the score screen keeps never touch
    // the folder given.
    explicit BotGames(const std::filesystem::path& dataDirectory);
    ~BotGames();
    BotGames(const BotGames&) = delete;
    BotGames& operator=(const BotGames&) = delete;

    // Plays `count` games one after another in one run of the game-cycle
    // loop, which closes the display at its end (so once per BotGames):
    // `setupOf(i)` says what game i is, `onResult` hears how each ended.
    void play(int count, const std::function<BotGameSetup(int)>& setupOf,
              const std::function<void(const BotGameResult&)>& onResult);

  private:
    DataCopy data_;
    ScreenAnswerer answerer_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
};
