// PNG decoding of every colour type, masking, animation strips and resource
// look-up of pictures.
#include "media/image_loader.h"
#include "test_drawing_fixtures.h"

#include <png.h>

#include <fstream>

namespace media::testing {
namespace {

// Writes a PNG of any colour type and depth from packed rows, with an
// optional palette and tRNS chunk, so the decoder meets what other tools write.
struct RawPng {
    int width = 1;
    int height = 1;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    // writeRaw splits this into height rows of rows.size() / height bytes each, so every row must
    // be packed to the same length, padding included for depths below 8.
    std::vector<std::uint8_t> rows{}; // packed, no filter bytes
    std::vector<png_color> palette{};
    std::vector<std::uint8_t> paletteAlpha{}; // tRNS for palettes
    // The fields follow png_color_16 order (index, red, green, blue, gray), and a pixel equal to
    // this key decodes as fully transparent.
    std::optional<png_color_16> colourKey{};  // tRNS for grey and RGB
    bool interlaced = false;
};

// Write callback that libpng calls for each output chunk; the I/O pointer is the output vector
// passed to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Takes the RawPng by value so that the colour key, whose address is handed to png_set_tRNS,
// outlives every libpng call that reads it.
std::vector<std::uint8_t> writeRaw(RawPng raw) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by long-jumping back here; the structs are freed and an empty vector
    // returned, so decoding it later fails the case instead of crashing.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "fixture PNG could not be written";
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, raw.width, raw.height, raw.bitDepth, raw.colourType,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!raw.palette.empty()) {
        png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    }
    if (!raw.paletteAlpha.empty()) {
        png_set_tRNS(png, info, raw.paletteAlpha.data(), static_cast<int>(raw.paletteAlpha.size()),
                     nullptr);
    }
    // For grey and RGB images the transparent colour goes in the last argument and the
    // palette-alpha array stays null.
    if (raw.colourKey) png_set_tRNS(png, info, nullptr, 0, &*raw.colourKey);
    png_write_info(png, info);
    const std::size_t rowBytes = raw.rows.size() / raw.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < raw.height; ++y)
        rows.push_back(raw.rows.data() + y * rowBytes);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngCodec, DecodesEveryColourTypeToRgba) {
    struct Case {
        const char* what;
        RawPng raw;
        std::vector<std::uint8_t> expected; // RGBA of the pixels
        bool hasAlpha;
    };
    const Case cases[] = {
        {"rgb",
         {.width = 2, .rows = {10, 20, 30, 40, 50, 60}},
         {10, 20, 30, 255, 40, 50, 60, 255},
         false},
        {"rgba", {.colourType = PNG_COLOR_TYPE_RGBA, .rows = {1, 2, 3, 4}}, {1, 2, 3, 4}, true},
        {"grey", {.colourType = PNG_COLOR_TYPE_GRAY, .rows = {77}}, {77, 77, 77, 255}, false},
        {"grey one bit",
         {.width = 3, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1, .rows = {0b10100000}},
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255},
         false},
        {"grey with alpha",
         {.colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .rows = {90, 128}},
         {90, 90, 90, 128},
         true},
        {"sixteen bit rgb",
         {.bitDepth = 16, .rows = {0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x00}},
         {0x12, 0xAB, 0xFF, 255},
         false},
        {"palette",
         {.width = 2,
          .colourType = PNG_COLOR_TYPE_PALETTE,
          .rows = {1, 0},
          .palette = {{9, 8, 7}, {200, 100, 50}}},
         {200, 100, 50, 255, 9, 8, 7, 255},
         false},
        {"palette with tRNS",
         {.width = 2,
          .colourType = PNG_COLOR_TYPE_PALETTE,
          .bitDepth = 4,
          .rows = {0x10},
          .palette = {{9, 8, 7}, {200, 100, 50}},
          .paletteAlpha = {0, 180}},
         {200, 100, 50, 180, 9, 8, 7, 0},
         true},
        {"rgb colour key",
         {.width = 2, .rows = {5, 6, 7, 1, 2, 3}, .colourKey = png_color_16{0, 5, 6, 7, 0}},
         {5, 6, 7, 0, 1, 2, 3, 255},
         true},
        {"interlaced",
         {.width = 3,
          .height = 3,
          .colourType = PNG_COLOR_TYPE_GRAY,
          .rows = {1, 2, 3, 4, 5, 6, 7, 8, 9},
          .interlaced = true},
         {1, 1,   1, 255, 2, 2,   2, 255, 3, 3,   3, 255, 4, 4,   4, 255, 5, 5,
          5, 255, 6, 6,   6, 255, 7, 7,   7, 255, 8, 8,   8, 255, 9, 9,   9, 255},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every fixture is written by libpng and read back by decodePng, so the decoder is checked
        // against an independent encoder, not against itself.
        const auto decoded = decodePng(writeRaw(c.raw));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, c.raw.width);
        EXPECT_EQ(decoded->height, c.raw.height);
        EXPECT_EQ(decoded->rgba, c.expected);
        // hasAlpha is true for an alpha channel and also for palette tRNS or a colour key, as in
        // the cases above.
        EXPECT_EQ(decoded->hasAlpha, c.hasAlpha);
    }
}

