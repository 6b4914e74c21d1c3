// Test support: a temporary working directory and a headless media layer with
// the embedded assets, so every test builds its own fresh game.
#pragma once

#include "media/media.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder under the system's temporary directory, removed afterwards.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes `content` as it stands to `name` inside the folder.
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    // Copies the shipped data files into the folder.
    void copyShippedData() const;

  private:
    std::filesystem::path path_;
};

std::unique_ptr<media::Media> headlessMedia(const std::filesystem::path& directory,
                                            media::HeadlessOptions options = {});

} // namespace testing_support
