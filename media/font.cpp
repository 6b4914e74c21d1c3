/*
 * Builds a FontData whose glyphs index one white atlas, either by rasterising a TrueType face with
 * FreeType or by expanding the built-in bit table, then measures and draws Latin-1 or UTF-8 text
 * with it. Both builders give each present character its offsets and advance, collect a
 * GlyphBitmap for each one with pixels, call packAtlas to place them and then fillMissing to give
 * absent drawable characters the '?' glyph; fillMissing must come after packAtlas so the copied
 * glyph carries its atlas rectangle. textWidth and drawText decode text with forEachCharacter and
 * move a pen by each glyph's advance.
 */
#include "media/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <vector>

namespace media {

namespace {

constexpr unsigned replacementCharacter = '?';

bool drawable(unsigned code) {
    // Printable ASCII and the printable upper half of Latin-1; control codes 0-31 and 127-159 keep
    // an empty glyph with zero advance.
    return (code >= 32 && code < 127) || (code >= 160 && code <= 255);
}

// Calls visit(code) for each character of `text`: a valid UTF-8 sequence is
// one character, any other byte is a Latin-1 character.
template <typename Visit> void forEachCharacter(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned lead = static_cast<unsigned char>(text[i]);
        // The lead byte sets how many continuation bytes follow; 0xC0, 0xC1 and bytes from 0xF5 on
        // get 0 and are taken as single Latin-1 characters.
        const std::size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                                  : lead >= 0xE0 && lead <= 0xEF ? 2
                                  : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                                 : 0;
        // i + extra must index a byte inside the text; a sequence cut off at the end, or with a
        // byte that is not 10xxxxxx, falls back to the lead byte alone.
        bool sequence = extra > 0 && i + extra < text.size();
        for (std::size_t k = 1; sequence && k <= extra; ++k) {
            sequence = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (!sequence) {
            visit(lead);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, Latin-1 'é'.
        unsigned code = lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        // Any decoded code above 0xFF becomes '?', so every visited code indexes the 256-entry
        // glyph table.
        visit(code <= 0xFF ? code : replacementCharacter);
        i += extra + 1;
    }
}

// One glyph's coverage before it goes into the atlas.
struct GlyphBitmap {
    unsigned code = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Packs the bitmaps in rows into one white atlas whose alpha is the coverage,
// with a pixel of space around each so smoothed scaling does not bleed.
void packAtlas(FontData& font, const std::vector<GlyphBitmap>& bitmaps) {
    long area = 0;
    int widest = 0;
    for (const auto& bitmap : bitmaps) {
        area += long{bitmap.width + 1} * (bitmap.height + 1);
        widest = std::max(widest, bitmap.width + 1);
    }
    int width = 64;
    // The side doubles from 64 until its square holds the area or it reaches 4096, then widens to
    // the widest bitmap so any single glyph fits a row. Example: the built-in font's 94 bitmaps of
    // 6 x 10 with gaps need 5640, so the side becomes 128.
    while (long{width} * width < area && width < 4096)
        width *= 2;
    width = std::max(width, widest);

    std::vector<SourceRect> places;
    int x = 0, y = 0, rowHeight = 0;
    for (const auto& bitmap : bitmaps) {
        // A bitmap that would cross the right edge starts a new row below the tallest one so far;
        // at 128 wide, 21 cells of 6 fit per row, so 94 bitmaps take five rows and the atlas is 50
        // high.
        if (x + bitmap.width + 1 > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.push_back({x, y, bitmap.width, bitmap.height});
        x += bitmap.width + 1;
        rowHeight = std::max(rowHeight, bitmap.height + 1);
    }

    ImageData& atlas = font.atlas;
    atlas.width = width;
    // At least 1 high so an empty bitmap list still gives a picture with pixels.
    atlas.height = std::max(1, y + rowHeight);
    atlas.frameWidth = atlas.width;
    atlas.frameHeight = atlas.height;
    // Every pixel starts white and fully transparent; only the alpha of glyph areas is then
    // written, so the gaps stay clear.
    atlas.rgba.assign(static_cast<std::size_t>(atlas.width) * atlas.height * 4, 255);
    for (std::size_t i = 3; i < atlas.rgba.size(); i += 4)
        atlas.rgba[i] = 0;
    for (std::size_t n = 0; n < bitmaps.size(); ++n) {
        const GlyphBitmap& bitmap = bitmaps[n];
        const SourceRect& place = places[n];
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                const std::size_t to =
                    (static_cast<std::size_t>(place.y + row) * atlas.width + place.x + column) * 4;
                atlas.rgba[to + 3] = bitmap.coverage[row * bitmap.width + column];
            }
        }
        // Glyphs without a bitmap, such as the space, never get here and keep an empty atlas
        // rectangle, which drawText skips.
        font.glyphs[bitmap.code].atlas = place;
    }
}

// Characters the face lacks are drawn as the replacement character.
void fillMissing(FontData& font, const std::array<bool, 256>& present) {
    // Copied before the loop; '?' is present whenever this runs, since makeDefaultFont covers it
    // and rasteriseFont refuses faces without it.
    const Glyph replacement = font.glyphs[replacementCharacter];
    for (unsigned code = 0; code < 256; ++code) {
        if (drawable(code) && !present[code]) font.glyphs[code] = replacement;
    }
}

// Releases on scope exit so every early return in rasteriseFont frees FreeType; declared there
// before FreeTypeFace, it is destroyed after it, so the face goes before its library.
struct FreeTypeLibrary {
    FT_Library library = nullptr;
    ~FreeTypeLibrary() {
        if (library) FT_Done_FreeType(library);
    }
};

struct FreeTypeFace {
    FT_Face face = nullptr;
    ~FreeTypeFace() {
        if (face) FT_Done_Face(face);
    }
};

int pixelsRoundedUp(FT_Pos value26dot6) {
    // 26.6 fixed point has 64 units per pixel; adding 63 before the shift rounds up, e.g. 640
    // gives 10 pixels and 641 gives 11.
    return static_cast<int>((value26dot6 + 63) >> 6);
}

std::vector<std::uint8_t> coverageOf(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);
    for (int row = 0; row < height; ++row) {
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < width; ++column) {
            std::uint8_t value = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // One-bit bitmaps hold 8 pixels per byte, leftmost in the top bit, mapped to full
                // or no coverage; any pixel mode besides mono and gray gives 0.
                value = (line[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                value = line[column];
            }
            coverage[static_cast<std::size_t>(row) * width + column] = value;
        }
    }
    return coverage;
}

// The bitmap font's glyphs: 5 columns by 9 rows (7 above the baseline, 2 for
// descenders), rows packed top first, 5 bits each, leftmost pixel highest.
constexpr int defaultGlyphWidth = 5;
constexpr int defaultGlyphRows = 9;
constexpr std::uint64_t defaultGlyphs[95] = {
    0x000000000000, // space
    0x042108401000, // !
    0x0a5280000000, // "
    0x0a57d5f52800, // #
    0x047d1c5f1000, // $
    0x18c888898c00, // %
    0x0c9511593400, // &
    0x042200000000, // '
    0x022210820800, // (
    0x082084222000, // )
    0x00255d520000, // *
    0x00213e420000, // +
    0x000000061100, // ,
    0x00003e000000, // -
    0x000000063000, // .
    0x000888880000, // /
    0x0e8ceb98b800, // 0
    0x046108423800, // 1
    0x0e8844447c00, // 2
    0x1e085c10f800, // 3
    0x0232a5f10800, // 4
    0x1f878218b800, // 5
    0x06443d18b800, // 6
    0x1f0888842000, // 7
    0x0e8c5d18b800, // 8
    0x0e8c5e113000, // 9
    0x006300c60000, // :
    0x006300c61100, // ;
    0x011110410400, // <
    0x0007c1f00000, // =
    0x104104444000, // >
    0x0e8844401000, // ?
    0x0e8deb783c00, // @
    0x0e8c7f18c400, // A
    0x1e8c7d18f800, // B
    0x0e8c2108b800, // C
    0x1c9463197000, // D
    0x1f843d087c00, // E
    0x1f843d084000, // F
    0x0e8c2f18bc00, // G
    0x118c7f18c400, // H
    0x0e2108423800, // I
    0x071084293000, // J
    0x119531494400, // K
    0x108421087c00, // L
    0x11dd6b18c400, // M
    0x118e6b38c400, // N
    0x0e8c6318b800, // O
    0x1e8c7d084000, // P
    0x0e8c63593400, // Q
    0x1e8c7d494400, // R
    0x0f841c10f800, // S
    0x1f2108421000, // T
    0x118c6318b800, // U
    0x118c63151000, // V
    0x118c6b5aa800, // W
    0x118a88a8c400, // X
    0x118a88421000, // Y
    0x1f0888887c00, // Z
    0x0e4210843800, // [
    0x008208208000, // backslash
    0x0e1084213800, // ]
    0x045440000000, // ^
    0x0000000003e0, // _
    0x082080000000, // `
    0x000382f8bc00, // a
    0x1085b318f800, // b
    0x0003a108b800, // c
    0x010b6718bc00, // d
    0x0003a3f83800, // e
    0x064a38842000, // f
    0x0003e31785c0, // g
    0x1085b318c400, // h
    0x040308423800, // i
    0x020184210a4c, // j
    0x1084a98a4800, // k
    0x0c2108423800, // l
    0x0006ab58c400, // m
    0x0005b318c400, // n
    0x0003a318b800, // o
    0x0007a31f4200, // p
    0x0003e3178420, // q
    0x0005b3084000, // r
    0x0003e0e0f800, // s
    0x084710849800, // t
    0x00046319b400, // u
    0x000463151000, // v
    0x0004635aa800, // w
    0x000454454400, // x
    0x0004631785c0, // y
    0x0007c4447c00, // z
    0x022110420800, // {
    0x042108421000, // |
    0x082104422000, // }
    0x00022a200000, // ~
};

} // namespace

std::shared_ptr<FontData> rasteriseFont(std::span<const std::uint8_t> fontFile, int pixelSize,
                                        int style) {
    if (fontFile.empty() || pixelSize < 1 || pixelSize > maxFontPixelSize) return nullptr;
    FreeTypeLibrary freeType;
    if (FT_Init_FreeType(&freeType.library) != 0) return nullptr;
    FreeTypeFace face;
    // The face reads fontFile in place, which is enough because the face is released before this
    // function returns.
    if (FT_New_Memory_Face(freeType.library, fontFile.data(), static_cast<FT_Long>(fontFile.size()),
                           0, &face.face) != 0 ||
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        return nullptr;
    }
    // With the Unicode charmap selected, the Latin-1 codes looked up below serve as their own code
    // points, since Latin-1 is the first 256 of Unicode.
    FT_Select_Charmap(face.face, FT_ENCODING_UNICODE);
    const bool smooth = (style & fontStyle::smooth) != 0;
    if (style & fontStyle::italic) {
        FT_Matrix shear{0x10000, 0x3800, 0, 0x10000}; // leans about 12 degrees
        FT_Set_Transform(face.face, &shear, nullptr);
    }
    // The same strength FreeType's own synthetic bold uses.
    const FT_Pos boldStrength =
        (style & fontStyle::bold)
            ? FT_MulFix(face.face->units_per_EM, face.face->size->metrics.y_scale) / 24
            : 0;

    auto font = std::make_shared<FontData>();
    font->pixelSize = pixelSize;
    // The baseline lies this many pixels below the line box's top; each glyph's offsetY is
    // measured from it.
    const int ascent = pixelsRoundedUp(face.face->size->metrics.ascender);
    font->lineHeight = pixelsRoundedUp(face.face->size->metrics.height);
    std::array<bool, 256> present{};
    std::vector<GlyphBitmap> bitmaps;
    for (unsigned code = 0; code < 256; ++code) {
        if (!drawable(code)) continue;
        const FT_UInt index = FT_Get_Char_Index(face.face, code);
        // A character the face lacks (index 0) or cannot load or render stays out of present and
        // is later drawn as '?'.
        if (index == 0 ||
            FT_Load_Glyph(face.face, index, smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO) !=
                0) {
            continue;
        }
        FT_GlyphSlot slot = face.face->glyph;
        // Only outline glyphs can be emboldened; the advance grows by the same amount so the
        // thicker strokes do not crowd the next character. At a 24-pixel size the strength is
        // about 64, one pixel.
        if (boldStrength > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_Embolden(&slot->outline, boldStrength);
            slot->advance.x += boldStrength;
        }
        if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) {
            continue;
        }
        present[code] = true;
        Glyph& glyph = font->glyphs[code];
        glyph.offsetX = slot->bitmap_left;
        // bitmap_top is the bitmap's top above the baseline, so subtracting it from the ascent
        // measures from the line box top; e.g. ascent 18 and bitmap_top 14 give offsetY 4.
        glyph.offsetY = ascent - slot->bitmap_top;
        // Adding 32 rounds the 26.6 advance to the nearest pixel: 672 (10.5 pixels) gives 11.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
            bitmaps.push_back({code, static_cast<int>(slot->bitmap.width),
                               static_cast<int>(slot->bitmap.rows), coverageOf(slot->bitmap)});
        }
    }
    if (!present[replacementCharacter]) return nullptr;
    packAtlas(*font, bitmaps);
    fillMissing(*font, present);
    return font;
}

