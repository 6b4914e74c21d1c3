// monkey [--pumps N] [--seed S] [--data DIR]
//
// Hammers the whole program with random input (keys, typed characters, mouse
// moves and clicks, the joystick) for N pumps of the input, headless, then
// winds it down, and reports what it reached. Same seed, same run. A crash
// ends the program; a loop that stops reading input for a minute is reported
// as a hang (status 3); a game that will not end when asked, status 1.
#include "app/monkey_run.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

int usage() {
    std::fprintf(stderr, "usage: monkey [--pumps N] [--seed S] [--data DIR]\n");
    return 2;
}

struct Options {
    std::uint64_t pumps = 1'000'000;
    std::uint32_t seed = 1;
    std::string data = ".";
};

template <typename Number> std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    if (argc % 2 == 0) return std::nullopt;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "--data") {
            options.data = value;
        } else if (option == "--pumps" && number<std::uint64_t>(value).value_or(0) > 0) {
            options.pumps = *number<std::uint64_t>(value);
        } else if (option == "--seed" && number<std::uint32_t>(value)) {
            options.seed = *number<std::uint32_t>(value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return usage();

    // The watchdog: the run reads input all the time, so a minute without a
    // single read is a hang.
    std::atomic<bool> done{false};
    std::atomic<std::uint64_t> reads{0};
    std::thread watchdog([&done, &reads] {
        std::uint64_t seen = 0;
        int quietSeconds = 0;
        while (!done) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::uint64_t now = reads.load();
            quietSeconds = now == seen ? quietSeconds + 1 : 0;
            seen = now;
            if (quietSeconds >= 60) {
                std::fprintf(stderr, "monkey: hang, no input read for a minute after %llu reads\n",
                             static_cast<unsigned long long>(now));
                std::_Exit(3);
            }
        }
    });
    const MonkeyRun run = runMonkey(options->data, options->seed, options->pumps,
                                    [&reads](std::uint64_t pumped) { reads = pumped; });
    done = true;
    watchdog.join();

    const MonkeyCoverage& c = run.coverage;
    std::printf("seed %u: %llu input reads, %llu random actions, %d program runs, %d game "
                "cycles, highest turn %d\n",
                options->seed, static_cast<unsigned long long>(c.pumps),
                static_cast<unsigned long long>(c.actions), run.programRuns, run.gameCycles,
                c.highestTurn);
    std::printf("reads in: player's movement %llu, march prompt %llu, garrison prompt %llu, "
                "number pad %llu\n",
                static_cast<unsigned long long>(c.playerMovement),
                static_cast<unsigned long long>(c.marchPrompts),
                static_cast<unsigned long long>(c.garrisonPrompts),
                static_cast<unsigned long long>(c.numberPad));
    if (!run.woundDown) {
        std::fprintf(stderr, "monkey: the game would not end when asked\n");
        return 1;
    }
    return 0;
}
