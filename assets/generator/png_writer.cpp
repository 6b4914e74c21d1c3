/*
 * Encodes a Picture as an eight-bit RGBA, non-interlaced PNG with libpng. It returns false instead
 * of throwing when the file will not open, libpng's structures cannot be made, or libpng reports
 * an error partway through.
 */
#include "assets/generator/picture.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace assets {

bool writePng(const Picture& picture, const std::string& path) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                            &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is made only when the write struct exists, so the single check below covers
    // both failures.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here, so a failure in any later libpng call lands in
    // this branch. The FILE is still closed by its unique_ptr on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, picture.width(), picture.height(), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height(); ++y) {
        // Rows come straight from the packed pixel vector, four bytes per pixel, starting at index
        // y × width.
        auto row = reinterpret_cast<png_const_bytep>(&picture.pixels()[y * picture.width()]);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace assets
