/*
 * Decodes PNG bytes held in memory to 8-bit RGBA and encodes RGBA back to PNG bytes, using libpng
 * with memory read and write callbacks. The public functions create and destroy libpng's
 * structures, while the setjmp-guarded helpers do the work. An error raised anywhere inside libpng
 * jumps back to its helper, which returns false. The caller then frees the structures and returns
 * nothing.
 */
#include "media/png_codec.h"

#include <png.h>

#include <cstring>
#include <fstream>

namespace media {

namespace {

// libpng reports errors by longjmp. Only the functions below call setjmp, and
// they keep no objects of their own that would need destroying: everything
// they fill lives in their caller.

[[noreturn]] void raiseError(png_structp png, png_const_charp) {
    // Jumps back to the setjmp in readPng or writePng; the message is dropped.
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // The offset never passes the size, so the subtraction cannot wrap. A request for more than
    // remains raises a libpng error instead of reading past the span.
    if (length > reader->bytes.size() - reader->offset) png_error(png, "truncated");
    std::memcpy(out, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
}

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    // Appends each block libpng emits, so the vector grows to the whole encoded file.
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

bool readPng(png_structp png, png_infop info, MemoryReader& reader, DecodedPng& out,
             std::vector<png_bytep>& rows) {
    // setjmp returns nonzero when raiseError jumps back here; the caller then discards the partly
    // filled output.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, readFromMemory);
    // Makes png_read_info reject a side over 16384 before any row memory is asked for.
    png_set_user_limits(png, maxPngSide, maxPngSide);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Each side can pass while the area does not: 16384 by 16384 is 268435456 pixels, above the
    // 16777216 cap. The 64-bit product cannot overflow.
    if (std::int64_t{width} * height > maxPngPixels) return false;
    const int colourType = png_get_color_type(png, info);
    const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Taken from the file's own colour type before any transform, since expansion turns a tRNS
    // chunk into a real alpha channel.
    out.hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;

    png_set_expand(png); // palette to RGB, low-depth grey to 8 bits, tRNS to alpha
    png_set_strip_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    // Pictures without transparency get an opaque fourth byte, so every output pixel is four
    // bytes.
    if (!out.hasAlpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Checks that the transforms really give 4 bytes per pixel, because rows are laid straight
    // into rgba below; for example, width 100 must give 400.
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) return false;

    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba.resize(std::size_t{width} * height * 4);
    rows.resize(height);
    // Each row pointer aims into the single rgba buffer, so libpng writes the picture in place.
    // With interlace handling on, png_read_image runs every pass over these rows.
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = out.rgba.data() + std::size_t{y} * width * 4;
    // The chunks after the pixels are not needed: a file cut short after
    // them still gives its picture.
    png_read_image(png, rows.data());
    return true;
}

bool writePng(png_structp png, png_infop info, int width, int height,
              std::span<const std::uint8_t> rgba, std::vector<std::uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    // libpng hands its output to writeToMemory; a vector has nothing to flush.
    png_set_write_fn(png, &out, writeToMemory, flushNothing);
    // Always 8-bit RGBA and not interlaced, matching the 4 bytes per pixel that encodePng checks.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * width * 4);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::optional<DecodedPng> decodePng(std::span<const std::uint8_t> bytes) {
    // The signature takes eight bytes, so shorter or different input is refused before libpng is
    // set up.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, raiseError, ignoreWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    MemoryReader reader{bytes};
    DecodedPng decoded;
    std::vector<png_bytep> rows;
    const bool ok = readPng(png, info, reader, decoded, rows);
    // Freed whether or not reading succeeded. The reader, rows and output all live in this frame,
    // so nothing else needs cleaning up after a longjmp.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::nullopt;
    return decoded;
}

std::optional<std::vector<std::uint8_t>> encodePng(int width, int height,
                                                   std::span<const std::uint8_t> rgba) {
    // For example, 2 by 3 pixels needs exactly 24 bytes. The side limit matches the decoder's.
    if (width <= 0 || height <= 0 || width > maxPngSide || height > maxPngSide ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return std::nullopt;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, raiseError, ignoreWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    const bool ok = writePng(png, info, width, height, rgba, out);
    png_destroy_write_struct(&png, &info);
    if (!ok) return std::nullopt;
    return out;
}

bool writePngFile(const std::filesystem::path& path, int width, int height,
                  std::span<const std::uint8_t> rgba) {
    const auto bytes = encodePng(width, height, rgba);
    if (!bytes) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    // flush returns the stream, which tests false if opening or writing failed.
    return static_cast<bool>(file.flush());
}

} // namespace media