TEST(PngCodec, RejectsDamagedBytesWithoutCrashing) {
    const auto good = png(8, 8, picture(8, 8, {1, 2, 3}));
    auto badChecksum = good;
    // Flipping every bit of a middle byte makes the data fail its checks, whatever value it had.
    badChecksum[good.size() / 2] ^= 0xFF; // inside the compressed pixels
    // A header claiming 100000 x 100000 pixels must not be allocated.
    auto huge = good;
    const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
    // Offsets 16 and 20 are the big-endian width and height in IHDR, after the 8-byte signature
    // and the chunk's length and type.
    std::copy(side, side + 4, huge.begin() + 16);
    std::copy(side, side + 4, huge.begin() + 20);
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // In order: empty input, text, the signature alone, the first half of the file, bad data, and
    // the oversized header.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        text,
        {good.begin(), good.begin() + 8},
        {good.begin(), good.begin() + good.size() / 2},
        badChecksum,
        huge};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(decodePng(cases[i]).has_value()) << "case " << i;
    }
}

TEST(PngCodec, EncodeRoundTripsAndRefusesMismatchedSizes) {
    auto rgba = picture(5, 3, {10, 200, 30, 40});
    // A fully transparent pixel with non-zero colour must come back unchanged, so neither side may
    // premultiply or clear the colour of transparent pixels.
    setPixel(rgba, 5, 4, 2, {255, 0, 128, 0});
    const auto decoded = decodePng(png(5, 3, rgba));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->rgba, rgba);
    // rgba holds 5 × 3 × 4 = 60 bytes, but a 5 × 4 image needs 80, so encoding is refused.
    EXPECT_FALSE(encodePng(5, 4, rgba).has_value());
    EXPECT_FALSE(encodePng(0, 0, {}).has_value());
}

TEST(ImageLoader, BlackBecomesTransparentOnlyInPicturesWithoutAlpha) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint8_t blackAlpha;
    };
    auto rgbaPicture = picture(2, 1, {0, 0, 0, 255});
    setPixel(rgbaPicture, 2, 1, 0, {0, 0, 1, 255});
    const Case cases[] = {
        {"rgb", writeRaw({.width = 2, .rows = {0, 0, 0, 0, 0, 1}}), 0},
        {"palette",
         writeRaw({.width = 2,
                   .colourType = PNG_COLOR_TYPE_PALETTE,
                   .rows = {0, 1},
                   .palette = {{0, 0, 0}, {0, 0, 1}}}),
         0},
        {"grey", writeRaw({.width = 2, .colourType = PNG_COLOR_TYPE_GRAY, .rows = {0, 1}}), 0},
        {"rgba keeps its black", png(2, 1, rgbaPicture), 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto image = loadImageData(c.bytes);
        ASSERT_TRUE(image);
        // Byte 3 is the alpha of the first pixel, the pure black one.
        EXPECT_EQ(image->rgba[3], c.blackAlpha);
        EXPECT_EQ(image->rgba[7], 255); // almost black stays
    }
}

