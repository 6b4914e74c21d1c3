/*
 * Turns text into a greyscale coverage mask with FreeType, then composites it into a picture with
 * optional glow, drop shadow, outline and a vertical gradient fill. Typeface owns a FreeType
 * library and face. render walks a pen along the text with kerning and packs every glyph bitmap
 * into one tight ink box, recording the baseline and cap height. letter copies that mask into
 * margin-padded float Layers, grows and blurs them, and blends the results in a fixed order so
 * each effect sits beneath the next. letterCentred places text by its capitals rather than its ink
 * box.
 */
#include "assets/generator/lettering.h"

#include "assets/generator/brushes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// On failure this frees the library if it was created and the handles, then throws. The destructor
// never runs for a constructor that throws.
Typeface::Typeface(const std::filesystem::path& file) : handles_(new Handles) {
    if (FT_Init_FreeType(&handles_->library) != 0 ||
        FT_New_Face(handles_->library, file.string().c_str(), 0, &handles_->face) != 0) {
        if (handles_->library) FT_Done_FreeType(handles_->library);
        delete handles_;
        throw std::runtime_error("cannot open font " + file.string());
    }
}

Typeface::~Typeface() {
    // The face is released before the library it was opened from.
    FT_Done_Face(handles_->face);
    FT_Done_FreeType(handles_->library);
    delete handles_;
}

namespace {

struct PlacedGlyph {
    // `top` counts rows above the baseline, so y grows upward here.
    int left, top; // bitmap origin relative to the pen start on the baseline
    int width, rows;
    std::vector<std::uint8_t> pixels;
};

} // namespace

TextMask Typeface::render(std::string_view text, int pixelSize) const {
    FT_Face face = handles_->face;
    // A width of 0 makes FreeType use the same value as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));

    std::vector<PlacedGlyph> glyphs;
    // 64 units per pixel; the pen is rounded to whole pixels only where each glyph is placed.
    long pen = 0; // 26.6 fixed point
    FT_UInt previous = 0;
    // Each byte is looked up as its own character code.
    for (unsigned char c : text) {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        // Index 0 is the missing glyph, so kerning is applied only between two glyphs that were
        // found.
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
            pen += kern.x;
        }
        // A glyph that fails to load is skipped without advancing the pen or becoming `previous`.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        PlacedGlyph glyph{static_cast<int>(std::lround(pen / 64.0)) + slot->bitmap_left,
                          slot->bitmap_top,
                          static_cast<int>(bitmap.width),
                          static_cast<int>(bitmap.rows),
                          {}};
        // The bitmap is copied row by row using its pitch, which can differ from its width. It has
        // to be copied because the next load reuses the slot.
        glyph.pixels.resize(static_cast<std::size_t>(glyph.width * glyph.rows));
        for (int y = 0; y < glyph.rows; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.pixels[y * glyph.width + x] = bitmap.buffer[y * bitmap.pitch + x];
        glyphs.push_back(std::move(glyph));
        pen += slot->advance.x;
        previous = index;
    }

    TextMask mask;
    // Loaded after layout, which is harmless because every glyph bitmap is already copied.
    // Dividing the bearing by 64 truncates the cap height to whole pixels.
    FT_Load_Char(face, 'H', FT_LOAD_DEFAULT);
    mask.capHeight = static_cast<int>(face->glyph->metrics.horiBearingY / 64);

    // The first glyph with ink seeds the box. Blank glyphs such as spaces add nothing to it,
    // though their advance has already moved the pen.
    int left = 0, right = 0, top = 0, bottom = 0; // ink box, y up from the baseline
    bool first = true;
    for (const PlacedGlyph& g : glyphs) {
        if (g.width == 0 || g.rows == 0) continue;
        if (first) {
            left = g.left, right = g.left + g.width, top = g.top, bottom = g.top - g.rows;
            first = false;
        }
        left = std::min(left, g.left);
        right = std::max(right, g.left + g.width);
        top = std::max(top, g.top);
        bottom = std::min(bottom, g.top - g.rows);
    }
    // With no ink at all, the mask returns with only capHeight set.
    if (first) return mask;
    mask.width = right - left;
    mask.height = top - bottom;
    // The baseline is the number of rows from the mask's top down to the baseline.
    mask.baseline = top;
    mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
    for (const PlacedGlyph& g : glyphs) {
        for (int y = 0; y < g.rows; ++y) {
            for (int x = 0; x < g.width; ++x) {
                std::uint8_t& cell =
                    mask.coverage[(top - g.top + y) * mask.width + g.left - left + x];
                cell = std::max(cell, g.pixels[y * g.width + x]);
            }
        }
    }
    return mask;
}

namespace {

// A coverage layer the size of the text plus a margin for its effects.
struct Layer {
    // `margin` is the padding on every side around the text. at() reads 0 outside the layer, which
    // lets blur and dilate run off the edges.
    int width, height, margin;
    std::vector<float> value;
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : value[y * width + x];
    }
};

// Coverage 0..255 becomes 0..1, offset by the margin in both directions.
Layer layerOf(const TextMask& text, int margin) {
    Layer layer{text.width + 2 * margin, text.height + 2 * margin, margin, {}};
    layer.value.assign(static_cast<std::size_t>(layer.width * layer.height), 0.0f);
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            layer.value[(y + margin) * layer.width + x + margin] = text.at(x, y) / 255.0f;
    return layer;
}

