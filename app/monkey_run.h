// The whole program driven by random input (MonkeyInput): start-up, the
// splash, the main menu and its screens, games and every screen in them,
// headless on a copy of the data folder, for a given number of input pumps.
#pragma once

#include "app/monkey_input.h"

#include <cstdint>
#include <filesystem>
#include <functional>

struct MonkeyRun {
    MonkeyCoverage coverage;
    int programRuns = 0; // the monkey quitting from the main menu starts another
    int gameCycles = 0;
    // False when the program could not be wound down once the pumps were spent.
    bool woundDown = false;
};

// `heartbeat`, when given, hears the count of pumps at every pump (a
// watchdog's sign of life).
MonkeyRun runMonkey(const std::filesystem::path& data, std::uint32_t seed, std::uint64_t pumps,
                    const std::function<void(std::uint64_t)>& heartbeat = {});
