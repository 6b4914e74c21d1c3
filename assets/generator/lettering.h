// Lettering: lines of text rasterised with FreeType and laid into pictures
// with the fill, outline, shadow and glow that captions and buttons use.
#pragma once

#include "assets/generator/picture.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace assets {

// The coverage (0..255) of one line of text, cropped to its ink.
struct TextMask {
    int width = 0;
    int height = 0;
    int baseline = 0;  // rows from the mask's top to the baseline
    int capHeight = 0; // height of a capital above the baseline, for optical centring
    std::vector<std::uint8_t> coverage;

    int at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x];
    }
};

// One font file opened with its own FreeType library, so painters on
// different threads never share FreeType state.
class Typeface {
  public:
    explicit Typeface(const std::filesystem::path& file); // throws std::runtime_error
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Rasterises `text` at `pixelSize` (em height in pixels), kerned.
    TextMask render(std::string_view text, int pixelSize) const;

  private:
    struct Handles;
    Handles* handles_;
};

struct LetterStyle {
    Rgba top{255, 255, 255, 255};    // fill at the top of the capitals...
    Rgba bottom{255, 255, 255, 255}; // ...and at the baseline
    Rgba outline{0, 0, 0, 255};
    int outlineWidth = 0;    // 0: no outline
    Rgba shadow{0, 0, 0, 0}; // alpha 0: no shadow
    int shadowDx = 0, shadowDy = 0, shadowBlur = 0;
    Rgba glow{0, 0, 0, 0}; // alpha 0: no glow
    int glowRadius = 0;
};

// Lays the text with the top-left of its mask at (x, y).
void letter(Picture& picture, const TextMask& text, int x, int y, const LetterStyle& style);

// Lays the text centred on (cx, cy): horizontally on its ink, vertically on
// its capitals so that descenders hang below the centre line as they should.
void letterCentred(Picture& picture, const TextMask& text, int cx, int cy,
                   const LetterStyle& style);

} // namespace assets
