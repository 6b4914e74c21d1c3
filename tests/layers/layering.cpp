#include "tests/layers/layering.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace layering {

namespace {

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

bool isModel(std::string_view folder) {
    return folder == "world" || folder == "rules";
}

std::string folderOf(const std::string& header) {
    return header.substr(0, header.find('/'));
}

} // namespace

bool includeAllowed(const std::string& folder, const std::string& header) {
    const std::string target = folderOf(header);
    if (std::find(folders.begin(), folders.end(), target) == folders.end()) {
        // assets/ belongs with the media layer and the program start-up.
        return target != "assets" || folder == "app" || folder == "media";
    }
    if (folder == "app") return true;
    if (folder == "ui") return target != "app";
    if (isModel(folder)) {
        if (isModel(target)) return true;
        return std::find(mediaServices.begin(), mediaServices.end(), header) != mediaServices.end();
    }
    if (folder == "media") return target == "media";
    return false;
}

std::vector<std::string> layeringViolations(const std::filesystem::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> violations;
    for (std::string_view folder : folders) {
        const std::filesystem::path directory = root / folder;
        if (!std::filesystem::is_directory(directory)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream file(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(file, line)) {
                if (!std::regex_search(line, match, include)) continue;
                if (!includeAllowed(std::string(folder), match[1])) {
                    violations.push_back(std::string(folder) + "/" +
                                         entry.path().filename().string() + ": " + match[1].str());
                }
            }
        }
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

} // namespace layering
