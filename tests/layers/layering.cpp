/*
 * Decides whether each quoted include in the game's source folders respects the layer order, and
 * lists those that break it. `layeringViolations` walks the five known folders and reads each `.h`
 * and `.cpp` file line by line. `quotedInclude` pulls the path out of each line. `includeAllowed`
 * judges it by the including folder and the text before the path's first '/'.
 */
#include "tests/layers/layering.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace layering {

namespace {

// The scan visits these folders. A header whose first segment is not one of them is judged only by
// the `assets` rule in `includeAllowed`.
constexpr std::array<std::string_view, 5> folders = {"media", "world", "rules", "ui", "app"};

// The media headers that draw, play or read devices are off limits to the
// model; these are the ones it may use.
constexpr std::array<std::string_view, 8> mediaServices = {"media/random.h",
                                                           "media/file_system.h",
                                                           "media/stream.h",
                                                           "media/text.h",
                                                           "media/file_type.h",
                                                           "media/file_set.h",
                                                           "media/file_set_manifest.h",
                                                           "media/file_set_operations.h"};

// `world` and `rules` together form the model layer, so either may include the other.
bool isModel(std::string_view folder) {
    return folder == "world" || folder == "rules";
}

// Text before the first '/'. With no '/', `find` returns npos and the whole string comes back:
// "vector" gives "vector", which is not a known folder, so it passes.
std::string folderOf(const std::string& header) {
    return header.substr(0, header.find('/'));
}

// The header a line names in a quoted #include, if it is one. Parsed by
// hand: GCC 12's std::regex trips its own uninitialised-value warning in
// optimised sanitizer builds.
std::optional<std::string> quotedInclude(std::string_view line) {
    // Captures `line` by reference, so each trim shrinks the view that the following steps see.
    auto skipSpaces = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    // Consumes `word` only when the line starts with it, so a failed match leaves the line
    // untouched.
    auto take = [&line](std::string_view word) {
        if (!line.starts_with(word)) return false;
        line.remove_prefix(word.size());
        return true;
    };
    skipSpaces();
    if (!take("#")) return std::nullopt;
    skipSpaces();
    if (!take("include")) return std::nullopt;
    skipSpaces();
    // Angle-bracket includes fail here and yield no header. Spaces are allowed around '#', so "  #
    // include" still parses.
    if (!take("\"")) return std::nullopt;
    const std::size_t end = line.find('"');
    // An unclosed quote is not an include. An empty pair "" yields an empty string, which the
    // caller skips.
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(0, end));
}

} // namespace

bool includeAllowed(const std::string& folder, const std::string& header) {
    const std::string target = folderOf(header);
    // Outside the known folders, only `assets/` is restricted. For example, `rules` including
    // "assets/embedded_assets.h" returns false, while "gtest/gtest.h" passes from any folder.
    if (std::find(folders.begin(), folders.end(), target) == folders.end()) {
        // assets/ belongs with the media layer and the program start-up.
        return target != "assets" || folder == "app" || folder == "media";
    }
    if (folder == "app") return true;
    if (folder == "ui") return target != "app";
    if (isModel(folder)) {
        if (isModel(target)) return true;
        // Media headers are matched by their full path against the list, not by folder, so
        // "media/media.h" is refused to the model.
        return std::find(mediaServices.begin(), mediaServices.end(), header) != mediaServices.end();
    }
    if (folder == "media") return target == "media";
    // A folder that none of the checks above names may include nothing from the known folders.
    return false;
}

std::vector<std::string> layeringViolations(const std::filesystem::path& root) {
    std::vector<std::string> violations;
    for (std::string_view folder : folders) {
        const std::filesystem::path directory = root / folder;
        if (!std::filesystem::is_directory(directory)) continue;
        // Not recursive: files in subfolders are never read.
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            const std::string extension = entry.path().extension().string();
            // Only exact `.h` or `.cpp` extensions are read, so a `.txt` file's includes go
            // unreported.
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream file(entry.path());
            std::string line;
            while (std::getline(file, line)) {
                const std::optional<std::string> header = quotedInclude(line);
                if (!header || header->empty()) continue;
                if (!includeAllowed(std::string(folder), *header)) {
                    violations.push_back(std::string(folder) + "/" +
                                         entry.path().filename().string() + ": " + *header);
                }
            }
        }
    }
    // Sorted, so the result does not depend on the unspecified order of directory iteration.
    std::sort(violations.begin(), violations.end());
    return violations;
}

} // namespace layering
