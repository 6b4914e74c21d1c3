// validate_scenario <data folder> [1|2]
//
// Checks the scenario files in the data folder (both scenarios unless one is
// named) and prints each problem as "file:line:field: message". Exits 1 when
// there is an error, 0 when the data is clean (warnings alone do not fail).
#include "world/scenario_validator.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: validate_scenario <data folder> [1|2]\n");
    return 2;
}

bool sameProblem(const ScenarioProblem& a, const ScenarioProblem& b) {
    return a.file == b.file && a.line == b.line && a.field == b.field && a.message == b.message;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return usage();
    std::vector<int> scenarios = {firstScenario, secondScenario};
    if (argc == 3) {
        const std::string chosen = argv[2];
        if (chosen != "1" && chosen != "2") return usage();
        scenarios = {std::stoi(chosen)};
    }

    std::vector<ScenarioProblem> printed; // the settings file is shared: report it once
    bool failed = false;
    for (const int scenario : scenarios) {
        const std::vector<ScenarioProblem> problems = validateScenario(argv[1], scenario);
        for (const ScenarioProblem& problem : problems) {
            const auto seen = [&](const ScenarioProblem& p) { return sameProblem(p, problem); };
            if (std::any_of(printed.begin(), printed.end(), seen)) continue;
            std::printf("%s\n", formatProblem(problem).c_str());
            printed.push_back(problem);
        }
        if (hasErrors(problems)) {
            failed = true;
        } else {
            std::printf("scenario %d: ok\n", scenario);
        }
    }
    return failed ? 1 : 0;
}
