/*
 * Draws uniform integers from the Random engine.
 */
#include "media/random.h"

namespace media {

int Random::range(int low, int high) {
    // For example, range(7, 3) gives 7 without building a distribution with reversed bounds.
    if (low >= high) return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

} // namespace media
