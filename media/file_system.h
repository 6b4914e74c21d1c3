// The working directory, with file names matched without regard to letter
// case, for reading and for writing alike.
#pragma once

#include "media/file_set_operations.h"
#include "media/file_type.h"
#include "media/stream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media {

class FileSystem {
  public:
    // Largest file readAll loads: a damaged or foreign file cannot exhaust memory.
    static constexpr std::uintmax_t maxReadSize = 64u << 20;

    explicit FileSystem(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The steps a whole-file write is made of (the real file system unless
    // replaced), shared by the copies of this object: a test puts in steps
    // that fail where it wants.
    void useOperations(std::shared_ptr<FileSetOperations> operations);

    // The path `name` stands for: each component of it (relative to the
    // root unless absolute) is the existing entry whose name matches ignoring
    // ASCII letter case, or the component as given when none matches.
    std::filesystem::path resolve(std::string_view name) const;

    FileType type(std::string_view name) const;
    bool create(std::string_view name); // empty file; whether it now exists
    bool remove(std::string_view name); // whether it is gone
    // Null when the file is missing (reading) or cannot be created (writing
    // only). Reading and writing together opens an existing file unchanged.
    std::unique_ptr<Stream> open(std::string_view name, bool readable, bool writable);
    std::optional<std::vector<std::uint8_t>> readAll(std::string_view name) const;
    // Writes the lines, each ended by CR LF, to a temporary file beside the
    // target and renames it over the target: a failed write leaves the
    // previous file as it was.
    bool writeAtomically(std::string_view name, const std::vector<std::string>& lines);

  private:
    std::filesystem::path root_;
    std::shared_ptr<FileSetOperations> operations_;
};

} // namespace media
