/*
 * Carries out the file operations of a file set with POSIX calls. create() truncates or creates a
 * file and wraps its descriptor in an OutputFile that writes fully, syncs and closes. The other
 * operations rename, unlink, sync a folder, test existence, read with a size limit and list a
 * folder. Every descriptor is opened with close-on-exec.
 */
#include "media/file_set_operations.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace media {

namespace {

// Owns its descriptor; the destructor closes it when close() was never called.
class SystemOutputFile : public OutputFile {
  public:
    explicit SystemOutputFile(int descriptor) : descriptor_(descriptor) {}
    ~SystemOutputFile() override {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    SystemOutputFile(const SystemOutputFile&) = delete;
    SystemOutputFile& operator=(const SystemOutputFile&) = delete;

    // Loops because write may accept fewer bytes than offered; an interrupted call is retried, and
    // a zero count is treated as failure so the loop cannot spin.
    bool write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool sync() override { return ::fsync(descriptor_) == 0; }

    bool close() override {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        // The descriptor is released even when close reports an error; retrying
        // could close a descriptor another part of the program has since opened.
        return ::close(descriptor) == 0;
    }

  private:
    int descriptor_;
};

class SystemFileOperations : public FileSetOperations {
  public:
    std::unique_ptr<OutputFile> create(const fs::path& path) override {
        // O_TRUNC discards any earlier contents of a temporary left behind; the mode 0644 is still
        // subject to the umask.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (descriptor < 0) return nullptr;
        return std::make_unique<SystemOutputFile>(descriptor);
    }

    bool rename(const fs::path& from, const fs::path& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }

    bool remove(const fs::path& path) override {
        // A file that is already gone counts as removed, so a finish that is repeated after an
        // interruption does not fail on it.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }

    bool syncFolder(const fs::path& folder) override {
        // A folder is synced through a read-only descriptor on the folder itself; an error from
        // close also fails the call.
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return false;
        const bool synced = ::fsync(descriptor) == 0;
        return ::close(descriptor) == 0 && synced;
    }

    bool exists(const fs::path& path) override {
        std::error_code error;
        // symlink_status does not follow links, so a dangling link still exists; an error yields
        // an unknown status and so false.
        return fs::exists(fs::symlink_status(path, error));
    }

    // Reads at most `limit` bytes; a result exactly `limit` long may have more behind it. An empty
    // pipe reports an error instead of blocking, and that gives nullopt.
    std::optional<std::string> read(const fs::path& path, std::size_t limit) override {
        // Not blocking: a pipe put in the file's place must not hang the game.
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) return std::nullopt;
        std::string content;
        char buffer[4096];
        bool failed = false;
        while (content.size() < limit) {
            const ssize_t count =
                ::read(descriptor, buffer, std::min(sizeof buffer, limit - content.size()));
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                failed = count < 0;
                break;
            }
            content.append(buffer, static_cast<std::size_t>(count));
        }
        ::close(descriptor);
        if (failed) return std::nullopt;
        return content;
    }

    std::vector<std::string> list(const fs::path& folder) override {
        std::vector<std::string> names;
        std::error_code error;
        // Listing stops at the first error and returns the names gathered so far.
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            names.push_back(it->path().filename().string());
        return names;
    }
};

} // namespace

// Each call returns a new, separately owned object.
std::unique_ptr<FileSetOperations> systemFileOperations() {
    return std::make_unique<SystemFileOperations>();
}

} // namespace media
