/*
 * Maps names given relative to a root folder onto real paths, matching each component against
 * existing entries without regard to letter case, and offers whole-file operations on them. Every
 * public operation resolves the name first, so a file created as "Save.DAT" is later found as
 * "save.dat". Plain file access goes straight to the C library, while writeAtomically goes through
 * the replaceable FileSetOperations that copies of the object share through operations_.
 */
#include "media/file_system.h"

#include "media/text.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace media {

namespace {

// The entry of `folder` called `component` ignoring case; an exact match wins,
// otherwise the first in name order so the choice never depends on the
// directory's listing order.
fs::path matchEntry(const fs::path& folder, const std::string& component) {
    std::error_code error;
    // The exact spelling is checked first so no listing is needed when it exists; symlink_status
    // counts even a dangling link, and the error code keeps a missing folder from throwing.
    if (fs::exists(fs::symlink_status(folder / component, error))) return folder / component;
    std::string best;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        // Example: a folder holding "Data.TXT" and "data.txt", asked for "DATA.txt", finds both
        // matching and keeps "Data.TXT" because 'D' sorts before 'd'.
        if (equalsIgnoreCase(entry, component) && (best.empty() || entry < best)) best = entry;
    }
    // With no match the given spelling is kept, so a new file is created under the name as
    // written.
    return folder / (best.empty() ? component : best);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

FileSystem::FileSystem(fs::path root)
    : root_(std::move(root)), operations_(systemFileOperations()) {}

void FileSystem::useOperations(std::shared_ptr<FileSetOperations> operations) {
    operations_ = std::move(operations);
}

fs::path FileSystem::resolve(std::string_view name) const {
    const fs::path given(name);
    // Each component is matched inside the already resolved prefix, so case is ignored at every
    // level, not only in the last name; "." and ".." are appended without matching.
    fs::path resolved = given.is_absolute() ? given.root_path() : root_;
    for (const fs::path& part : given.relative_path()) {
        const std::string component = part.string();
        if (component.empty() || component == "." || component == "..")
            resolved /= part;
        else
            resolved = matchEntry(resolved, component);
    }
    return resolved;
}

FileType FileSystem::type(std::string_view name) const {
    if (name.empty()) return FileType::None;
    std::error_code error;
    const fs::file_status status = fs::status(resolve(name), error);
    if (fs::is_regular_file(status)) return FileType::File;
    if (fs::is_directory(status)) return FileType::Directory;
    return FileType::None;
}

bool FileSystem::create(std::string_view name) {
    if (name.empty()) return false;
    const fs::path path = resolve(name);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) std::fclose(file);
    // Success is judged by whether a regular file exists afterwards, not by the result of fopen.
    return type(name) == FileType::File;
}

bool FileSystem::remove(std::string_view name) {
    if (name.empty()) return false;
    std::error_code error;
    fs::remove(resolve(name), error);
    // fs::remove fails on a non-empty folder, which then still exists and makes the result false.
    return type(name) == FileType::None;
}

std::unique_ptr<Stream> FileSystem::open(std::string_view name, bool readable, bool writable) {
    if (name.empty() || (!readable && !writable)) return nullptr;
    if (type(name) == FileType::Directory) return nullptr;
    // Read only needs an existing file; read-write ("r+b") opens an existing file without
    // truncating it; write only ("wb") creates or empties it.
    const char* mode = readable ? (writable ? "r+b" : "rb") : "wb";
    std::FILE* file = std::fopen(resolve(name).c_str(), mode);
    return file ? std::make_unique<Stream>(file) : nullptr;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readAll(std::string_view name) const {
    if (type(name) != FileType::File) return std::nullopt;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(resolve(name).c_str(), "rb"));
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
        // The check comes before appending, so a file of exactly maxReadSize bytes loads and one
        // byte more gives nothing; an empty file gives an empty vector.
        if (bytes.size() + count > maxReadSize) return std::nullopt;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    // Both a read error and end of file end the loop, and ferror tells them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool FileSystem::writeAtomically(std::string_view name, const std::vector<std::string>& lines) {
    if (name.empty() || type(name) == FileType::Directory) return false;
    const fs::path target = resolve(name);
    fs::path temporary = target;
    // The temporary sits in the target's folder, e.g. "save.txt" becomes "save.txt.tmp", so the
    // rename stays within one folder.
    temporary += ".tmp";

    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    FileSetOperations& io = *operations_;
    bool written = false;
    if (std::unique_ptr<OutputFile> file = io.create(temporary)) {
        // The data must be on disk before the rename makes it the file.
        written = file->write(bytes) && file->sync();
        // close runs even when writing failed so the file is released, and a failed close also
        // counts as a failed write.
        written = file->close() && written;
    }
    if (written && io.rename(temporary, target)) {
        // The folder sync makes the rename durable; its result does not change the outcome since
        // the new file is already in place.
        io.syncFolder(target.parent_path());
        return true;
    }
    // Any failure removes the temporary, leaving the target untouched.
    io.remove(temporary);
    return false;
}

} // namespace media