std::shared_ptr<FontData> makeDefaultFont() {
    auto font = std::make_shared<FontData>();
    // The line is two rows taller than the 9-row cell, and offsetY 1 below puts each cell one row
    // down, leaving one row under it.
    font->pixelSize = defaultGlyphRows;
    font->lineHeight = defaultGlyphRows + 2;
    std::array<bool, 256> present{};
    std::vector<GlyphBitmap> bitmaps;
    for (unsigned code = 32; code < 127; ++code) {
        present[code] = true;
        Glyph& glyph = font->glyphs[code];
        glyph.offsetY = 1;
        glyph.advance = defaultGlyphWidth + 1;
        // Table entries run in ASCII order from space; an all-zero entry has nothing to draw, so
        // it keeps its advance but gets no bitmap.
        const std::uint64_t rows = defaultGlyphs[code - 32];
        if (rows == 0) continue;
        GlyphBitmap bitmap{code, defaultGlyphWidth, defaultGlyphRows, {}};
        for (int row = 0; row < defaultGlyphRows; ++row) {
            // With 9 rows of 5 bits, row 0 sits highest, so row r is shifted right by (8 - r) * 5;
            // the top bit of each group is column 0.
            const auto bits = (rows >> ((defaultGlyphRows - 1 - row) * defaultGlyphWidth)) & 0x1F;
            for (int column = 0; column < defaultGlyphWidth; ++column) {
                const bool set = (bits >> (defaultGlyphWidth - 1 - column)) & 1;
                bitmap.coverage.push_back(set ? 255 : 0);
            }
        }
        bitmaps.push_back(std::move(bitmap));
    }
    packAtlas(*font, bitmaps);
    fillMissing(*font, present);
    return font;
}

int textWidth(const FontData& font, std::string_view text) {
    int width = 0;
    forEachCharacter(text, [&](unsigned code) { width += font.glyphs[code].advance; });
    return width;
}

int drawText(Canvas& canvas, const FontData& font, std::string_view text, float x, float y,
             const Paint& paint) {
    int blits = 0;
    float pen = x;
    forEachCharacter(text, [&](unsigned code) {
        const Glyph& glyph = font.glyphs[code];
        if (glyph.atlas.width > 0) {
            // The pen stays a float so a fractional start position is kept; offsets and advances
            // are whole pixels.
            canvas.blit(font.atlas, glyph.atlas, pen + glyph.offsetX, y + glyph.offsetY, paint);
            ++blits;
        }
        // The pen moves even when nothing is drawn, so spaces take their width.
        pen += glyph.advance;
    });
    return blits;
}

} // namespace media
