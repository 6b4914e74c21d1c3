// balance [--scenario 1|2] [--level 1|2|3] [--games N] [--seed S] [--data DIR] [--csv]
//
// Plays games with the bot, headless and quiet, and prints per scenario and
// level the games played, the wins, the defeats by reason, the mean number of
// turns, the mean losses of both sides and the mean score. Game i of each
// table cell uses the seed S + i, so the same options give the same games.
// With --csv it prints one line per game instead.
#include "app/bot_games.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: balance [--scenario 1|2] [--level 1|2|3] [--games N] [--seed S] "
                         "[--data DIR] [--csv]\n");
    return 2;
}

// The defaults play both scenarios at all three levels, 200 games per cell, starting at seed 1,
// with the data read from the working directory.
struct Options {
    std::vector<Scenario> scenarios{Scenario::First, Scenario::Second};
    std::vector<Difficulty> levels{Difficulty::Beginner, Difficulty::Advanced, Difficulty::Expert};
    int games = 200;
    std::uint32_t seed = 1;
    std::string data = ".";
    bool csv = false;
};

// Accepts only text that is wholly a base-ten integer fitting a long long, so "12x", an empty
// value or an overflowing one gives no value.
std::optional<long long> number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Every option but --csv takes the next argument as its value. An unknown option, a missing value
// or an out-of-range number rejects the whole command line, and a repeated option replaces the
// earlier one.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--csv") {
            options.csv = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        // Parsed for every option, but ignored for --data, whose value is kept as text.
        const std::optional<long long> n = number(value);
        if (option == "--data") {
            options.data = value;
        } else if (option == "--scenario" && n && (*n == 1 || *n == 2)) {
            options.scenarios = {static_cast<Scenario>(*n - 1)};
        } else if (option == "--level" && n && *n >= 1 && *n <= 3) {
            options.levels = {static_cast<Difficulty>(*n)};
        } else if (option == "--games" && n && *n >= 1 && *n <= 1'000'000) {
            options.games = static_cast<int>(*n);
        } else if (option == "--seed" && n && *n >= 0 && *n <= 0xffffffffLL) {
            options.seed = static_cast<std::uint32_t>(*n);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// Only the CSV output uses this; every exit that is neither victory nor defeat prints as "left".
const char* resultName(GameExit exit) {
    switch (exit) {
    case GameExit::Victory:
        return "won";
    case GameExit::Defeat:
        return "lost";
    case GameExit::Quit:
    case GameExit::LoadGame:
    case GameExit::WindowClosed:
        break;
    }
    return "left";
}

// One cell of the table: the games of one scenario at one level.
struct Tally {
    int games = 0;
    int wins = 0;
    // A std::map, so the printout lists defeat reasons in sorted order.
    std::map<std::string, int> defeats; // by reason
    long long turns = 0;
    long long galanorLosses = 0;
    long long shadowLordsLosses = 0;
    long long score = 0;

    void add(const BotGameResult& result) {
        ++games;
        if (result.exit == GameExit::Victory) ++wins;
        if (result.exit == GameExit::Defeat) ++defeats[result.reason];
        turns += result.turns;
        galanorLosses += result.galanorLosses;
        shadowLordsLosses += result.shadowLordsLosses;
        score += result.score;
    }
    // An empty cell yields 0 rather than dividing by zero.
    double mean(long long total) const { return games == 0 ? 0.0 : double(total) / games; }
};

void printTally(int scenario, int level, std::uint32_t seed, const Tally& tally) {
    // Every cell restarts at the same seed, so with seed 1 and 200 games each cell prints "seeds
    // 1..200".
    std::printf("scenario %d, level %d, seeds %u..%u\n", scenario, level, seed,
                seed + static_cast<std::uint32_t>(tally.games) - 1);
    // Losses count every game not won, including ones that were left, so they can exceed the sum
    // of the defeat lines.
    std::printf("  games %d  wins %d  losses %d\n", tally.games, tally.wins,
                tally.games - tally.wins);
    for (const auto& [reason, count] : tally.defeats) {
        std::printf("    lost, %-34s %d\n", reason.c_str(), count);
    }
    std::printf("  mean turns %.1f  mean Galanor losses %.0f  mean ShadowLord losses %.0f  "
                "mean score %.1f\n",
                tally.mean(tally.turns), tally.mean(tally.galanorLosses),
                tally.mean(tally.shadowLordsLosses), tally.mean(tally.score));
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) return usage();
    const Options& options = *parsed;

    std::vector<BotGameSetup> games;
    for (Scenario scenario : options.scenarios) {
        for (Difficulty level : options.levels) {
            // Game i of each cell gets seed S + i, so equal options rebuild the same list of
            // setups.
            for (int i = 0; i < options.games; ++i) {
                games.push_back({scenario, level, options.seed + static_cast<std::uint32_t>(i), 0});
            }
        }
    }
    // The key is (1-based scenario, level), so the table prints scenario 1 before 2 with levels
    // rising.
    std::map<std::pair<int, int>, Tally> tallies;
    if (options.csv) {
        std::printf("scenario,level,seed,result,reason,turns,galanor_losses,shadowlord_losses,"
                    "score\n");
    }
    BotGames bot(options.data);
    // The callback fills the tallies and, with --csv, prints one line per result; main reads the
    // tallies only after play returns.
    bot.play(
        static_cast<int>(games.size()),
        [&games](int i) { return games[static_cast<std::size_t>(i)]; },
        [&](const BotGameResult& result) {
            const int scenario = static_cast<int>(result.setup.scenario) + 1;
            const int level = static_cast<int>(result.setup.level);
            tallies[{scenario, level}].add(result);
            if (options.csv) {
                std::printf("%d,%d,%u,%s,%s,%d,%d,%d,%d\n", scenario, level, result.setup.seed,
                            resultName(result.exit), result.reason.c_str(), result.turns,
                            result.galanorLosses, result.shadowLordsLosses, result.score);
            }
        });
    if (!options.csv) {
        for (const auto& [cell, tally] : tallies)
            printTally(cell.first, cell.second, options.seed, tally);
    }
    // Results heard are compared with setups sent; any game that reported nothing makes the run
    // exit with status 1 even after the table has printed.
    const int played = static_cast<int>(games.size());
    int heard = 0;
    for (const auto& [cell, tally] : tallies)
        heard += tally.games;
    if (heard != played) {
        std::fprintf(stderr, "balance: %d of %d games did not finish (scenario files missing?)\n",
                     played - heard, played);
        return 1;
    }
    return 0;
}
