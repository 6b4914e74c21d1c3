// One headless game shared by every input of a fuzz run, in a private working
// directory: records and tiles are created once and overwritten by each read,
// as they are in the game.
#pragma once

#include "app/game.h"
#include "assets/embedded_assets.h"
#include "media/media.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace fuzzing {

class FuzzWorld {
  public:
    explicit FuzzWorld(const std::string& name)
        : directory_(std::filesystem::temp_directory_path() /
                     (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(directory_);
        media::AssetCatalogue catalogue;
        assets::registerEmbeddedAssets(catalogue);
        media_ = media::Media::createHeadless(std::move(catalogue), directory_,
                                              {media::Raster::Discard, {}});
        media_->openGraphics(800, 600, 0, 60, 0);
        game_ = std::make_unique<Game>(*media_);
    }
    ~FuzzWorld() {
        game_.reset();
        media_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    Game& game() { return *game_; }
    media::Media& media() { return *media_; }

    void write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::ofstream(directory_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

  private:
    std::filesystem::path directory_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
};

// Reads a little-endian int from `data` at `offset`, 0 past the end.
inline int intAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (offset + i < size) value |= std::uint32_t{data[offset + i]} << (8 * i);
    }
    return static_cast<int>(value);
}

} // namespace fuzzing
