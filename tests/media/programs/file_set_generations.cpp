// Writes generations first, first + 1, ... of a six-file saved game into the
// folder given, one after another until it is killed, and prints the number of
// each generation on its own line once that generation is whole in place.
#include "tests/media/programs/generation_files.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s folder first-generation\n", argv[0]);
        return 2;
    }
    media::FileSet set(media::FileSystem(argv[1]), testing_support::savedGameSetName);
    for (long generation = std::atol(argv[2]);; ++generation) {
        // Enough lines that a kill often lands in the middle of a file.
        if (!set.write(testing_support::generationFiles(generation, 64),
                       testing_support::generationRemovals(generation)))
            return 1;
        // Unbuffered, so that what was reported reaches the reader even if the
        // next moment brings the kill.
        const std::string report = std::to_string(generation) + "\n";
        if (::write(STDOUT_FILENO, report.data(), report.size()) !=
            static_cast<ssize_t>(report.size()))
            return 1;
    }
}
