#include "world/hex_geometry.h"

#include <cstdint>

TPoint hexAt(int x, int y) {
    // Wide arithmetic: positions read from damaged files may be near the int
    // limits, and adding the half-tile shift must not overflow.
    const std::int64_t row = std::int64_t{y} / hexgrid::rowHeight;
    const std::int64_t shifted = row % 2 != 0 ? std::int64_t{x} + hexgrid::halfWidth : x;
    return {static_cast<int>(shifted / hexgrid::tileWidth), static_cast<int>(row)};
}
