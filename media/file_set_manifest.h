// The small record whose arrival commits a file set: which temporary becomes
// which file and which files go. It and the temporaries are named after the
// set, so that their names never meet the files they stand for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media {

struct FileSetManifest {
    struct Move {
        std::string temporary;
        std::string target;
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;
    std::vector<std::string> removals;
};

// Most files a set holds (moves and removals together).
inline constexpr std::size_t maxFileSetSize = 64;
// Largest manifest text; anything longer is damaged or foreign.
inline constexpr std::size_t maxManifestSize = 64 * 1024;

// A name of one entry inside the set's own folder: not empty, no folder
// separator, not "." or "..", no control characters, at most 255 bytes.
bool isPlainFileName(std::string_view name);

// The committed manifest, the manifest while it is being written, and the
// temporary holding the set's file number `index`.
std::string manifestName(std::string_view setName);
std::string pendingManifestName(std::string_view setName);
std::string temporaryName(std::string_view setName, std::size_t index);
// Whether `name`, in any letter case, is one of the set's own files (manifests
// or temporaries), which the set may remove and no target may take.
bool isSetBookkeepingName(std::string_view name, std::string_view setName);

std::string formatManifest(const FileSetManifest& manifest);
// The manifest `text` holds, or nothing when the text is incomplete, damaged
// or names anything but the set's own temporaries and plain names in its
// folder, or the same file twice.
std::optional<FileSetManifest> parseManifest(std::string_view text, std::string_view setName);

} // namespace media
