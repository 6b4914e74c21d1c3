// PNG reading and writing with libpng, independent of any display library so
// the asset generator can share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace media {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // straight alpha, width * height * 4
    // Whether the file carries transparency (an alpha channel or a tRNS chunk).
    bool hasAlpha = false;
};

// Largest picture accepted, so a damaged header cannot ask for gigabytes.
inline constexpr int maxPngSide = 16384;
inline constexpr std::int64_t maxPngPixels = 16 * 1024 * 1024;

// Any colour type and bit depth (palette, grey, 16-bit, interlaced, tRNS)
// becomes 8-bit RGBA. Nothing for bytes that are not a readable PNG.
std::optional<DecodedPng> decodePng(std::span<const std::uint8_t> bytes);

// 8-bit RGBA rows to PNG bytes; nothing when the sizes do not match the pixels.
std::optional<std::vector<std::uint8_t>> encodePng(int width, int height,
                                                   std::span<const std::uint8_t> rgba);
bool writePngFile(const std::filesystem::path& path, int width, int height,
                  std::span<const std::uint8_t> rgba);

} // namespace media
