// Pictures for drawing: PNG bytes decoded, masked and cut into frames.
#pragma once

#include "media/canvas.h"
#include "media/resources.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace media {

// How a picture is cut into frames: cells of cellWidth x cellHeight counted
// left to right, then top to bottom; frame 0 is cell `firstCell`.
struct CellLayout {
    int cellWidth = 0;
    int cellHeight = 0;
    int firstCell = 0;
    int cellCount = 1;
};

// The whole picture as one frame. A picture without an alpha channel has its
// pure black (0, 0, 0) pixels made transparent. Null for unreadable bytes.
std::shared_ptr<const ImageData> loadImageData(std::span<const std::uint8_t> png);
// The picture cut into cells; the frame count is clamped to the cells the
// picture holds from `firstCell` on. Null when no cell fits.
std::shared_ptr<const ImageData> loadAnimImageData(std::span<const std::uint8_t> png,
                                                   const CellLayout& layout);

// The same from PNG bytes that live as long as the program (compiled in):
// only the header is read now and the pixels are decoded on first use. Null
// when the header is not a PNG's or the layout does not fit.
std::shared_ptr<const ImageData> loadImageLazily(std::span<const std::uint8_t> png);
std::shared_ptr<const ImageData> loadAnimImageLazily(std::span<const std::uint8_t> png,
                                                     const CellLayout& layout);
// The picture's pixels, decoded now if they were not yet; empty when the
// bytes cannot be decoded.
const std::vector<std::uint8_t>& pixelsOf(const ImageData& image);
// Frees the decoded pixels of a picture that can decode them again.
void releasePixels(const ImageData& image);

// Where frame `frame` lies in the picture; nothing for a frame out of range.
std::optional<SourceRect> frameRect(const ImageData& image, int frame);

} // namespace media
