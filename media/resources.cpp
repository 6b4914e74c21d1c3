/*
 * Numbers pictures from one process-wide atomic counter, starting at 1.
 */
#include "media/resources.h"

#include <atomic>

namespace media {

std::uint64_t PictureSerial::next() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

} // namespace media
