// Frames drawn the same as the one shown are not rasterised again, and a
// frame that differs in a few calls is redrawn only where they touch: the
// picture is always the one a full redraw gives.
#include "media/draw_list.h"
#include "tests/media/test_drawing_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace media {
namespace {

using testing::Assets;
using testing::picture;
using testing::png;
using testing::Rgba;
using testing::setPixel;

// ---- What must be redrawn between two lists ----

struct RepaintCase {
    const char* name;
    std::function<void(DrawList&)> change; // applied to the second list only
    bool needed;
    std::optional<PixelArea> area; // nullopt with needed: everything
};

class RepaintBetweenLists : public ::testing::TestWithParam<RepaintCase> {};

// Both lists: a clear, a 10 x 10 picture at (0, 0) and at (20, 0), a
// rectangle and a line; then the case's change to the second.
TEST_P(RepaintBetweenLists, CoversExactlyTheCallsThatDiffer) {
    static const ImageData tile = [] {
        ImageData image;
        image.width = image.height = image.frameWidth = image.frameHeight = 10;
        return image;
    }();
    const SourceRect whole{0, 0, 10, 10};
    auto common = [&](DrawList& list) {
        list.clear();
        list.blit(tile, whole, 0, 0, Paint{});
        list.blit(tile, whole, 20, 0, Paint{});
    };
    DrawList shown, next;
    common(shown);
    common(next);
    GetParam().change(next);
    shown.fillRect(0, 40, 5, 5, Paint{});
    next.fillRect(0, 40, 5, 5, Paint{});

    const Repaint repaint = repaintBetween(shown, next);
    EXPECT_EQ(repaint.needed, GetParam().needed);
    if (repaint.needed) {
        EXPECT_EQ(repaint.area, GetParam().area);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepaintBetweenLists,
    ::testing::Values(
        RepaintCase{"Identical", [](DrawList&) {}, false, std::nullopt},
        RepaintCase{"OneMoreBlit",
                    [](DrawList& list) {
                        static const ImageData other = [] {
                            ImageData image;
                            image.width = image.frameWidth = 4;
                            image.height = image.frameHeight = 4;
                            return image;
                        }();
                        list.blit(other, {0, 0, 4, 4}, 50.5f, 7, Paint{});
                    },
                    true, PixelArea{49, 6, 56, 12}},
        RepaintCase{"DimmerPaint",
                    [](DrawList& list) {
                        list.fillRect(30, 30, 2, 3, Paint{255, 255, 255, 128, Blend::Alpha});
                    },
                    true, PixelArea{29, 29, 33, 34}},
        RepaintCase{"LineBothEnds", [](DrawList& list) { list.line(12, 30, 8, 20, Paint{}); }, true,
                    PixelArea{7, 19, 14, 32}},
        // A clear starts the list again: what it drops is what changes.
        RepaintCase{"ClearStartsAgain", [](DrawList& list) { list.clear(); }, true,
                    PixelArea{-1, -1, 31, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture at the same address is a different picture once its serial is.
TEST(RepaintBetweenLists, ANewPictureAtTheSameAddressIsAChange) {
    ImageData image;
    image.width = image.height = image.frameWidth = image.frameHeight = 8;
    DrawList shown, next;
    shown.clear();
    shown.blit(image, {0, 0, 8, 8}, 4, 4, Paint{});
    image = ImageData(image); // same address, new pixels
    next.clear();
    next.blit(image, {0, 0, 8, 8}, 4, 4, Paint{});
    const Repaint repaint = repaintBetween(shown, next);
    ASSERT_TRUE(repaint.needed);
    EXPECT_EQ(repaint.area, (PixelArea{3, 3, 13, 13}));
}

// ---- The same pictures as a full redraw ----

constexpr int screenWidth = 96;
constexpr int screenHeight = 64;

struct RetainedDrawingTest : ::testing::Test {
    RetainedDrawingTest() {
        std::mt19937 noise(11);
        for (int i = 0; i < 3; ++i) {
            auto rgba = picture(16, 12, Rgba{0, 0, 0, 0});
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 16; ++x)
                    setPixel(rgba, 16, x, y,
                             Rgba{static_cast<std::uint8_t>(noise()),
                                  static_cast<std::uint8_t>(noise()),
                                  static_cast<std::uint8_t>(noise()),
                                  static_cast<std::uint8_t>(noise() % 2 ? 255 : noise() % 256)});
            assets.add("piece" + std::to_string(i) + ".png", png(16, 12, rgba));
        }
    }
    std::unique_ptr<Media> open() {
        auto media = Media::createHeadless(assets.catalogue(), ".");
        EXPECT_TRUE(media->openGraphics(screenWidth, screenHeight, 0, 60, 0));
        media->setBlend(3);
        return media;
    }
    // A map-like frame: a grid of pieces, one of them moved and tinted by
    // `step`, a translucent box, a line and text.
    static void drawFrame(Media& media, int step) {
        const Image pieces[3] = {media.loadImage("incbin::piece0.png"),
                                 media.loadImage("incbin::piece1.png"),
                                 media.loadImage("incbin::piece2.png")};
        media.cls();
        media.setAlpha(1);
        media.setColour(255, 255, 255);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                media.drawImage(pieces[(row + column) % 3], column * 14.0f - row % 2 * 7,
                                row * 11.0f);
        media.setAlpha(step % 3 == 0 ? 1.0f : 0.6f);
        media.setColour(255, 200 - step * 10, 255);
        media.drawImage(pieces[step % 3], 5.0f + step * 9 % 70, 3.0f + step * 5 % 50);
        media.setAlpha(0.35f);
        media.drawRect(60, 40 - step % 4, 20, 12);
        media.setAlpha(1);
        media.setColour(0, 0, 0);
        media.drawLine(2, 60, 10 + step * 7 % 80, 50);
        media.setColour(255, 255, 255);
        if (step % 2) media.drawText("Turn " + std::to_string(step), 30, 20);
    }

    Assets assets;
};

TEST_F(RetainedDrawingTest, EveryFrameMatchesAFullRedraw) {
    auto retained = open();
    for (const int step : {0, 1, 1, 2, 5, 5, 5, 3, 8, 1}) {
        drawFrame(*retained, step);
        retained->flip(0);
        auto fresh = open();
        drawFrame(*fresh, step);
        fresh->flip(0);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                ASSERT_EQ(retained->pixel(x, y), fresh->pixel(x, y))
                    << "step " << step << " at " << x << "," << y;
    }
}

TEST_F(RetainedDrawingTest, UnchangedFramesAreNotRasterisedAgain) {
    auto media = open();
    drawFrame(*media, 4);
    media->flip(0);
    const std::uint64_t afterFirst = media->framesRasterised();
    const std::uint32_t moved = media->pixel(45, 23);
    for (int i = 0; i < 5; ++i) {
        drawFrame(*media, 4);
        media->flip(0);
    }
    EXPECT_EQ(media->framesRasterised(), afterFirst);
    media->flip(0); // nothing drawn: the same frame again
    EXPECT_EQ(media->framesRasterised(), afterFirst);
    EXPECT_EQ(media->pixel(45, 23), moved);
    EXPECT_EQ(media->framesPresented(), 7u);

    drawFrame(*media, 5);
    media->flip(0);
    EXPECT_EQ(media->framesRasterised(), afterFirst + 1);
}

// Without a clear a frame is drawn over the last one, which must then count
// as changed: the next frame is drawn in full, not compared.
TEST_F(RetainedDrawingTest, DrawingWithoutAClearLaysOverTheLastFrame) {
    auto media = open();
    drawFrame(*media, 2);
    media->flip(0);
    media->setAlpha(0.5f);
    media->setColour(255, 0, 0);
    media->drawRect(0, 0, screenWidth, screenHeight);
    media->flip(0);
    const std::uint32_t tinted = media->pixel(1, 1);
    EXPECT_GT(testing::red(tinted), 120);
    drawFrame(*media, 2);
    media->flip(0);
    auto fresh = open();
    drawFrame(*fresh, 2);
    fresh->flip(0);
    EXPECT_EQ(media->pixel(1, 1), fresh->pixel(1, 1));
}

} // namespace
} // namespace media
