#include "media/retained_canvas.h"

namespace media {

void RetainedCanvas::present() {
    if (raster_.takeContentLost()) {
        // The frame texture was wiped: draw the last complete frame again.
        if (next_.empty() && shownIsWhole_) next_ = shown_;
        shownIsWhole_ = false;
    }
    bool drawn = false;
    if (!next_.empty()) {
        if (next_.startsWithClear() && shownIsWhole_) {
            const Repaint repaint = repaintBetween(shown_, next_);
            if (repaint.needed) {
                rasterise(next_, repaint.area);
                drawn = true;
            }
        } else {
            // Drawn over whatever the frame held: everything, unclipped.
            rasterise(next_, std::nullopt);
            drawn = true;
        }
        shownIsWhole_ = next_.startsWithClear();
        shown_.swap(next_);
        next_.reset();
    }
    if (drawn || raster_.takeRefreshRequest()) raster_.present();
}

void RetainedCanvas::rasterise(const DrawList& list, const std::optional<PixelArea>& area) {
    raster_.beginDrawing(area);
    for (const DrawCommand& command : list.commands()) {
        // Calls wholly outside the area cannot change it.
        if (area) {
            const auto reach = command.reach();
            if (reach && !reach->overlaps(*area)) continue;
        }
        command.drawOn(raster_);
    }
    raster_.endDrawing();
    ++framesRasterised_;
}

} // namespace media
