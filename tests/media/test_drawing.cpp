// Drawing through the headless software raster, read back pixel by pixel.
#include "media/recording_canvas.h"
#include "test_drawing_fixtures.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace media::testing {
namespace {

// The fixture registers a white 4 x 3 PNG before each test body runs, so whiteBlock() can load it
// once open() has created the layer.
class Drawing : public DrawingTest {
  protected:
    Drawing() { assets_.add("block.png", png(4, 3, picture(4, 3, {255, 255, 255}))); }
    // A white 4 x 3 picture.
    Image whiteBlock() { return media_->loadImage("incbin::block.png"); }
};

// A 4 x 3 image drawn at (10,5) covers x 10..13 and y 5..7. The pixel just beyond each edge must
// still be the cleared black.
TEST_F(Drawing, ImageCoversExactlyItsRectangleFromTheTopLeftCorner) {
    open();
    const Image block = whiteBlock();
    ASSERT_TRUE(block);
    media_->drawImage(block, 10, 5);
    show();
    EXPECT_EQ(media_->pixel(10, 5), opaqueWhite); // top-left corner
    EXPECT_EQ(media_->pixel(13, 7), opaqueWhite); // bottom-right corner
    EXPECT_EQ(media_->pixel(9, 5), opaqueBlack);  // just left
    EXPECT_EQ(media_->pixel(10, 4), opaqueBlack); // just above
    EXPECT_EQ(media_->pixel(14, 7), opaqueBlack); // just right
    EXPECT_EQ(media_->pixel(13, 8), opaqueBlack); // just below
}

TEST_F(Drawing, ColourAndAlphaTintImagesRectanglesAndLines) {
    struct Case {
        const char* what;
        int red, green, blue;
        float alpha;
        std::uint8_t low[3], high[3]; // accepted range of the drawn pixel
    };
    // "half white over black" accepts 127 or 128 because 255 * 0.5 = 127.5 may round either way.
    // The "levels clamped" case expects 300 and -20 to be pinned to 255 and 0, and alpha 2.0 to
    // act as fully opaque.
    const Case cases[] = {
        {"white", 255, 255, 255, 1.0f, {255, 255, 255}, {255, 255, 255}},
        {"half white over black", 255, 255, 255, 0.5f, {127, 127, 127}, {128, 128, 128}},
        {"red tint", 255, 0, 0, 1.0f, {255, 0, 0}, {255, 0, 0}},
        {"half red tint", 255, 0, 0, 0.5f, {127, 0, 0}, {128, 0, 0}},
        {"invisible", 255, 255, 255, 0.0f, {0, 0, 0}, {0, 0, 0}},
        {"levels clamped", 300, -20, 128, 2.0f, {255, 0, 128}, {255, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reopens the layer, so it starts from a fresh black frame with default colour
        // and alpha.
        open();
        const Image block = whiteBlock();
        media_->setColour(c.red, c.green, c.blue);
        media_->setAlpha(c.alpha);
        media_->drawImage(block, 1, 1);
        media_->drawRect(10, 1, 3, 3);
        media_->drawLine(20, 1, 24, 1);
        show();
        // One point is sampled inside each of the image, the rectangle and the line, so all three
        // primitives are checked against the same tint rule.
        for (const auto& [x, y] : {std::pair{2, 2}, std::pair{11, 2}, std::pair{22, 1}}) {
            const std::uint32_t p = media_->pixel(x, y);
            const std::uint8_t got[3] = {red(p), green(p), blue(p)};
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(got[k], c.low[k]) << "at " << x << "," << y << " channel " << k;
                EXPECT_LE(got[k], c.high[k]) << "at " << x << "," << y << " channel " << k;
            }
        }
    }
}

TEST_F(Drawing, FilledRectangleCoversItsAreaOnly) {
    open();
    media_->setColour(0, 255, 0);
    // The 3 x 2 rectangle at (5,6) covers x 5..7 and y 6..7. The -4 x -2 rectangle at (30,20)
    // covers x 26..29 and y 18..19, which is why (30,19) stays black.
    media_->drawRect(5, 6, 3, 2);
    media_->drawRect(30, 20, -4, -2); // negative sizes extend left and up
    show();
    // 0x00FF00FF is opaque pure green in the RRGGBBAA order that red(), green() and blue() read.
    EXPECT_EQ(media_->pixel(5, 6), 0x00FF00FFu);
    EXPECT_EQ(media_->pixel(7, 7), 0x00FF00FFu);
    EXPECT_EQ(media_->pixel(8, 7), opaqueBlack);
    EXPECT_EQ(media_->pixel(7, 8), opaqueBlack);
    EXPECT_EQ(media_->pixel(4, 6), opaqueBlack);
    EXPECT_EQ(media_->pixel(26, 18), 0x00FF00FFu);
    EXPECT_EQ(media_->pixel(29, 19), 0x00FF00FFu);
    EXPECT_EQ(media_->pixel(30, 19), opaqueBlack);
}

TEST_F(Drawing, LinesIncludeBothEndPoints) {
    struct Case {
        float x1, y1, x2, y2;
        int pastX, pastY; // the pixel one step beyond the end
    };
    // The diagonal ends at (50,30), so the next step along it is (51,31). The right-to-left line
    // passes its end at x 11.
    const Case cases[] = {
        {2, 2, 10, 2, 11, 2},     // horizontal
        {30, 3, 30, 12, 30, 13},  // vertical
        {40, 20, 50, 30, 51, 31}, // diagonal
        {20, 40, 12, 40, 11, 40}, // drawn right to left
    };
    for (const Case& c : cases) {
        open();
        media_->drawLine(c.x1, c.y1, c.x2, c.y2);
        show();
        // Truncating to int gives the pixel holding each end point; every case uses whole-number
        // coordinates.
        const int x1 = static_cast<int>(c.x1), y1 = static_cast<int>(c.y1);
        const int x2 = static_cast<int>(c.x2), y2 = static_cast<int>(c.y2);
        EXPECT_EQ(media_->pixel(x1, y1), opaqueWhite) << x1 << "," << y1;
        EXPECT_EQ(media_->pixel(x2, y2), opaqueWhite) << x2 << "," << y2;
        EXPECT_EQ(media_->pixel(c.pastX, c.pastY), opaqueBlack) << c.pastX << "," << c.pastY;
    }
}

// The strip holds three 2 x 2 cells: red, green, blue. Cells 0..2 give `all` those three frames,
// and starting at cell 1 with count 2 gives `fromSecond` green then blue.
TEST_F(Drawing, AnimationFramesComeFromTheirCells) {
    // Three 2 x 2 cells side by side: red, green, blue.
    auto strip = picture(6, 2, {255, 0, 0});
    for (int y = 0; y < 2; ++y) {
        for (int x = 2; x < 4; ++x)
            setPixel(strip, 6, x, y, {0, 255, 0});
        for (int x = 4; x < 6; ++x)
            setPixel(strip, 6, x, y, {0, 0, 255});
    }
    assets_.add("strip.png", png(6, 2, strip));
    open();
    const Image all = media_->loadAnimImage("incbin::strip.png", 2, 2, 0, 3);
    const Image fromSecond = media_->loadAnimImage("incbin::strip.png", 2, 2, 1, 2);
    ASSERT_TRUE(all);
    EXPECT_EQ(all.frames(), 3);
    EXPECT_EQ(all.width(), 2);
    // Frame 1 of `all` puts green at x 0..1, and frame 2 puts blue at x 4..5. Frame 0 of
    // `fromSecond` puts green at x 8..9. Indices 3 and -1 are out of range.
    media_->drawImage(all, 0, 0, 1);
    media_->drawImage(all, 4, 0, 2);
    media_->drawImage(fromSecond, 8, 0, 0);
    media_->drawImage(all, 12, 0, 3);  // past the last frame
    media_->drawImage(all, 16, 0, -1); // before the first
    show();
    EXPECT_EQ(media_->pixel(1, 1), 0x00FF00FFu);
    // If (2,1) is black, only one 2-pixel cell was drawn, not the whole strip.
    EXPECT_EQ(media_->pixel(2, 1), opaqueBlack); // one frame wide only
    EXPECT_EQ(media_->pixel(5, 1), 0x0000FFFFu);
    EXPECT_EQ(media_->pixel(9, 1), 0x00FF00FFu);
    EXPECT_EQ(media_->pixel(13, 1), opaqueBlack);
    EXPECT_EQ(media_->pixel(17, 1), opaqueBlack);
}

TEST_F(Drawing, NullImagesAndUnusableCoordinatesDrawNothing) {
    open();
    const Image block = whiteBlock();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    media_->drawImage(Image{}, 0, 0);
    media_->drawImage(media_->loadImage("incbin::missing.png"), 0, 0);
    media_->drawImage(block, nan, 0);
    media_->drawImage(block, 0, infinity);
    media_->drawRect(nan, 0, 5, 5);
    // An end point at 1e30 is refused like NaN, as the draw count shows.
    media_->drawLine(0, 0, 1e30f, 1e30f);
    media_->setAlpha(nan); // ignored: the next draw is still opaque
    show();
    // Every call above is refused, so the count holds only the cls made by open().
    EXPECT_EQ(media_->drawCalls(), 1u); // the clear only
    // Samples every third pixel of the default 64 x 48 display.
    for (int y = 0; y < 48; y += 3) {
        for (int x = 0; x < 64; x += 3)
            ASSERT_EQ(media_->pixel(x, y), opaqueBlack) << x << "," << y;
    }
    // This draw comes out opaque white, which shows the NaN alpha was ignored rather than stored.
    media_->drawImage(block, 0, 0);
    show();
    EXPECT_EQ(media_->pixel(0, 0), opaqueWhite);
}

// pixel() reads the last presented frame. After cls and a red rectangle, but before show(), it
// still reports the earlier white.
TEST_F(Drawing, ReadsBackThePresentedFrameNotTheOneInProgress) {
    open();
    media_->drawRect(0, 0, 4, 4);
    show();
    media_->cls();
    media_->setColour(255, 0, 0);
    media_->drawRect(0, 0, 4, 4);
    EXPECT_EQ(media_->pixel(1, 1), opaqueWhite);
    show();
    // 0xFF0000FF is opaque red, visible only after the second flip.
    EXPECT_EQ(media_->pixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(media_->framesPresented(), 2u);
}

TEST_F(Drawing, SavedFrameDecodesToTheSamePixels) {
    open(16, 12);
    media_->setColour(200, 100, 50);
    media_->drawRect(2, 3, 5, 4);
    media_->setColour(255, 255, 255);
    media_->setAlpha(0.25f);
    media_->drawLine(0, 11, 15, 0);
    show();
    const auto file = folder_.path() / "frame.png";
    ASSERT_TRUE(media_->saveFrame(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Each decoded RGBA pixel is packed as R<<24 | G<<16 | B<<8 | A to match pixel()'s format.
    // Every pixel, including the blended quarter-alpha line, must equal the presented frame.
    const auto decoded = decodePng(bytes);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 16);
    ASSERT_EQ(decoded->height, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint8_t* p = &decoded->rgba[(y * 16 + x) * 4];
            const std::uint32_t value = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                                        (std::uint32_t{p[2]} << 8) | p[3];
            ASSERT_EQ(value, media_->pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Drawing, DiscardRasterCountsCallsAndDrawsNothing) {
    // The Discard raster counts calls but stores no pixels.
    open(64, 48, Raster::Discard);
    const Image block = whiteBlock();
    media_->drawImage(block, 0, 0);
    media_->drawRect(0, 0, 5, 5);
    media_->drawLine(0, 0, 5, 5);
    media_->drawText("ab", 0, 0); // one blit per visible character
    show();
    // The count is 1 clear from open(), 1 image, 1 rectangle, 1 line and 2 glyph blits for "ab",
    // which makes 6.
    EXPECT_EQ(media_->drawCalls(), 1u + 3u + 2u);
    // With no stored frame, pixel() reports 0 rather than opaque black, and saveFrame has nothing
    // to write.
    EXPECT_EQ(media_->pixel(0, 0), 0u);
    EXPECT_FALSE(media_->saveFrame(folder_.path() / "none.png"));
}

TEST_F(Drawing, ClosedGraphicsDrawNothingAndReopenCleanly) {
    open();
    const Image block = whiteBlock();
    media_->drawImage(block, 0, 0);
    show();
    // After closeGraphics there is no display, so the draw is dropped and pixel() reports 0.
    media_->closeGraphics();
    media_->drawImage(block, 0, 0);
    EXPECT_EQ(media_->pixel(0, 0), 0u);
    // A new display makes its own textures for pictures drawn before.
    ASSERT_TRUE(media_->openGraphics(32, 32, 0, 60, 0));
    EXPECT_EQ(media_->graphicsWidth(), 32);
    // The new display is cleared before drawing, so it starts black.
    media_->cls();
    media_->drawImage(block, 2, 2);
    show();
    EXPECT_EQ(media_->pixel(2, 2), opaqueWhite);
}

} // namespace
} // namespace media::testing
