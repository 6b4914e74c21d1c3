// Text drawn from glyph atlases: a real TrueType face and the built-in font.
#include "media/font.h"
#include "test_drawing_fixtures.h"

#include <fstream>
#include <iterator>

namespace media::testing {
namespace {

std::vector<std::uint8_t> bodyFontFile() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/fonts/sylfaen.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Ink {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Where the frame is not black.
Ink inkOf(Media& media) {
    Ink ink;
    for (int y = 0; y < media.graphicsHeight(); ++y) {
        for (int x = 0; x < media.graphicsWidth(); ++x) {
            if ((media.pixel(x, y) & 0xFFFFFF00u) == 0) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class Fonts : public DrawingTest {
  protected:
    Fonts() { assets_.add("body.ttf", bodyFontFile()); }
};

// Runs the same checks on the face at two sizes and on the built-in font, so the box rules hold
// across glyph scales and for a font with no FontData behind it.
TEST_F(Fonts, TextInksInsideItsBoxFromTheTopLeftCorner) {
    struct Case {
        const char* what;
        const char* name; // empty: the built-in font
        int size;
    };
    const Case cases[] = {{"face at 16", "incbin::body.ttf", 16},
                          {"face at 64", "incbin::body.ttf", 64},
                          {"built-in", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(400, 120);
        // A default-constructed Font is falsy, which is how the built-in case is told apart
        // further down when its line height is needed.
        const Font font = *c.name ? media_->loadFont(c.name, c.size, 4) : Font{};
        if (*c.name) {
            ASSERT_TRUE(font);
        }
        media_->setFont(font);
        const char* text = "Hdgy";
        const int width = media_->textWidth(text);
        // The built-in font has no FontData to ask, so its line box is taken as 11 pixels high.
        const int lineHeight = font ? font.data()->lineHeight : 11;
        media_->drawText(text, 20, 30);
        show();
        const Ink ink = inkOf(*media_);
        ASSERT_GT(ink.count, 10);
        EXPECT_GE(ink.left, 20);
        // The slack grows with size to allow for the side bearing: max(2, 16/8) = 2 pixels at 16,
        // max(2, 64/8) = 8 at 64, and 2 for the built-in case, whose size is 0.
        EXPECT_LE(ink.left, 20 + std::max(2, c.size / 8)); // "H" starts near the pen
        EXPECT_GE(ink.top, 30);
        EXPECT_LE(ink.top, 30 + lineHeight / 2); // capitals start in the box's upper half
        // One pixel past the measured width is allowed for the last glyph's edge.
        EXPECT_LE(ink.right, 20 + width + 1);
        EXPECT_LE(ink.bottom, 30 + lineHeight); // descenders stay in the line box
        // Requiring the lowest ink below mid-line checks that the descenders of "g" and "y" were
        // drawn, not only the capital.
        EXPECT_GT(ink.bottom, 30 + lineHeight / 2);
    }
}

TEST_F(Fonts, TextTakesTheCurrentColourAndAlpha) {
    open(200, 60);
    media_->setFont(media_->loadFont("incbin::body.ttf", 32, 4));
    media_->setColour(255, 0, 0);
    media_->setAlpha(0.5f);
    media_->drawText("M", 10, 10);
    show();
    int reddest = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = media_->pixel(x, y);
            // Red at half alpha over a black frame must leave green and blue at zero on every
            // pixel.
            ASSERT_EQ(green(p), 0);
            ASSERT_EQ(blue(p), 0);
            reddest = std::max<int>(reddest, red(p));
        }
    }
    // 255 at alpha 0.5 over black gives 127.5, so either rounding is accepted, and the brightest
    // pixel, where the glyph is fully covered, must land on one of them.
    EXPECT_GE(reddest, 127);
    EXPECT_LE(reddest, 128);
}

TEST_F(Fonts, MeasuresLatin1AndUtf8Alike) {
    open();
    for (const Font& font : {media_->loadFont("incbin::body.ttf", 16, 4), Font{}}) {
        media_->setFont(font);
        EXPECT_GT(media_->textWidth("a"), 0);
        // Widths add with no kerning or spacing between glyphs.
        EXPECT_EQ(media_->textWidth("ab"), media_->textWidth("a") + media_->textWidth("b"));
        EXPECT_EQ(media_->textWidth("\xE9"), media_->textWidth("\xC3\xA9"));  // é both ways
        EXPECT_EQ(media_->textWidth("\xE2\x82\xAC"), media_->textWidth("?")); // € is not Latin-1
        EXPECT_EQ(media_->textWidth(""), 0);
        // Control characters add no width.
        EXPECT_EQ(media_->textWidth("\n\t"), 0);
    }
    media_->setFont(Font{});
    EXPECT_EQ(media_->textWidth("abc"), 18); // the built-in font is 6 pixels a character
}

TEST_F(Fonts, UnusableFontsAreNull) {
    assets_.add("junk.ttf", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
    open();
    // Each case must give a Null font: a missing asset, bytes that are not a font, a zero size,
    // and a size one past maxFontPixelSize.
    EXPECT_FALSE(media_->loadFont("incbin::missing.ttf", 16, 4));
    EXPECT_FALSE(media_->loadFont("incbin::junk.ttf", 16, 4));
    EXPECT_FALSE(media_->loadFont("incbin::body.ttf", 0, 4));
    EXPECT_FALSE(media_->loadFont("incbin::body.ttf", maxFontPixelSize + 1, 4));
}

TEST_F(Fonts, AtlasesAreMadeOncePerNameSizeAndStyle) {
    open();
    const Font body = media_->loadFont("incbin::body.ttf", 16, 4);
    ASSERT_TRUE(body);
    // The "incbin::" prefix matches in any case, and the same name, size and third argument return
    // the same FontData, while a change to the size or to that argument builds a new atlas.
    EXPECT_EQ(media_->loadFont("Incbin::body.ttf", 16, 4).data(), body.data());
    EXPECT_NE(media_->loadFont("incbin::body.ttf", 14, 4).data(), body.data());
    EXPECT_NE(media_->loadFont("incbin::body.ttf", 16, 5).data(), body.data());
}

TEST(FontRasteriser, EveryLatin1CharacterHasAGlyphAndStylesChangeTheInk) {
    const auto file = bodyFontFile();
    const auto smooth = rasteriseFont(file, 20, fontStyle::smooth);
    const auto bold = rasteriseFont(file, 20, fontStyle::smooth | fontStyle::bold);
    const auto sharp = rasteriseFont(file, 20, 0);
    ASSERT_TRUE(smooth && bold && sharp);
    // Starts at 33 because the space has no ink, and skips 127 to 160, which are DEL, the C1
    // controls and the no-break space.
    for (unsigned code = 33; code < 256; ++code) {
        if (code >= 127 && code <= 160) continue;
        EXPECT_GT(smooth->glyphs[code].advance, 0) << code;
        EXPECT_GT(smooth->glyphs[code].atlas.width, 0) << code;
    }
    const auto coverage = [](const FontData& font, auto keep) {
        int count = 0;
        // Visits every fourth byte from index 3, which is the alpha of each RGBA atlas pixel.
        for (std::size_t i = 3; i < font.atlas.rgba.size(); i += 4)
            count += keep(font.atlas.rgba[i]);
        return count;
    };
    const auto inked = [](std::uint8_t a) { return a > 0 ? 1 : 0; };
    const auto partial = [](std::uint8_t a) { return a > 0 && a < 255 ? 1 : 0; };
    // More inked atlas pixels under the bold flag show that it thickens the strokes.
    EXPECT_GT(coverage(*bold, inked), coverage(*smooth, inked));
    EXPECT_GT(coverage(*smooth, partial), 0); // anti-aliased edges
    // Without the smooth flag, every coverage value must be 0 or 255.
    EXPECT_EQ(coverage(*sharp, partial), 0);  // one-bit glyphs
    // Bold must also widen the advance, not only the ink.
    EXPECT_GT(bold->glyphs['m'].advance, smooth->glyphs['m'].advance);
}

} // namespace
} // namespace media::testing
