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

// Where frame `frame` lies in the picture; nothing for a frame out of range.
std::optional<SourceRect> frameRect(const ImageData& image, int frame);

} // namespace media
