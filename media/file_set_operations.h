// The handful of file-system calls a file set is written and recovered with,
// one call per step, so that a test can make any single step fail.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media {

// A file open for writing from its start.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    // Whether every byte was written.
    virtual bool write(std::string_view bytes) = 0;
    // Whether the written bytes are on the disk (not only in caches).
    virtual bool sync() = 0;
    virtual bool close() = 0;
};

class FileSetOperations {
  public:
    virtual ~FileSetOperations() = default;
    // Creates or empties the file; null on failure.
    virtual std::unique_ptr<OutputFile> create(const std::filesystem::path& path) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Whether the file is gone afterwards (a missing file counts as removed).
    virtual bool remove(const std::filesystem::path& path) = 0;
    // Makes the folder's entries (creations, renames, removals) durable.
    virtual bool syncFolder(const std::filesystem::path& folder) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    // The file's first `limit` bytes (all of it when shorter), or nothing when
    // it is missing or unreadable.
    virtual std::optional<std::string> read(const std::filesystem::path& path,
                                            std::size_t limit) = 0;
    // Names of the folder's entries.
    virtual std::vector<std::string> list(const std::filesystem::path& folder) = 0;
};

// The operations on the real file system.
std::unique_ptr<FileSetOperations> systemFileOperations();

} // namespace media
