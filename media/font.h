// Fonts drawn from a glyph atlas: a TrueType face rasterised once at a fixed
// pixel size, or the small bitmap font built into the layer. Characters are
// Latin-1; text drawn at (x, y) has the top-left corner of its line box there.
#pragma once

#include "media/canvas.h"
#include "media/resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace media {

struct Glyph {
    SourceRect atlas; // empty for characters with nothing to draw
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int offsetY = 0;  // from the line box's top to the bitmap's top edge
    int advance = 0;
};

struct FontData {
    int pixelSize = 0;
    int lineHeight = 0;
    std::array<Glyph, 256> glyphs{}; // by Latin-1 character
    ImageData atlas;                 // white pixels, coverage in alpha
};

namespace fontStyle {
inline constexpr int bold = 1;
inline constexpr int italic = 2;
inline constexpr int smooth = 4; // anti-aliased; without it glyphs are one-bit
} // namespace fontStyle

inline constexpr int maxFontPixelSize = 256;

// Null when the bytes are not a usable font or the size is out of range.
std::shared_ptr<FontData> rasteriseFont(std::span<const std::uint8_t> fontFile, int pixelSize,
                                        int style);
// The layer's own 5 x 7 pixel font of printable ASCII; other characters show "?".
std::shared_ptr<FontData> makeDefaultFont();

// Text bytes are Latin-1; UTF-8 sequences are decoded too, and characters
// beyond Latin-1 show as "?".
int textWidth(const FontData& font, std::string_view text);
// Returns the number of blits issued.
int drawText(Canvas& canvas, const FontData& font, std::string_view text, float x, float y,
             const Paint& paint);

} // namespace media
