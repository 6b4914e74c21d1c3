// The media layer's costs: a full 1024 x 768 game-like frame rasterised by
// the headless software back end and recorded by the discarding back end,
// and the media part of showing the first splash frame.
#include "media/media.h"
#include "media/png_codec.h"
#include "world/hex_geometry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <list>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;

// A hex-shaped tile with a painted look: transparent corners, noisy colour
// inside.
std::vector<std::uint8_t> tilePng(std::uint32_t seed) {
    constexpr int width = hexgrid::tileWidth;
    constexpr int height = hexgrid::tilePictureHeight;
    constexpr int half = hexgrid::halfWidth;
    constexpr int slant = 19; // rows of each pointed end
    std::mt19937 noise(seed);
    std::vector<std::uint8_t> rgba(width * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int inset = y < slant            ? (slant - y) * half / slant
                              : y > height - slant ? (y - (height - slant)) * half / slant
                                                   : 0;
            const bool inside = x >= inset && x < width - inset;
            std::uint8_t* p = &rgba[(y * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(60 + noise() % 40);
            p[1] = static_cast<std::uint8_t>(110 + noise() % 50);
            p[2] = static_cast<std::uint8_t>(40 + noise() % 30);
            p[3] = inside ? 255 : 0;
        }
    }
    return media::encodePng(width, height, rgba).value();
}

// A full-screen picture that compresses like a painting, not like flat colour.
std::vector<std::uint8_t> splashPng() {
    std::mt19937 noise(7);
    std::vector<std::uint8_t> rgba(screenWidth * screenHeight * 4);
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            std::uint8_t* p = &rgba[(y * screenWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(x / 8 + noise() % 24);
            p[1] = static_cast<std::uint8_t>(y / 6 + noise() % 24);
            p[2] = static_cast<std::uint8_t>((x + y) / 12 + noise() % 24);
            p[3] = 255;
        }
    }
    return media::encodePng(screenWidth, screenHeight, rgba).value();
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct BenchAssets {
    BenchAssets() {
        for (int i = 0; i < 4; ++i)
            add("tile" + std::to_string(i) + ".png", tilePng(i + 1));
        add("splash.png", splashPng());
        add("body.ttf", fileBytes(std::string(GAME_SOURCE_DIR) + "/assets/fonts/sylfaen.ttf"));
    }
    void add(const std::string& name, std::vector<std::uint8_t> bytes) {
        catalogue.add(name, kept.emplace_back(std::move(bytes)));
    }
    std::list<std::vector<std::uint8_t>> kept;
    media::AssetCatalogue catalogue;
};

const BenchAssets& benchAssets() {
    static const BenchAssets assets;
    return assets;
}

// Outlined text as the game draws it: four black copies one pixel off, then white.
void outlinedText(media::Media& media, const char* text, float x, float y) {
    media.setColour(0, 0, 0);
    for (const auto& [dx, dy] :
         {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        media.drawText(text, x + dx, y + dy);
    }
    media.setColour(255, 255, 255);
    media.drawText(text, x, y);
}

// A map screen: 19 x 12 hexes of terrain, a piece on every third hex, fog
// over the far rows, and four lines of status text.
void drawGameFrame(media::Media& media, const media::Image (&tiles)[4], const media::Font& font) {
    media.cls();
    media.setAlpha(1.0f);
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 19; ++column) {
            const auto x = static_cast<float>(hexgrid::tileX(column, row));
            const auto y = static_cast<float>(hexgrid::tileY(row));
            media.drawImage(tiles[(row * 7 + column) % 3], x, y);
            if ((row + column) % 3 == 0) media.drawImage(tiles[3], x, y);
            if (row > 8) {
                media.setAlpha(0.5f);
                media.setColour(40, 40, 40);
                media.drawImage(tiles[0], x, y);
                media.setColour(255, 255, 255);
                media.setAlpha(1.0f);
            }
        }
    }
    media.setFont(font);
    outlinedText(media, "Turn 12 of 50 - Galanor movement phase", 20, 700);
    outlinedText(media, "Imryth Legion: 4200 warriors, 800 riders", 20, 718);
    outlinedText(media, "Leadership 7  Sorcery 3  Experience 5", 20, 736);
    outlinedText(media, "Fatigue 2  Movement points left 6", 20, 754);
    media.flip(0);
}

void frameBenchmark(benchmark::State& state, media::Raster raster) {
    auto media = media::Media::createHeadless(benchAssets().catalogue, ".", {raster, {}});
    media->openGraphics(screenWidth, screenHeight, 0, 60, 0);
    media->setBlend(3);
    const media::Image tiles[4] = {
        media->loadImage("incbin::tile0.png"), media->loadImage("incbin::tile1.png"),
        media->loadImage("incbin::tile2.png"), media->loadImage("incbin::tile3.png")};
    const media::Font font = media->loadFont("incbin::body.ttf", 16, 4);
    drawGameFrame(*media, tiles, font); // textures made before timing
    const std::uint64_t callsBefore = media->drawCalls();
    for (auto _ : state)
        drawGameFrame(*media, tiles, font);
    state.counters["drawCalls"] = static_cast<double>(media->drawCalls() - callsBefore) /
                                  static_cast<double>(state.iterations());
}

void BM_FrameSoftware(benchmark::State& state) {
    frameBenchmark(state, media::Raster::Software);
}
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);

void BM_FrameLogic(benchmark::State& state) {
    frameBenchmark(state, media::Raster::Discard);
}
BENCHMARK(BM_FrameLogic)->Unit(benchmark::kMicrosecond);

// The media part of start-up: a fresh layer, the display, the
// splash picture decoded, drawn and presented.
void BM_SplashPictureFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto media = media::Media::createHeadless(benchAssets().catalogue, ".");
        media->openGraphics(screenWidth, screenHeight, 0, 60, 0);
        media->setBlend(3);
        media->cls();
        media->drawImage(media->loadImage("incbin::splash.png"), 0, 0);
        media->flip();
        benchmark::DoNotOptimize(media->pixel(0, 0));
    }
}
BENCHMARK(BM_SplashPictureFirstFrame)->Unit(benchmark::kMillisecond);

// The four fonts the game rasterises at start-up.
void BM_FontAtlases(benchmark::State& state) {
    for (auto _ : state) {
        auto media = media::Media::createHeadless(benchAssets().catalogue, ".");
        for (const int size : {16, 14, 32, 64}) {
            benchmark::DoNotOptimize(media->loadFont("incbin::body.ttf", size, 4));
        }
    }
}
BENCHMARK(BM_FontAtlases)->Unit(benchmark::kMillisecond);

} // namespace
