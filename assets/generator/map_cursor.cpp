// The map cursor: a glowing gold hex outline that pulses over eight cells
// (the game blinks between the first two), its highlight and the soft hex
// laid under it and its neighbours, and the arrows to the next moves.

#include "assets/generator/map_painters.h"

#include <array>
#include <cmath>

namespace assets::map {

namespace {

// kGold is the one gold that the cursor, the highlight and the arrows share.
constexpr float kPi = 3.14159265f;
const Rgba kGold = rgb(255, 210, 80);

// Cells alternate bright and dim, so any two neighbouring cells blink.
constexpr std::array<float, 8> kPulse = {1.0f, 0.5f, 0.92f, 0.45f, 0.85f, 0.5f, 0.92f, 0.55f};

// Paints cell `cell` into the strip at x = cell * kTileWidth; `cell` must lie within 0..7, since
// kPulse has eight entries.
void cursorCell(Picture& picture, int cell) {
    const float pulse = kPulse[static_cast<std::size_t>(cell)];
    // A spark runs once round the outline over the eight cells.
    const float sparkAngle = 2.0f * kPi * static_cast<float>(cell) / 8.0f - kPi / 2.0f;
    for (int y = 0; y < kTileHeight; ++y) {
        for (int x = 0; x < kTileWidth; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float d = hexDistance(fx, fy);
            // hexDistance grows inwards from the outline, so only a 6-pixel band just inside the
            // hex is painted.
            if (d < 0.0f || d > 6.0f) continue;
            // (28, 37.5) is the hex's centre; the gap is the pixel's angle round it, measured from
            // the spark.
            float angleGap = std::atan2(fy - 37.5f, fx - 28.0f) - sparkAngle;
            // Wrapping into [-π, π] keeps the spark continuous where atan2 jumps from π to -π.
            angleGap = std::remainder(angleGap, 2.0f * kPi);
            // A narrow Gaussian in angle: a gap of 0.28 rad gives exp(-0.98), about 0.37.
            const float spark = std::exp(-angleGap * angleGap / 0.08f);
            // The bright core peaks at 2 pixels inside the outline and fades to nothing 1.3 pixels
            // either side: d = 2.65 gives 0.5.
            const float core = std::max(0.0f, 1.0f - std::abs(d - 2.0f) / 1.3f);
            const float glow = std::max(0.0f, 1.0f - d / 6.0f) * 0.45f;
            // A dark band inside the core sets it off from the pale ground beneath the cursor.
            const float shade = d > 3.6f && d < 4.8f ? 0.35f : 0.0f;
            // Drawn in this order: shade, then glow, then core on top; min caps the core's alpha,
            // which pulse plus spark can push past 1.
            blend(picture, cell * kTileWidth + x, y, rgb(20, 12, 0), shade * pulse);
            blend(picture, cell * kTileWidth + x, y, kGold, glow * pulse);
            blend(picture, cell * kTileWidth + x, y,
                  mix(kGold, rgb(255, 255, 240), 0.3f + 0.7f * spark),
                  std::min(1.0f, core * (pulse + spark * 0.6f)));
        }
    }
}

Picture selector(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int cell = 0; cell < entry.cells; ++cell)
        cursorCell(picture, cell);
    return picture;
}

// Always one tile in size, whatever the entry says: a pale wash of 0.22 across the hex, rising to
// 0.47 at the outline, plus a gold ring 1.5 pixels inside it.
Picture highlight() {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    for (int y = 0; y < kTileHeight; ++y) {
        for (int x = 0; x < kTileWidth; ++x) {
            const float d = hexDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (d <= 0.0f) continue;
            blend(picture, x, y, rgb(255, 244, 200), 0.22f + 0.25f * smoothstep(8.0f, 0.0f, d));
            blend(picture, x, y, kGold, std::max(0.0f, 1.0f - std::abs(d - 1.5f) / 1.2f));
        }
    }
    return picture;
}

// A solid pale hex squeezed into 73 rows; the game draws it faintly.
Picture alphaHighlight(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    // Maps each of the entry's rows to a row of the full-height hex, so the whole hex fits into
    // fewer rows.
    const float squeeze = static_cast<float>(kTileHeight) / static_cast<float>(entry.height);
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            const float d =
                hexDistance(static_cast<float>(x) + 0.5f, (static_cast<float>(y) + 0.5f) * squeeze);
            // Painting from half a pixel outside the outline, with alpha ramping from 0 to 1 over
            // d = -0.5 to 0.5, antialiases the edge.
            if (d > -0.5f)
                picture.at(x, y) = withAlpha(rgb(255, 252, 236), std::min(1.0f, d + 0.5f));
        }
    }
    return picture;
}

// Only the direction of (dx, dy) matters, since it is normalised; at(along, across) turns arrow
// coordinates into pixels round the square's centre. The tip lies 0.42 of the width from the
// centre, the head is 0.24 wide on each side and the shaft 0.09.
Picture arrow(const Entry& entry, float dx, float dy) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const float size = static_cast<float>(entry.width);
    const float c = size / 2.0f;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;
    auto at = [&](float along, float across) {
        return Point{c + ux * along - uy * across, c + uy * along + ux * across};
    };
    const float reach = size * 0.42f, head = size * 0.2f;
    const std::vector<Point> shape = {
        at(-reach, -size * 0.09f), at(reach - head, -size * 0.09f), at(reach - head, -size * 0.24f),
        at(reach, 0.0f),           at(reach - head, size * 0.24f),  at(reach - head, size * 0.09f),
        at(-reach, size * 0.09f)};
    fillPolygon(picture, shape, rgb(60, 36, 0), 1.0f);
    std::vector<Point> inner;
    for (Point p : shape)
        inner.push_back({c + (p.x - c) * 0.86f, c + (p.y - c) * 0.86f});
    fillPolygon(picture, inner, kGold, 1.0f);
    // A pale streak along the shaft's upper side, offset to negative `across`, catches the light.
    drawLine(picture, at(-reach * 0.75f, -size * 0.03f), at(reach * 0.45f, -size * 0.03f), 1.0f,
             rgb(255, 250, 210, 180));
    return picture;
}

} // namespace

std::optional<Picture> paintCursorPicture(const Entry& entry) {
    const std::string_view name = entry.name;
    // Names not handled here return nullopt, so the caller can try the next group of painters.
    if (name == "selector.png") return selector(entry);
    if (name == "highlightSelector.png") return highlight();
    if (name == "selectorAlphaHighlight.png") return alphaHighlight(entry);
    // Arrows point along the neighbour vectors: 56 across, or 28 across and 57 down.
    if (name == "nextMoveRight.png") return arrow(entry, 1, 0);
    if (name == "nextMoveLeft.png") return arrow(entry, -1, 0);
    if (name == "nextMoveUpRight.png") return arrow(entry, 28, -57);
    if (name == "nextMoveUpLeft.png") return arrow(entry, -28, -57);
    if (name == "nextMoveDownRight.png") return arrow(entry, 28, 57);
    if (name == "nextMoveDownLeft.png") return arrow(entry, -28, 57);
    return std::nullopt;
}

} // namespace assets::map
