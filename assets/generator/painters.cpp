/*
 * Hands a picture entry to the group painters in turn. The map painter is asked first and the
 * screen painter only if it declines, so a name both would claim gets the map version. A name
 * neither claims throws runtime_error naming the entry.
 */
#include "assets/generator/painters.h"

#include <stdexcept>
#include <string>

namespace assets {

// Each group's painter answers for the names it knows.
std::optional<Picture> paintMapPicture(const Entry& entry, const PaintContext& context);
std::optional<Picture> paintScreenPicture(const Entry& entry, const PaintContext& context);

Picture paintPicture(const Entry& entry, const PaintContext& context) {
    if (auto picture = paintMapPicture(entry, context)) return *picture;
    if (auto picture = paintScreenPicture(entry, context)) return *picture;
    throw std::runtime_error("no painter for " + std::string(entry.name));
}

} // namespace assets
