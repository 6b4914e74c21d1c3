/*
 * Turns PNG bytes into ImageData either at once through decodeMasked, or lazily, where fromHeader
 * only checks the header and keeps the bytes for pixelsOf to decode on first use. Both paths then
 * go through applyLayout to set the frame grid, and frameRect maps a frame number onto that grid.
 * releasePixels pairs with pixelsOf: it drops decoded pixels only when PNG bytes remain to rebuild
 * them.
 */
#include "media/image_loader.h"

#include "media/png_codec.h"

#include <algorithm>
#include <iterator>

namespace media {

namespace {

void makeBlackTransparent(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // Only the alpha byte changes, so those pixels keep their color but become invisible.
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
    // Integer division drops a partial cell at the right edge.
    return image.width / image.frameWidth;
}

// Cuts `image` into the layout's cells; false when no cell fits.
bool applyLayout(ImageData& image, const CellLayout& layout) {
    if (layout.cellWidth <= 0 || layout.cellHeight <= 0 || layout.firstCell < 0 ||
        layout.cellCount <= 0 || layout.cellWidth > image.width ||
        layout.cellHeight > image.height) {
        return false;
    }
    image.frameWidth = layout.cellWidth;
    image.frameHeight = layout.cellHeight;
    // Example: a 100 x 64 picture with 32 x 32 cells has 3 cells per row (the last 4 columns
    // unused) and 2 rows, so 6 cells; firstCell 4 with cellCount 5 yields frameCount 2.
    const int cells = cellsPerRow(image) * (image.height / layout.cellHeight);
    if (layout.firstCell >= cells) return false;
    image.firstFrame = layout.firstCell;
    image.frameCount = std::min(layout.cellCount, cells - layout.firstCell);
    return true;
}

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// A picture of the size its PNG header gives, pixels still to decode.
std::shared_ptr<ImageData> fromHeader(std::span<const std::uint8_t> png) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8-byte signature plus the IHDR chunk's length, type, 13 data bytes and
    // checksum; width and height are the first two big-endian words of its data, at offsets 16 and
    // 20.
    if (png.size() < 33 || !std::equal(std::begin(signature), std::end(signature), png.begin()) ||
        !std::equal(png.begin() + 12, png.begin() + 16, "IHDR")) {
        return nullptr;
    }
    const std::uint32_t width = bigEndian32(png, 16);
    const std::uint32_t height = bigEndian32(png, 20);
    if (width == 0 || height == 0 || width > maxPngSide || height > maxPngSide ||
        std::int64_t{width} * height > maxPngPixels) {
        return nullptr;
    }
    auto image = std::make_shared<ImageData>();
    image->width = image->frameWidth = static_cast<int>(width);
    image->height = image->frameHeight = static_cast<int>(height);
    // rgba stays empty here; pixelsOf decodes these bytes when the pixels are first asked for.
    image->png = png;
    return image;
}

} // namespace

std::shared_ptr<const ImageData> loadImageData(std::span<const std::uint8_t> png) {
    return decodeMasked(png);
}

std::shared_ptr<const ImageData> loadAnimImageData(std::span<const std::uint8_t> png,
                                                   const CellLayout& layout) {
    auto image = decodeMasked(png);
    if (!image || !applyLayout(*image, layout)) return nullptr;
    return image;
}

std::shared_ptr<const ImageData> loadImageLazily(std::span<const std::uint8_t> png) {
    return fromHeader(png);
}

std::shared_ptr<const ImageData> loadAnimImageLazily(std::span<const std::uint8_t> png,
                                                     const CellLayout& layout) {
    auto image = fromHeader(png);
    if (!image || !applyLayout(*image, layout)) return nullptr;
    return image;
}

const std::vector<std::uint8_t>& pixelsOf(const ImageData& image) {
    if (image.rgba.empty() && !image.png.empty()) {
        // Bytes that do not hold the picture their header promised draw nothing.
        auto decoded = decodeMasked(image.png);
        // The decoded size must equal the header's, from which the layout and frame rectangles
        // were computed; otherwise rgba stays empty.
        if (decoded && decoded->width == image.width && decoded->height == image.height)
            image.rgba = std::move(decoded->rgba);
    }
    return image.rgba;
}

void releasePixels(const ImageData& image) {
    // Swapping with an empty vector frees the storage, which clear would keep; pictures without
    // PNG bytes keep their pixels since nothing could decode them again.
    if (!image.png.empty()) std::vector<std::uint8_t>().swap(image.rgba);
}

std::optional<SourceRect> frameRect(const ImageData& image, int frame) {
    if (frame < 0 || frame >= image.frameCount || image.frameWidth <= 0) return std::nullopt;
    const int cell = image.firstFrame + frame;
    const int perRow = cellsPerRow(image);
    if (perRow <= 0) return std::nullopt;
    // Cells count across, then down: with 3 per row and 32 x 32 cells, cell 4 lies at (32, 32).
    return SourceRect{(cell % perRow) * image.frameWidth, (cell / perRow) * image.frameHeight,
                      image.frameWidth, image.frameHeight};
}

} // namespace media
