// Fixtures for the input device tests: solid-colour pictures whose cells can
// be told apart on the screen, a bare drawing surface, and a started game.
#pragma once

#include "app/game.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "tests/support/headless_game.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace input_fixtures {

// A strip of cellWidth x cellHeight cells, cell k filled with colours[k]
// (0xRRGGBBAA).
inline media::Image solidCells(int cellWidth, int cellHeight,
                               const std::vector<std::uint32_t>& colours) {
    auto data = std::make_shared<media::ImageData>();
    const int cells = static_cast<int>(colours.size());
    data->width = cellWidth * cells;
    data->height = cellHeight;
    data->frameWidth = cellWidth;
    data->frameHeight = cellHeight;
    data->frameCount = cells;
    data->rgba.resize(static_cast<std::size_t>(data->width) * cellHeight * 4);
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < data->width; ++x) {
            const std::uint32_t c = colours[static_cast<std::size_t>(x / cellWidth)];
            std::uint8_t* p = &data->rgba[(static_cast<std::size_t>(y) * data->width + x) * 4];
            p[0] = static_cast<std::uint8_t>(c >> 24);
            p[1] = static_cast<std::uint8_t>(c >> 16);
            p[2] = static_cast<std::uint8_t>(c >> 8);
            p[3] = static_cast<std::uint8_t>(c);
        }
    return media::Image(std::move(data));
}

// An opaque colour unique to `n` (n from 1 to a few hundred), never black.
inline std::uint32_t colourFor(int n) {
    return (static_cast<std::uint32_t>(40 + n % 200) << 24) |
           (static_cast<std::uint32_t>(40 + (n * 7) % 200) << 16) |
           (static_cast<std::uint32_t>(40 + n / 200 * 50) << 8) | 0xFFu;
}

// A headless drawing surface of width x height with no assets.
struct Canvas {
    Canvas(int width, int height)
        : media(media::Media::createHeadless(media::AssetCatalogue{}, dir.path())) {
        media->openGraphics(width, height, 0, 60, 0);
        media->setBlend(3);
        media->cls();
    }
    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media;
};

// A game started from the shipped data, headless and silent. The input
// script, if any, sees the game once it exists.
struct StartedGame {
    explicit StartedGame(media::Raster raster = media::Raster::Discard,
                         std::function<void(Game&, media::Media&)> script = {}) {
        dir.copyShippedData();
        media::HeadlessOptions options;
        options.raster = raster;
        if (script)
            options.script = [this, script](media::Media& m) {
                if (game) script(*game, m);
            };
        media = testing_support::headlessMedia(dir.path(), options);
        static_cast<media::HeadlessAudio&>(media->audio()).setMixing(false);
        game = std::make_unique<Game>(*media);
        startUp(*game);
    }
    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media;
    std::unique_ptr<Game> game;
};

} // namespace input_fixtures
