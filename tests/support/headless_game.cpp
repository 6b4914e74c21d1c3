/*
 * Provides the temporary test folder and a headless media layer that carries the embedded assets.
 * Each TempDir makes a fresh folder on construction and deletes it on destruction. headlessMedia
 * registers every embedded asset into a catalogue and hands that catalogue to a headless Media
 * rooted at the given directory.
 */
#include "tests/support/headless_game.h"

#include "assets/embedded_assets.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    // The process id keeps parallel test processes apart. This process-wide atomic counter keeps
    // several TempDirs within one process apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears whatever an earlier process with the same id left at this path.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload stops a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TempDir::copyShippedData() const {
    for (const auto& entry : std::filesystem::directory_iterator(GAME_SOURCE_DIR "/data")) {
        std::filesystem::copy_file(entry.path(), path_ / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

std::unique_ptr<media::Media> headlessMedia(const std::filesystem::path& directory,
                                            media::HeadlessOptions options) {
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    return media::Media::createHeadless(std::move(catalogue), directory, std::move(options));
}

} // namespace testing_support