TEST(ImageLoader, AnimationStripsClampFramesAndRefuseImpossibleLayouts) {
    const auto strip = png(12, 6, picture(12, 6, {9, 9, 9}));
    struct Case {
        CellLayout layout;
        int frames; // 0: no image
    };
    const Case cases[] = {
        {{4, 3, 0, 3}, 3},  {{4, 3, 0, 10}, 6}, // two rows of three cells
        {{4, 3, 4, 10}, 2}, {{4, 3, 6, 1}, 0},  {{0, 3, 0, 1}, 0}, {{13, 3, 0, 1}, 0},
        {{4, 7, 0, 1}, 0},  {{4, 3, -1, 2}, 0}, {{4, 3, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const auto image = loadAnimImageData(strip, c.layout);
        SCOPED_TRACE(::testing::Message()
                     << c.layout.cellWidth << "x" << c.layout.cellHeight << " from "
                     << c.layout.firstCell << " count " << c.layout.cellCount);
        if (c.frames == 0) {
            EXPECT_FALSE(image);
            continue;
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(image->frameCount, c.frames);
    }
    // Cells run left to right, then on along the next row.
    const auto image = loadAnimImageData(strip, {4, 3, 2, 4});
    ASSERT_TRUE(image);
    const auto second = frameRect(*image, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->x, 0);
    EXPECT_EQ(second->y, 3);
    EXPECT_FALSE(frameRect(*image, 4).has_value());
}

class ImageResources : public DrawingTest {};

TEST_F(ImageResources, EmbeddedNamesInAnyPrefixCaseAndFilesFromTheWorkingDirectory) {
    assets_.add("hex.png", png(2, 2, picture(2, 2, {1, 2, 3})));
    {
        // The stream closes at the end of this block, so both files are complete on disk before
        // open().
        std::ofstream file(folder_.path() / "Picture.PNG", std::ios::binary);
        const auto bytes = png(3, 1, picture(3, 1, {4, 5, 6}));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        // Not a PNG, so loading it must fail and not fall back to some other source.
        std::ofstream(folder_.path() / "broken.png") << "not a picture";
    }
    open();
    EXPECT_EQ(media_->loadImage("incbin::hex.png").width(), 2);
    EXPECT_EQ(media_->loadImage("Incbin::hex.png").width(), 2);
    EXPECT_EQ(media_->loadImage("INCBIN::hex.png").width(), 2);
    EXPECT_FALSE(media_->loadImage("incbin::nothing.png"));
    // Without the prefix the name is looked up as a file in the working directory, where there is
    // none.
    EXPECT_FALSE(media_->loadImage("hex.png")); // not a file
    // The file on disk is named "Picture.PNG", and the lower-case name must still find it.
    EXPECT_EQ(media_->loadImage("picture.png").width(), 3);
    EXPECT_FALSE(media_->loadImage("broken.png"));
    EXPECT_FALSE(media_->loadAnimImage("incbin::nothing.png", 1, 1, 0, 1));
}

TEST_F(ImageResources, RepeatedLoadsShareTheDecodedPicture) {
    assets_.add("strip.png", png(4, 2, picture(4, 2, {1, 2, 3})));
    open();
    const Image first = media_->loadImage("incbin::strip.png");
    EXPECT_EQ(media_->loadImage("Incbin::strip.png").data(), first.data());
    const Image cut = media_->loadAnimImage("incbin::strip.png", 2, 2, 0, 2);
    // A strip cut into cells is cached apart from the whole picture of the same name.
    EXPECT_NE(cut.data(), first.data());
    EXPECT_EQ(media_->loadAnimImage("incbin::strip.png", 2, 2, 0, 2).data(), cut.data());
    // Changing the first cell or the count gives a different cached strip.
    EXPECT_NE(media_->loadAnimImage("incbin::strip.png", 2, 2, 1, 1).data(), cut.data());
}

// Compiled-in pictures are decoded when first drawn, not when loaded: their
// size and frames are known from the header, their pixels from the draw.
TEST_F(ImageResources, CompiledInPicturesAreDecodedOnFirstDraw) {
    auto rgb = picture(6, 2, {200, 100, 50});
    // The RGB file has no alpha, so this black pixel becomes transparent through the black mask.
    setPixel(rgb, 6, 4, 1, {0, 0, 0}); // masked: no alpha channel in an RGB file
    std::vector<std::uint8_t> rgbRows;
    for (std::size_t i = 0; i < rgb.size(); i += 4)
        rgbRows.insert(rgbRows.end(), {rgb[i], rgb[i + 1], rgb[i + 2]});
    // Positional fields: width 6, height 2, RGB, 8 bits, and the rows made from the RGBA picture
    // by dropping every fourth byte.
    assets_.add("strip.png", writeRaw({6, 2, PNG_COLOR_TYPE_RGB, 8, rgbRows}));
    open(8, 4);
    // Cells are 2 × 2 in a 6 × 2 picture, so 3 cells; starting at cell 1 with a count of 5 leaves
    // 2 frames.
    const Image strip = media_->loadAnimImage("incbin::strip.png", 2, 2, 1, 5);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip.width(), 2);
    EXPECT_EQ(strip.frames(), 2) << "cells from the second on";
    EXPECT_TRUE(strip.data()->rgba.empty()) << "decoded before it was needed";

    // Frame 1 is cell 2, at picture columns 4 and 5, so the black pixel placed at (4, 1) is the
    // cell's (0, 1).
    media_->drawImage(strip, 0, 0, 1); // cell 2: the masked pixel at its (0, 1)
    show();
    // Drawing decodes the whole picture, 6 × 2 pixels of 4 bytes, not only the cell drawn.
    EXPECT_EQ(strip.data()->rgba.size(), 6u * 2 * 4);
    // 0xC86432FF packs 200, 100, 50 with full alpha, the colour of the picture.
    EXPECT_EQ(media_->pixel(1, 1), 0xC86432FFu);
    EXPECT_EQ(media_->pixel(0, 1), opaqueBlack) << "the mask colour is transparent";

    // Given back, the pixels are decoded again the same.
    const auto decoded = strip.data()->rgba;
    releasePixels(*strip.data());
    EXPECT_TRUE(strip.data()->rgba.empty());
    EXPECT_EQ(pixelsOf(*strip.data()), decoded);
}

// A compiled-in picture whose header is sound but whose data is not loads
// at its size and draws nothing; one without a PNG header is Null.
TEST_F(ImageResources, DamagedCompiledInPicturesDrawNothing) {
    auto bytes = png(4, 4, picture(4, 4, {255, 255, 255}));
    // Dropping the last 20 bytes keeps the signature and IHDR but cuts off the end of the file.
    bytes.resize(bytes.size() - 20);
    assets_.add("cut.png", bytes);
    assets_.add("text.png", std::vector<std::uint8_t>(64, 'x'));
    open(8, 8);
    EXPECT_FALSE(media_->loadImage("incbin::text.png"));
    const Image cut = media_->loadImage("incbin::cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut.width(), 4);
    media_->drawImage(cut, 0, 0);
    show();
    // The cut image draws nothing, so the pixel keeps the black of the cleared frame.
    EXPECT_EQ(media_->pixel(1, 1), opaqueBlack);
    EXPECT_TRUE(pixelsOf(*cut.data()).empty());
}

} // namespace
} // namespace media::testing
