// A private copy of a data folder for programs that play games on their own
// (bots, soak and monkey runs): whatever the games write there (best scores,
// settings, saves) never touches the folder copied.
#pragma once

#include <filesystem>

class DataCopy {
  public:
    // Copies the files (not the subfolders) of `folder` into a fresh folder
    // under the system's temporary directory.
    explicit DataCopy(const std::filesystem::path& folder);
    // Removes the copy.
    ~DataCopy();
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