// Grows the coverage by a disc of `radius`, keeping anti-aliased edges.
Layer dilate(const Layer& source, int radius) {
    Layer out = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            float best = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The weight is 1 well inside the disc and falls to 0 over its last half
                    // pixel. For radius 2, offset (1, 1) gets 1, (2, 0) gets 0.5 and (2, 1) gets
                    // about 0.26. The cost grows with the radius squared for every pixel.
                    const float reach = radius + 0.5f - std::sqrt(float(dx * dx + dy * dy));
                    if (reach <= 0.0f) continue;
                    best = std::max(best, source.at(x + dx, y + dy) * std::min(1.0f, reach));
                }
            }
            out.value[y * source.width + x] = best;
        }
    }
    return out;
}

// Two passes of a separable box blur: close enough to a Gaussian for haloes.
Layer blur(const Layer& source, int radius) {
    Layer out = source;
    if (radius <= 0) return out;
    const float span = float(2 * radius + 1);
    // Each pass is a horizontal then a vertical box of 2r + 1 samples, so radius 1 divides by 3.
    // Zeros beyond the edges fade values near the border.
    for (int pass = 0; pass < 2; ++pass) {
        Layer horizontal = out;
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                float sum = 0.0f;
                for (int d = -radius; d <= radius; ++d)
                    sum += out.at(x + d, y);
                horizontal.value[y * out.width + x] = sum / span;
            }
        }
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                float sum = 0.0f;
                for (int d = -radius; d <= radius; ++d)
                    sum += horizontal.at(x, y + d);
                out.value[y * out.width + x] = sum / span;
            }
        }
    }
    return out;
}

void lay(Picture& picture, const Layer& layer, int x, int y, int dx, int dy, Rgba colour,
         float strength = 1.0f) {
    for (int ly = 0; ly < layer.height; ++ly) {
        for (int lx = 0; lx < layer.width; ++lx) {
            // Strength scales the coverage and is clamped to 1. Layer pixel (margin, margin) lands
            // on (x + dx, y + dy).
            const float a = std::min(1.0f, layer.value[ly * layer.width + lx] * strength);
            if (a <= 0.0f) continue;
            blend(picture, x + lx - layer.margin + dx, y + ly - layer.margin + dy, colour, a);
        }
    }
}

} // namespace

void letter(Picture& picture, const TextMask& text, int x, int y, const LetterStyle& style) {
    if (text.width == 0) return;
    // The padding is the largest reach among the effects plus 1. Outline 2, glow 4 and shadow blur
    // 3 give max(2, 8, 8) + 1 = 9.
    const int margin = std::max({style.outlineWidth, style.glowRadius * 2,
                                 style.shadowBlur * 2 + style.outlineWidth}) +
                       1;
    const Layer ink = layerOf(text, margin);
    // The shadow blurs this outline-grown shape, so the shadow follows the outline and not the
    // bare letters.
    const Layer body = style.outlineWidth > 0 ? dilate(ink, style.outlineWidth) : ink;

    // Glow, shadow and outline are laid in that order, each over the last. The glow grows by half
    // its radius plus 1 before blurring, and is laid at 1.6 so its core reaches full strength.
    if (style.glow.a > 0 && style.glowRadius > 0)
        lay(picture, blur(dilate(ink, style.glowRadius / 2 + 1), style.glowRadius), x, y, 0, 0,
            style.glow, 1.6f);
    if (style.shadow.a > 0)
        lay(picture, blur(body, style.shadowBlur), x, y, style.shadowDx, style.shadowDy,
            style.shadow);
    if (style.outlineWidth > 0) lay(picture, body, x, y, 0, 0, style.outline);

    // The fill runs from `top` at the capitals' top to `bottom` at the baseline.
    const int capTop = text.baseline - text.capHeight;
    for (int ty = 0; ty < text.height; ++ty) {
        // t is 0 on the cap-top row and 1 on the baseline row, clamped beyond them. With baseline
        // 24 and cap height 20, capTop is 4 and row 14 gets t = 0.5.
        const float t = text.capHeight > 0
                            ? std::clamp(float(ty - capTop) / float(text.capHeight), 0.0f, 1.0f)
                            : 0.0f;
        const Rgba colour = mix(style.top, style.bottom, t);
        for (int tx = 0; tx < text.width; ++tx) {
            const int coverage = text.at(tx, ty);
            // The fill reads the unpadded mask directly, so no margin offset applies.
            if (coverage > 0) blend(picture, x + tx, y + ty, colour, coverage / 255.0f);
        }
    }
}

void letterCentred(Picture& picture, const TextMask& text, int cx, int cy,
                   const LetterStyle& style) {
    const int capTop = text.baseline - text.capHeight;
    // The mask's top row lands at y, so the capitals' middle, y + capTop + capHeight / 2, falls on
    // cy. Horizontally, the ink box's centre falls on cx.
    letter(picture, text, cx - text.width / 2, cy - capTop - text.capHeight / 2, style);
}

} // namespace assets
