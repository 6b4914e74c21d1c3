#include "rules/ring_distance.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// Rings needed to cover `offset` pixels at `step` pixels a ring. Worked in
// 64 bits so that positions from damaged files cannot overflow.
std::int64_t ringsFor(std::int64_t offset, std::int64_t step) {
    const std::int64_t distance = offset < 0 ? -offset : offset;
    return (distance + step - 1) / step;
}

} // namespace

int ringDistance(TPoint from, TPoint to) {
    const std::int64_t across = ringsFor(std::int64_t{to.x} - from.x, hexgrid::tileWidth);
    const std::int64_t down = ringsFor(std::int64_t{to.y} - from.y, hexgrid::rowHeight);
    return static_cast<int>(
        std::min<std::int64_t>(std::max(across, down), std::numeric_limits<int>::max()));
}

NearestPlace nearestPlace(TPoint from, std::span<const TPoint> places) {
    NearestPlace nearest;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int distance = ringDistance(from, places[i]);
        if (nearest.index < 0 || distance < nearest.distance)
            nearest = {static_cast<int>(i), distance};
    }
    return nearest;
}
