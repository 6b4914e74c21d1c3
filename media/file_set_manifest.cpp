/*
 * Names a file set's bookkeeping files and turns manifests to and from text. The manifest is
 * setName + ".commit", the pending manifest adds ".new", and temporaries are setName + ".new" +
 * index. The text is a header line, one tab-separated line per move or removal, and a footer, each
 * ended by a newline. Bookkeeping names match in any letter case. parseManifest rejects text that
 * is oversized, unterminated or malformed, or that names anything other than the set's own
 * temporaries and plain, distinct targets.
 */
#include "media/file_set_manifest.h"

#include "media/text.h"

#include <algorithm>

namespace media {

namespace {

// Requiring the footer and the final newline means a manifest cut short anywhere fails to parse.
constexpr std::string_view header = "file set";
constexpr std::string_view footer = "end";
constexpr std::string_view moveTag = "move";
constexpr std::string_view removeTag = "remove";
constexpr std::string_view temporaryInfix = ".new";
// Allows indices up to 999.
constexpr std::size_t maxTemporaryDigits = 3;

// For set "save" the prefix is 8 bytes: "SAVE.new12" matches, while "save.new" (no digit) and
// "save.new1234" (four digits) do not.
bool isTemporaryName(std::string_view name, std::string_view setName) {
    const std::size_t prefix = setName.size() + temporaryInfix.size();
    if (name.size() <= prefix || name.size() > prefix + maxTemporaryDigits) return false;
    if (!equalsIgnoreCase(name.substr(0, setName.size()), setName) ||
        !equalsIgnoreCase(name.substr(setName.size(), temporaryInfix.size()), temporaryInfix))
        return false;
    const std::string_view digits = name.substr(prefix);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty parts are kept: "a\t\tb" gives three parts and "" gives one empty part, so a stray
// separator produces an empty field rather than vanishing.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool containsIgnoringCase(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& other) { return equalsIgnoreCase(other, name); });
}

} // namespace

// Only '/' counts as a separator; a backslash and bytes of 0x80 and above are accepted.
bool isPlainFileName(std::string_view name) {
    constexpr std::size_t maxNameLength = 255;
    if (name.empty() || name.size() > maxNameLength || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || byte < 0x20 || byte == 0x7f;
    });
}

std::string manifestName(std::string_view setName) {
    return std::string(setName) + ".commit";
}

std::string pendingManifestName(std::string_view setName) {
    return manifestName(setName) + std::string(temporaryInfix);
}

std::string temporaryName(std::string_view setName, std::size_t index) {
    return std::string(setName) + std::string(temporaryInfix) + std::to_string(index);
}

bool isSetBookkeepingName(std::string_view name, std::string_view setName) {
    return equalsIgnoreCase(name, manifestName(setName)) ||
           equalsIgnoreCase(name, pendingManifestName(setName)) || isTemporaryName(name, setName);
}

// Names are written without escaping; a plain name cannot hold a tab or a newline, since both are
// control characters, so parsing splits the fields back apart unambiguously.
std::string formatManifest(const FileSetManifest& manifest) {
    std::string text(header);
    text += '\n';
    for (const FileSetManifest::Move& move : manifest.moves) {
        text += std::string(moveTag) + '\t' + move.temporary + '\t' + move.target + '\n';
    }
    for (const std::string& removal : manifest.removals)
        text += std::string(removeTag) + '\t' + removal + '\n';
    text += footer;
    text += '\n';
    return text;
}

std::optional<FileSetManifest> parseManifest(std::string_view text, std::string_view setName) {
    if (text.size() > maxManifestSize || text.empty() || text.back() != '\n') return std::nullopt;
    // The final newline is removed before splitting so that it does not produce an empty last
    // line.
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = splitAt(text, '\n');
    // Header and footer alone make a valid, empty manifest.
    if (lines.size() < 2 || lines.front() != header || lines.back() != footer) return std::nullopt;

    FileSetManifest manifest;
    std::vector<std::string> targets;
    std::vector<std::string> temporaries;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitAt(lines[i], '\t');
        // The target is the last field of both line kinds, so it is checked before the kind is
        // known.
        const std::string_view target = fields.back();
        if (!isPlainFileName(target) || isSetBookkeepingName(target, setName) ||
            containsIgnoringCase(targets, target) || targets.size() == maxFileSetSize)
            return std::nullopt;
        if (fields.size() == 3 && fields[0] == moveTag) {
            const std::string_view temporary = fields[1];
            // Each temporary must be the set's own and used only once, so no two moves draw on the
            // same file.
            if (!isTemporaryName(temporary, setName) ||
                containsIgnoringCase(temporaries, temporary))
                return std::nullopt;
            temporaries.emplace_back(temporary);
            manifest.moves.push_back({std::string(temporary), std::string(target)});
        } else if (fields.size() == 2 && fields[0] == removeTag) {
            manifest.removals.emplace_back(target);
        } else {
            return std::nullopt;
        }
        targets.emplace_back(target);
    }
    return manifest;
}

} // namespace media
