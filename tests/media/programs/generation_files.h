// The six files of generation `generation` of a saved game, as the kill test's
// writer program writes them and the test expects them: every line carries the
// generation, and "mapInfo.sav" exists only in even generations.
#pragma once

#include "media/file_set.h"

#include <string>
#include <vector>

namespace testing_support {

inline const char* const savedGameSetName = "savedGame";
inline const char* const mapInfoName = "mapInfo.sav";

inline bool generationHasMapInfo(long generation) {
    return generation % 2 == 0;
}

// `linesPerFile` lines in each file, at least one.
inline std::vector<media::FileSet::File> generationFiles(long generation, int linesPerFile) {
    std::vector<std::string> names = {"gameInfo.sav", "galanors.sav", "shadowLords.sav",
                                      "Fortress.sav", "runeRing.sav"};
    if (generationHasMapInfo(generation)) names.push_back(mapInfoName);
    std::vector<media::FileSet::File> files;
    for (const std::string& name : names) {
        media::FileSet::File file{name, {}};
        for (int line = 0; line < linesPerFile; ++line)
            file.lines.push_back(std::to_string(generation) + "," + name + "," +
                                 std::to_string(line) + ",0123456789abcdefghij");
        files.push_back(std::move(file));
    }
    return files;
}

inline std::vector<std::string> generationRemovals(long generation) {
    if (generationHasMapInfo(generation)) return {};
    return {mapInfoName};
}

} // namespace testing_support
