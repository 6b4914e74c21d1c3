// Small pictures and a headless layer for the drawing, image, font and facade
// tests. Pictures are encoded in memory and offered as embedded assets.
#pragma once

#include "media/media.h"
#include "media/png_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace media::testing {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

inline constexpr std::uint32_t opaqueBlack = 0x000000FF;
inline constexpr std::uint32_t opaqueWhite = 0xFFFFFFFF;

// A picture of `width` x `height` filled with `fill`.
inline std::vector<std::uint8_t> picture(int width, int height, Rgba fill) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {fill.r, fill.g, fill.b, fill.a});
    return rgba;
}

inline void setPixel(std::vector<std::uint8_t>& rgba, int width, int x, int y, Rgba colour) {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    rgba[at] = colour.r;
    rgba[at + 1] = colour.g;
    rgba[at + 2] = colour.b;
    rgba[at + 3] = colour.a;
}

inline std::vector<std::uint8_t> png(int width, int height, const std::vector<std::uint8_t>& rgba) {
    auto bytes = encodePng(width, height, rgba);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<std::uint8_t>{});
}

inline std::uint8_t red(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
}
inline std::uint8_t green(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 16);
}
inline std::uint8_t blue(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 8);
}

// A temporary working directory, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("media-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Embedded assets for a test: the bytes live as long as the fixture.
class Assets {
  public:
    void add(const std::string& name, std::vector<std::uint8_t> bytes) {
        const auto& kept = bytes_.emplace_back(std::move(bytes));
        catalogue_.add(name, kept);
    }
    const AssetCatalogue& catalogue() const { return catalogue_; }

  private:
    std::list<std::vector<std::uint8_t>> bytes_;
    AssetCatalogue catalogue_;
};

// A headless layer with its display open at width x height.
class DrawingTest : public ::testing::Test {
  protected:
    void open(int width = 64, int height = 48, Raster raster = Raster::Software) {
        media_ = Media::createHeadless(assets_.catalogue(), folder_.path(), {raster, {}});
        ASSERT_TRUE(media_->openGraphics(width, height, 0, 60, 0));
        media_->setBlend(3);
        media_->cls();
    }
    // Presents what was drawn so the frame can be read.
    void show() { media_->flip(0); }

    Assets assets_;
    TempFolder folder_;
    std::unique_ptr<Media> media_;
};

} // namespace media::testing
