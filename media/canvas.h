// A drawing target: what the media layer's drawing calls turn into. The SDL
// renderer (window or offscreen surface) and the recorder used for timing the
// game's own drawing cost both implement it.
#pragma once

#include "media/resources.h"

#include <cstdint>

namespace media {

enum class Blend {
    Solid,    // replaces what is below
    Alpha,    // source over, by the source's alpha
    Additive, // adds light
    Multiply, // darkens by the source colour
};

// Colour and opacity applied to a drawing call: images and text are
// multiplied by it, rectangles and lines are drawn in it.
struct Paint {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;
    Blend blend = Blend::Alpha;
};

struct SourceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    // Fills the whole target with opaque black.
    virtual void clear() = 0;
    // Draws `source` of `image` unscaled with its top-left corner at (x, y).
    virtual void blit(const ImageData& image, const SourceRect& source, float x, float y,
                      const Paint& paint) = 0;
    virtual void fillRect(float x, float y, float width, float height, const Paint& paint) = 0;
    // Both end points are drawn.
    virtual void line(float x1, float y1, float x2, float y2, const Paint& paint) = 0;
    virtual void present() = 0;
};

} // namespace media
