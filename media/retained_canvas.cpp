#include "media/retained_canvas.h"

namespace media {

void RetainedCanvas::finishFrame() {
    if (raster_.takeContentLost()) {
        // The frame texture was wiped: draw the last complete frame again.
        if (next_.empty() && shownIsWhole_) next_ = shown_;
        shownIsWhole_ = false;
    }
    if (next_.empty()) return;
    if (next_.startsWithClear() && shownIsWhole_) {
        const Repaint repaint = repaintBetween(shown_, next_);
        if (repaint.needed) {
            rasterise(next_, repaint.area);
            showPending_ = true;
        }
    } else {
        // Drawn over whatever the frame held: everything, unclipped.
        rasterise(next_, std::nullopt);
        showPending_ = true;
    }
    shownIsWhole_ = next_.startsWithClear();
    shown_.swap(next_);
    next_.reset();
}

void RetainedCanvas::present() {
    finishFrame();
    if (raster_.takeRefreshRequest() || showPending_) raster_.present();
    showPending_ = false;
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
