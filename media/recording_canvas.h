// A canvas that only counts what it is asked to draw. Drawing a whole game
// frame into it measures the game's own cost without any rasterising.
#pragma once

#include "media/canvas.h"

#include <cstdint>

namespace media {

struct DrawCounts {
    std::uint64_t clears = 0;
    std::uint64_t blits = 0;
    std::uint64_t fills = 0;
    std::uint64_t lines = 0;
    std::uint64_t presents = 0;
};

class RecordingCanvas : public Canvas {
  public:
    void clear() override;
    void blit(const ImageData& image, const SourceRect& source, float x, float y,
              const Paint& paint) override;
    void fillRect(float x, float y, float width, float height, const Paint& paint) override;
    void line(float x1, float y1, float x2, float y2, const Paint& paint) override;
    void present() override;

    const DrawCounts& counts() const { return counts_; }

  private:
    DrawCounts counts_;
};

} // namespace media
