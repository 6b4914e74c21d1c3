#include "media/file_set.h"

#include "media/text.h"

#include <exception>
#include <utility>

namespace media {

FileSet::FileSet(FileSystem folder, std::string setName)
    : folder_(std::move(folder)), setName_(std::move(setName)),
      ownOperations_(systemFileOperations()), operations_(*ownOperations_) {}

FileSet::FileSet(FileSystem folder, std::string setName, FileSetOperations& operations)
    : folder_(std::move(folder)), setName_(std::move(setName)), operations_(operations) {}

bool FileSet::write(const std::vector<File>& files, const std::vector<std::string>& removals) {
    // The game reports a failed save and goes on; nothing may escape into it.
    try {
        return writeSet(files, removals);
    } catch (const std::exception&) {
        return false;
    }
}

bool FileSet::recover() {
    try {
        return recoverSet();
    } catch (const std::exception&) {
        return false;
    }
}

bool FileSet::writeSet(const std::vector<File>& files, const std::vector<std::string>& removals) {
    // An earlier write must be finished (or thrown away) first: its
    // temporaries and manifest use the same names.
    if (!recoverSet()) return false;
    const std::optional<FileSetManifest> manifest = plan(files, removals);
    if (!manifest) return false;
    if (!writeTemporaries(files, *manifest) || !commit()) {
        discardLeftovers();
        return false;
    }
    return finish(*manifest);
}

std::optional<FileSetManifest> FileSet::plan(const std::vector<File>& files,
                                             const std::vector<std::string>& removals) const {
    if (!isPlainFileName(setName_) || files.size() + removals.size() > maxFileSetSize)
        return std::nullopt;
    FileSetManifest manifest;
    std::vector<std::string> given;
    // Each target takes the name of the existing file it matches, so that a
    // file saved as "GALANORS.SAV" is replaced rather than joined by a twin.
    const auto target = [&](const std::string& name) -> std::optional<std::string> {
        if (!isPlainFileName(name) || isSetBookkeepingName(name, setName_)) return std::nullopt;
        for (const std::string& other : given) {
            if (equalsIgnoreCase(other, name)) return std::nullopt;
        }
        if (folder_.type(name) == FileType::Directory) return std::nullopt;
        given.push_back(name);
        return folder_.resolve(name).filename().string();
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<std::string> name = target(files[i].name);
        if (!name) return std::nullopt;
        manifest.moves.push_back({temporaryName(setName_, i), *name});
    }
    for (const std::string& removal : removals) {
        const std::optional<std::string> name = target(removal);
        if (!name) return std::nullopt;
        manifest.removals.push_back(*name);
    }
    return manifest;
}

bool FileSet::writeTemporaries(const std::vector<File>& files, const FileSetManifest& manifest) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::vector<std::string> lines;
        lines.reserve(files[i].lines.size());
        for (const std::string& line : files[i].lines)
            lines.push_back(line + "\r\n");
        if (!writeFile(manifest.moves[i].temporary, lines)) return false;
    }
    // The manifest is written whole before it is renamed into place, so a
    // manifest that exists is always complete.
    return writeFile(pendingManifestName(setName_), {formatManifest(manifest)});
}

bool FileSet::writeFile(const std::string& name, const std::vector<std::string>& chunks) {
    const std::unique_ptr<OutputFile> file = operations_.create(pathOf(name));
    if (!file) return false;
    for (const std::string& chunk : chunks) {
        if (!file->write(chunk)) return false;
    }
    // The close is checked too: some file systems report a full disk only there.
    return file->sync() && file->close();
}

bool FileSet::commit() {
    // The temporaries' entries must reach the disk before the manifest's does.
    return operations_.syncFolder(folder_.root()) &&
           operations_.rename(pathOf(pendingManifestName(setName_)),
                              pathOf(manifestName(setName_)));
}

bool FileSet::finish(const FileSetManifest& manifest) {
    if (!operations_.syncFolder(folder_.root())) return false;
    for (const FileSetManifest::Move& move : manifest.moves) {
        // A temporary already gone was moved by an earlier, interrupted finish.
        if (operations_.exists(pathOf(move.temporary)) &&
            !operations_.rename(pathOf(move.temporary), pathOf(move.target)))
            return false;
    }
    for (const std::string& removal : manifest.removals) {
        if (!operations_.remove(pathOf(removal))) return false;
    }
    // The moves must be on the disk before the manifest that would redo them
    // goes, and its removal before the next write reuses the temporaries' names.
    return operations_.syncFolder(folder_.root()) &&
           operations_.remove(pathOf(manifestName(setName_))) &&
           operations_.syncFolder(folder_.root());
}

bool FileSet::recoverSet() {
    if (!isPlainFileName(setName_)) return false;
    const std::filesystem::path manifestPath = pathOf(manifestName(setName_));
    if (operations_.exists(manifestPath)) {
        // One byte over the limit is enough to tell an oversized manifest.
        const std::optional<std::string> text = operations_.read(manifestPath, maxManifestSize + 1);
        if (!text) return false; // unreadable for now: it may still be a good one
        if (const std::optional<FileSetManifest> manifest = parseManifest(*text, setName_))
            return finish(*manifest) && discardLeftovers();
        // Damaged or foreign: it names nothing that can be trusted, and no
        // manifest this program commits is ever incomplete.
        if (!operations_.remove(manifestPath)) return false;
    }
    return discardLeftovers();
}

bool FileSet::discardLeftovers() {
    bool discarded = true;
    for (const std::string& name : operations_.list(folder_.root())) {
        if (name != manifestName(setName_) && isSetBookkeepingName(name, setName_))
            discarded = operations_.remove(pathOf(name)) && discarded;
    }
    return discarded;
}

} // namespace media
