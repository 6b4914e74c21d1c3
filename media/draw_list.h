// The drawing calls of one frame, kept as values so that two frames can be
// compared: an unchanged frame need not be rasterised again, and a frame that
// differs from the last only in a few calls need only be redrawn where those
// calls touch.
#pragma once

#include "media/canvas.h"

#include <optional>
#include <vector>

namespace media {

// Whole pixels, half-open: [left, right) x [top, bottom).
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const PixelArea& other) const;
    PixelArea unitedWith(const PixelArea& other) const;
    PixelArea clippedTo(int width, int height) const;
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

struct DrawCommand {
    enum class Kind { Clear, Blit, Fill, Line };
    Kind kind = Kind::Clear;
    // Blits only. The pointer is for drawing; equality goes by the serial,
    // which a later picture at the same address does not share.
    const ImageData* image = nullptr;
    std::uint64_t imageSerial = 0;
    SourceRect source;
    // Blit: top-left corner. Fill: corner and size. Line: both end points.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Paint paint;

    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
    // The pixels the call can change; nothing for a clear (it changes all).
    std::optional<PixelArea> reach() const;
    void drawOn(Canvas& canvas) const;
};

// Records drawing calls; a clear makes everything before it irrelevant, so it
// starts the list afresh.
class DrawList : public Canvas {
  public:
    void clear() override;
    void blit(const ImageData& image, const SourceRect& source, float x, float y,
              const Paint& paint) override;
    void fillRect(float x, float y, float width, float height, const Paint& paint) override;
    void line(float x1, float y1, float x2, float y2, const Paint& paint) override;
    void present() override {}

    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    // True when the list paints the whole target before anything else, so
    // its picture does not depend on what the target held.
    bool startsWithClear() const;
    void reset() { commands_.clear(); }
    void swap(DrawList& other) { commands_.swap(other.commands_); }

  private:
    std::vector<DrawCommand> commands_;
};

// What must be redrawn so that a target showing `shown` shows `next`, both
// lists starting with a clear: nothing when they are the same; an area when
// they differ only in calls that stay inside it; the whole target (nullopt)
// otherwise.
struct Repaint {
    bool needed = false;
    std::optional<PixelArea> area; // nullopt with needed: everything
};
Repaint repaintBetween(const DrawList& shown, const DrawList& next);

} // namespace media
