// Checks a scenario's data files before anyone plays them: the two maps, the
// four piece files and the settings file "gameInfo.unit". The game itself
// reads whatever it is given (junk reads as 0, short lines as empty), so a
// mistake in the data shows up only as a strange game; this finds it first
// and says where it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ScenarioProblem {
    std::string file; // the data file's name as the game spells it
    int line = 0;     // 1-based; 0 when the problem concerns the whole file
    int field = 0;    // 1-based; 0 when it concerns the whole line
    std::string message;
    // Warnings point at something odd that still plays; errors break a game.
    bool warning = false;
};

// The scenarios as players number them.
inline constexpr int firstScenario = 1;
inline constexpr int secondScenario = 2;

// Every problem found in scenario `scenario` (1 or 2) of the data folder
// `dataFolder`, together with those of the settings file it is played with,
// in file order. Empty when the scenario is clean. File names are matched
// without regard to letter case, as the game does.
std::vector<ScenarioProblem> validateScenario(const std::filesystem::path& dataFolder,
                                              int scenario);

// "file:line:field: message", with "warning: " before warnings' messages.
std::string formatProblem(const ScenarioProblem& problem);

// True when some problem is an error rather than a warning.
bool hasErrors(const std::vector<ScenarioProblem>& problems);
