#include "assets/generator/painters.h"

namespace assets {
std::optional<Picture> paintMapPicture(const Entry& entry, const PaintContext&) {
    std::string_view n = entry.name;
    if (n.find("Button") != n.npos || n.find("Text") != n.npos) return std::nullopt;
    Picture p(entry.width, entry.height);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) p.at(x, y) = Rgba{90, 120, 60, 255};
    return p;
}
} // namespace assets
