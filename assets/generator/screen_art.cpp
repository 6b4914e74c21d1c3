// The front end, the panels, the input controls, the portraits and the
// location pictures: every picture the map painter leaves to us.
#include "assets/generator/screen_painters.h"

namespace assets {

std::optional<Picture> paintScreenPicture(const Entry& entry, const PaintContext& context) {
    for (auto painter : {paintMenuPicture, paintSplashPicture, paintPanelPicture,
                         paintControlPicture, paintPortraitPicture, paintPhotoPicture}) {
        if (auto picture = painter(entry, context)) return picture;
    }
    return std::nullopt;
}

} // namespace assets
