#include "app/data_copy.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

DataCopy::DataCopy(const fs::path& folder) {
    static std::atomic<int> copies{0};
    path_ = fs::temp_directory_path() /
            ("game-data-" + std::to_string(::getpid()) + "-" + std::to_string(copies++));
    fs::remove_all(path_);
    fs::create_directories(path_);
    // An unreadable folder or file leaves it out; the game then reports the
    // missing files itself.
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), path_ / entry.path().filename(), unreadable);
        }
    }
}

DataCopy::~DataCopy() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
