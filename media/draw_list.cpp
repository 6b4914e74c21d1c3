/*
 * Records a frame's drawing calls as comparable values and works out what must be redrawn between
 * two frames. DrawList implements Canvas by appending one DrawCommand per call, and clear() drops
 * everything before it, leaving a single Clear at the front. drawOn replays a stored command onto
 * a real canvas. repaintBetween skips the calls the two lists share at the front and at the back,
 * then unites the reach of every remaining call from both lists; a differing clear forces a full
 * repaint.
 */
#include "media/draw_list.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {

// Renderers round float positions to pixels in their own way; a pixel of
// margin on every side covers any rounding.
constexpr int roundingMargin = 1;

// Rounds outwards and then adds the margin: left 2.5 and right 5.2 become floor 2 - 1 = 1 and ceil
// 6 + 1 = 7, so columns [1, 7).
PixelArea areaAround(float left, float top, float right, float bottom) {
    return PixelArea{static_cast<int>(std::floor(left)) - roundingMargin,
                     static_cast<int>(std::floor(top)) - roundingMargin,
                     static_cast<int>(std::ceil(right)) + roundingMargin,
                     static_cast<int>(std::ceil(bottom)) + roundingMargin};
}

bool samePaint(const Paint& a, const Paint& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha &&
           a.blend == b.blend;
}

bool sameSource(const SourceRect& a, const SourceRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

// The areas are half-open, so two areas that only touch (one's right equals the other's left) do
// not overlap.
bool PixelArea::overlaps(const PixelArea& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

// An empty side is ignored so that the default all-zero area does not stretch the union to the
// origin; uniting [10,20) with a default area gives [10,20), not [0,20).
PixelArea PixelArea::unitedWith(const PixelArea& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return PixelArea{std::min(left, other.left), std::min(top, other.top),
                     std::max(right, other.right), std::max(bottom, other.bottom)};
}

// An area lying wholly outside the target comes back empty (right <= left or bottom <= top), which
// callers detect with empty().
PixelArea PixelArea::clippedTo(int width, int height) const {
    return PixelArea{std::max(left, 0), std::max(top, 0), std::min(right, width),
                     std::min(bottom, height)};
}

// Images are compared by serial, not by pointer, and coordinates are compared exactly, so any
// float change at all makes the calls differ.
bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.imageSerial == b.imageSerial && sameSource(a.source, b.source) &&
           a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           samePaint(a.paint, b.paint);
}

std::optional<PixelArea> DrawCommand::reach() const {
    switch (kind) {
    case Kind::Clear:
        return std::nullopt;
    case Kind::Blit:
        return areaAround(x1, y1, x1 + static_cast<float>(source.width),
                          y1 + static_cast<float>(source.height));
    // For a fill, x2 and y2 hold width and height, not a second corner.
    case Kind::Fill:
        return areaAround(x1, y1, x1 + x2, y1 + y2);
    case Kind::Line:
        // Both end points are drawn: one more pixel to the right and below.
        return areaAround(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
                          std::max(y1, y2) + 1);
    }
    // A kind outside the four handled ones is treated like a clear: it may touch anything.
    return std::nullopt;
}

void DrawCommand::drawOn(Canvas& canvas) const {
    switch (kind) {
    case Kind::Clear:
        canvas.clear();
        break;
    case Kind::Blit:
        // The image pointer is dereferenced here, so the image must still be alive when a recorded
        // list is drawn.
        canvas.blit(*image, source, x1, y1, paint);
        break;
    case Kind::Fill:
        canvas.fillRect(x1, y1, x2, y2, paint);
        break;
    case Kind::Line:
        canvas.line(x1, y1, x2, y2, paint);
        break;
    }
}

// A default DrawCommand has kind Clear, so the list is left holding exactly one clear.
void DrawList::clear() {
    commands_.clear();
    commands_.push_back(DrawCommand{});
}

void DrawList::blit(const ImageData& image, const SourceRect& source, float x, float y,
                    const Paint& paint) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Blit;
    command.image = &image;
    command.imageSerial = image.serial.value();
    command.source = source;
    command.x1 = x;
    command.y1 = y;
    command.paint = paint;
    commands_.push_back(command);
}

void DrawList::fillRect(float x, float y, float width, float height, const Paint& paint) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.x1 = x;
    command.y1 = y;
    command.x2 = width;
    command.y2 = height;
    command.paint = paint;
    commands_.push_back(command);
}

void DrawList::line(float x1, float y1, float x2, float y2, const Paint& paint) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Line;
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    command.paint = paint;
    commands_.push_back(command);
}

bool DrawList::startsWithClear() const {
    return !commands_.empty() && commands_.front().kind == DrawCommand::Kind::Clear;
}

// The prefix and suffix are counted from both ends; the suffix is bounded by shorter - prefix so
// the two never share a call. Before [C,A,B,D] and after [C,A,E,D] give prefix 2 and suffix 1,
// leaving only B and E to cover.
Repaint repaintBetween(const DrawList& shown, const DrawList& next) {
    const auto& before = shown.commands();
    const auto& after = next.commands();
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    // Same length and every call equal: nothing to redraw.
    if (prefix == before.size() && prefix == after.size()) return {};
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;

    // Every pixel outside the calls that differ sees the same calls in the
    // same order in both lists, so it keeps its colour.
    PixelArea area;
    for (const auto* list : {&before, &after}) {
        for (std::size_t i = prefix; i < list->size() - suffix; ++i) {
            const auto reach = (*list)[i].reach();
            // A clear among the differing calls repaints the whole target, since it changes every
            // pixel.
            if (!reach) return Repaint{true, std::nullopt};
            area = area.unitedWith(*reach);
        }
    }
    // Only reached when every differing call has an empty reach, such as a fill of negative size.
    if (area.empty()) return {};
    return Repaint{true, area};
}

} // namespace media
