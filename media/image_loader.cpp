#include "media/image_loader.h"

#include "media/png_codec.h"

#include <algorithm>

namespace media {

namespace {

void makeBlackTransparent(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
    }
}

std::shared_ptr<ImageData> decodeMasked(std::span<const std::uint8_t> png) {
    auto decoded = decodePng(png);
    if (!decoded) return nullptr;
    if (!decoded->hasAlpha) makeBlackTransparent(decoded->rgba);
    auto image = std::make_shared<ImageData>();
    image->width = decoded->width;
    image->height = decoded->height;
    image->rgba = std::move(decoded->rgba);
    image->frameWidth = image->width;
    image->frameHeight = image->height;
    return image;
}

int cellsPerRow(const ImageData& image) {
    return image.width / image.frameWidth;
}

} // namespace

std::shared_ptr<const ImageData> loadImageData(std::span<const std::uint8_t> png) {
    return decodeMasked(png);
}

std::shared_ptr<const ImageData> loadAnimImageData(std::span<const std::uint8_t> png,
                                                   const CellLayout& layout) {
    if (layout.cellWidth <= 0 || layout.cellHeight <= 0 || layout.firstCell < 0 ||
        layout.cellCount <= 0) {
        return nullptr;
    }
    auto image = decodeMasked(png);
    if (!image || layout.cellWidth > image->width || layout.cellHeight > image->height) {
        return nullptr;
    }
    image->frameWidth = layout.cellWidth;
    image->frameHeight = layout.cellHeight;
    const int cells = cellsPerRow(*image) * (image->height / layout.cellHeight);
    if (layout.firstCell >= cells) return nullptr;
    image->firstFrame = layout.firstCell;
    image->frameCount = std::min(layout.cellCount, cells - layout.firstCell);
    return image;
}

std::optional<SourceRect> frameRect(const ImageData& image, int frame) {
    if (frame < 0 || frame >= image.frameCount || image.frameWidth <= 0) return std::nullopt;
    const int cell = image.firstFrame + frame;
    const int perRow = cellsPerRow(image);
    if (perRow <= 0) return std::nullopt;
    return SourceRect{(cell % perRow) * image.frameWidth, (cell / perRow) * image.frameHeight,
                      image.frameWidth, image.frameHeight};
}

} // namespace media
