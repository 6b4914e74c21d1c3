// A group of text files in one folder replaced as a whole: after a write that
// failed, was interrupted or lost power at any point, and the next recover(),
// the folder holds either every file of the previous group or every file of
// the new one, never a mixture.
//
// A write puts each file into a temporary beside it and flushes it to the
// disk, then commits by renaming one small manifest into place; only then are
// the temporaries moved over their targets and the removed files deleted.
// recover() finishes a committed write and throws away an uncommitted one.
#pragma once

#include "media/file_set_manifest.h"
#include "media/file_set_operations.h"
#include "media/file_system.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

class FileSet {
  public:
    struct File {
        std::string name;
        std::vector<std::string> lines; // each written ended by CR LF
    };

    // `setName` names the set's own bookkeeping files in the folder (and must
    // differ from every name of the set). File names are single entries of the
    // folder, matched without regard to letter case.
    FileSet(FileSystem folder, std::string setName);
    FileSet(FileSystem folder, std::string setName, FileSetOperations& operations);

    // Replaces the set: writes `files` and deletes `removals` (missing ones
    // are fine) as one change. True when the new set is whole in place. False
    // on any failure: a failure before the commit leaves the previous set as it
    // was; one after it leaves the new set for recover() to finish.
    bool write(const std::vector<File>& files, const std::vector<std::string>& removals);

    // Finishes a committed write left unfinished, or discards the leftovers of
    // an uncommitted one or a damaged manifest. Call before reading the set's
    // files. False when the folder could not be put right; it can be retried.
    bool recover();

  private:
    bool writeSet(const std::vector<File>& files, const std::vector<std::string>& removals);
    bool recoverSet();
    std::optional<FileSetManifest> plan(const std::vector<File>& files,
                                        const std::vector<std::string>& removals) const;
    bool writeTemporaries(const std::vector<File>& files, const FileSetManifest& manifest);
    bool writeFile(const std::string& name, const std::vector<std::string>& chunks);
    bool commit();
    bool finish(const FileSetManifest& manifest);
    bool discardLeftovers();
    std::filesystem::path pathOf(const std::string& name) const { return folder_.root() / name; }

    FileSystem folder_;
    std::string setName_;
    std::unique_ptr<FileSetOperations> ownOperations_;
    FileSetOperations& operations_;
};

} // namespace media
