// Test support for the map screen: a headless game with its display open at a
// chosen resolution, optionally with the shipped first map, and helpers to
// read pictures and frames pixel by pixel.
#pragma once

#include "app/game.h"
#include "media/image_loader.h"
#include "tests/support/headless_game.h"
#include "ui/frame_renderer.h"
#include "world/map_reader.h"
#include "world/visibility.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace screen_test {

struct Rgba {
    int r, g, b, a;
};

inline Rgba unpack(std::uint32_t pixel) {
    return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff),
            static_cast<int>((pixel >> 8) & 0xff), static_cast<int>(pixel & 0xff)};
}

// The straight RGBA of a picture's pixel (frame 0).
inline Rgba imagePixel(const media::Image& image, int x, int y) {
    const media::ImageData& data = *image.data();
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(data.width) +
                            static_cast<std::size_t>(x + data.firstFrame * data.frameWidth)) *
                           4;
    const std::vector<std::uint8_t>& rgba = media::pixelsOf(data); // decoded on first use
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

struct Point {
    int x, y;
};

// A fully opaque pixel of frame 0 that is not black, so it shows on a black
// screen.
inline std::optional<Point> opaquePixel(const media::Image& image) {
    for (int y = image.height() / 4; y < image.height(); ++y) {
        for (int x = image.width() / 4; x < image.width(); ++x) {
            const Rgba p = imagePixel(image, x, y);
            if (p.a == 255 && p.r + p.g + p.b > 150) return Point{x, y};
        }
    }
    return std::nullopt;
}

// The colour a picture's pixel takes over black at `opacity`.
inline Rgba overBlack(Rgba p, float opacity) {
    const float a = static_cast<float>(p.a) / 255.0f * opacity;
    return {static_cast<int>(static_cast<float>(p.r) * a + 0.5f),
            static_cast<int>(static_cast<float>(p.g) * a + 0.5f),
            static_cast<int>(static_cast<float>(p.b) * a + 0.5f), 255};
}

#define EXPECT_RGB_NEAR(actual, expected, tolerance)                                               \
    do {                                                                                           \
        const auto actual_ = (actual);                                                             \
        const auto expected_ = (expected);                                                         \
        EXPECT_NEAR(actual_.r, expected_.r, tolerance);                                            \
        EXPECT_NEAR(actual_.g, expected_.g, tolerance);                                            \
        EXPECT_NEAR(actual_.b, expected_.b, tolerance);                                            \
    } while (0)

class Screen {
  public:
    explicit Screen(int xRes = 800, int yRes = 600, bool withMap = false,
                    media::Raster raster = media::Raster::Software) {
        if (withMap) dir_.copyShippedData();
        media::HeadlessOptions options;
        options.raster = raster;
        media_ = testing_support::headlessMedia(dir_.path(), std::move(options));
        game_ = std::make_unique<Game>(*media_);
        TGameSetup& setup = game_->gameSetup;
        setup.xRes = xRes;
        setup.yRes = yRes;
        setup.level = 1;
        media_->openGraphics(xRes, yRes, 0, 60, 0);
        media_->setBlend(3);
        game_->screenCentreX = xRes / 2;
        game_->screenCentreY = yRes / 2;
        game_->buttonShift = xRes > 800 ? 60 : 0;
        selectFont(*game_, game_->fonts.body);
        if (withMap) loadMapFiles(*game_, "terrain.map", "region.map");
        revealAllForBeginner(*game_);
    }

    Game& game() { return *game_; }
    media::Media& media() { return *media_; }
    Rgba at(int x, int y) const { return unpack(media_->pixel(x, y)); }

    // The whole presented frame, for comparing two frames.
    std::vector<std::uint32_t> frame() const {
        std::vector<std::uint32_t> pixels;
        const int w = game_->gameSetup.xRes;
        const int h = game_->gameSetup.yRes;
        pixels.reserve(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(media_->pixel(x, y));
        return pixels;
    }

  private:
    testing_support::TempDir dir_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
};

} // namespace screen_test
