// The canvas the media layer draws on: it records each frame's drawing calls
// and, at the present, rasterises only what differs from the frame already
// shown. An unchanged frame (the map screen left alone) costs a comparison of
// two lists; a blinking cursor redraws its own few pixels; only a changed
// view redraws everything.
#pragma once

#include "media/draw_list.h"
#include "media/sdl_canvas.h"

namespace media {

class RetainedCanvas : public Canvas {
  public:
    // Draws on `raster`, which must outlive this canvas.
    explicit RetainedCanvas(SdlCanvas& raster) : raster_(raster) {}

    // Recorded; pictures drawn must stay alive until the present.
    void clear() override { next_.clear(); }
    void blit(const ImageData& image, const SourceRect& source, float x, float y,
              const Paint& paint) override {
        next_.blit(image, source, x, y, paint);
    }
    void fillRect(float x, float y, float width, float height, const Paint& paint) override {
        next_.fillRect(x, y, width, height, paint);
    }
    void line(float x1, float y1, float x2, float y2, const Paint& paint) override {
        next_.line(x1, y1, x2, y2, paint);
    }
    // Rasterises what the frame drawn since the last present changed, so that
    // the present itself only has to show it. Presenting does this first
    // when it has not been done.
    void finishFrame();
    void present() override;

    // Frames whose drawing reached the raster since the canvas was made.
    std::uint64_t framesRasterised() const { return framesRasterised_; }

  private:
    void rasterise(const DrawList& list, const std::optional<PixelArea>& area);

    SdlCanvas& raster_;
    DrawList next_;
    DrawList shown_;
    // The raster holds exactly what shown_ draws from a clear.
    bool shownIsWhole_ = false;
    bool showPending_ = false; // rasterised, not shown yet
    std::uint64_t framesRasterised_ = 0;
};

} // namespace media
