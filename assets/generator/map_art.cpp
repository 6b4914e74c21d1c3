// Paints the pictures of the hex map: terrain, overview cells, transitions,
// legions, places, fog and the cursor with its markers.

#include "assets/generator/map_painters.h"
#include "assets/generator/painters.h"

namespace assets {

std::optional<Picture> paintMapPicture(const Entry& entry, const PaintContext&) {
    using Painter = std::optional<Picture> (*)(const Entry&);
    static constexpr Painter kGroups[] = {
        map::paintTerrainPicture, map::paintOverviewPicture, map::paintTransitionPicture,
        map::paintLegionPicture,  map::paintPlacePicture,    map::paintFogPicture,
        map::paintCursorPicture,  map::paintMarkerPicture,
    };
    for (Painter paint : kGroups)
        if (auto picture = paint(entry)) return picture;
    return std::nullopt;
}

} // namespace assets
