// soak [--games N] [--every K] [--data DIR] [--max-growth-mb M]
//
// Plays N bot games in a row through the program's game-cycle loop, both
// scenarios at every level played to their end (won or lost) and now and then
// one abandoned for the main menu after its third turn, and prints the resident memory every K
// games. Fails (status 1) when memory grew by more than M megabytes from the
// first report to the last: many games in a row must not grow memory.
#include "app/bot_games.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

int usage() {
    std::fprintf(stderr, "usage: soak [--games N] [--every K] [--data DIR] [--max-growth-mb M]\n");
    return 2;
}

struct Options {
    int games = 1000;
    int every = 100;
    std::string data = ".";
    double maxGrowthMb = 8.0;
};

std::optional<int> positive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        const std::optional<int> n = positive(value);
        if (option == "--data") {
            options.data = value;
        } else if (option == "--games" && n) {
            options.games = *n;
        } else if (option == "--every" && n) {
            options.every = *n;
        } else if (option == "--max-growth-mb" && n) {
            options.maxGrowthMb = *n;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0) return std::nullopt;
    return options;
}

// Resident memory of this process in megabytes.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Game i of the run: both scenarios at every level in turn, and one game in
// seven left for the menu early.
BotGameSetup gameOf(int i) {
    const int kind = i % 7;
    if (kind == 6) return {Scenario::First, Difficulty::Advanced, static_cast<std::uint32_t>(i), 3};
    return {kind % 2 == 0 ? Scenario::First : Scenario::Second,
            static_cast<Difficulty>(1 + kind % 3), static_cast<std::uint32_t>(i), 0};
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) return usage();
    const Options& options = *parsed;

    int played = 0;
    int won = 0;
    int lost = 0;
    int left = 0;
    std::optional<double> firstReport;
    double lastReport = 0.0;
    BotGames games(options.data);
    games.play(options.games, gameOf, [&](const BotGameResult& result) {
        ++played;
        if (result.exit == GameExit::Victory) ++won;
        if (result.exit == GameExit::Defeat) ++lost;
        if (result.exit == GameExit::Quit) ++left;
        if (played % options.every == 0 || played == options.games) {
            lastReport = residentMb();
            if (!firstReport) firstReport = lastReport;
            std::printf("games %5d  won %4d  lost %4d  left %4d  resident %.1f MB\n", played, won,
                        lost, left, lastReport);
            std::fflush(stdout);
        }
    });
    if (played != options.games) {
        std::fprintf(stderr, "soak: %d of %d games finished\n", played, options.games);
        return 1;
    }
    const double growth = lastReport - firstReport.value_or(lastReport);
    std::printf("growth from the first report %.1f MB\n", growth);
    return growth > options.maxGrowthMb ? 1 : 0;
}
