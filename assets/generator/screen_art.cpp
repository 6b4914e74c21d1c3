#include "assets/generator/painters.h"

namespace assets {
std::optional<Picture> paintScreenPicture(const Entry& entry, const PaintContext&) {
    Picture p(entry.width, entry.height);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) p.at(x, y) = Rgba{120, 20, 20, 255};
    return p;
}
} // namespace assets
