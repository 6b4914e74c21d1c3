/*
 * Paints the icon on a 64-unit design square, with every coordinate passed through Scale so the
 * picture is the same at any pixel size. Layers go down back to front, each fill covering what
 * lies beneath: the shadowed badge disc, its gold ring and dark face with two red glows, the two
 * crossed spears, then three nested shield outlines. A per-pixel pass then shades only the blue
 * field, and the Savantor emblem is drawn last so that shading never touches it.
 */
#include "assets/generator/icon_art.h"

#include "assets/generator/brushes.h"
#include "assets/generator/heraldry.h"

#include <algorithm>
#include <vector>

namespace assets {

namespace {

// Drawn on a 64-unit square and scaled, so every size shows the same picture.
struct Scale {
    // Pixels per design unit, size / 64.
    float k;
    float operator()(float units) const { return units * k; }
    Point at(float x, float y) const { return {x * k, y * k}; }
};

// Flat top from the left to the right corner, straight sides down to the shoulder at 40% of the
// height, then a (1 - t²) curve meeting at a point on cx at top + height. The left side runs back
// up from i = 11, so the tip point is not repeated.
std::vector<Point> shieldOutline(const Scale& s, float cx, float top, float halfWidth,
                                 float height) {
    std::vector<Point> outline{s.at(cx - halfWidth, top), s.at(cx + halfWidth, top)};
    const float shoulder = top + height * 0.4f;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        outline.push_back(s.at(cx + halfWidth * (1.0f - t * t), shoulder + height * 0.6f * t));
    }
    for (int i = 11; i >= 0; --i) {
        const float t = static_cast<float>(i) / 12.0f;
        outline.push_back(s.at(cx - halfWidth * (1.0f - t * t), shoulder + height * 0.6f * t));
    }
    return outline;
}

// The shaft runs foot to tip in brown. The head is a diamond pointing at `blade`: its side corners
// lie ±0.4 of the tip-to-blade vector across the shaft, and its back corner lies 0.3 of it behind
// the tip. For tip (47, 12) and blade (51, 7) that gives corners (49, 13.6), (45, 10.4) and (45.8,
// 13.5).
void spear(Picture& icon, const Scale& s, Point foot, Point tip, Point blade) {
    drawLine(icon, s.at(foot.x, foot.y), s.at(tip.x, tip.y), s(2.4f), rgb(110, 74, 40));
    const float dx = blade.x - tip.x, dy = blade.y - tip.y;
    fillPolygon(icon,
                {s.at(blade.x, blade.y), s.at(tip.x - dy * 0.4f, tip.y + dx * 0.4f),
                 s.at(tip.x - dx * 0.3f, tip.y - dy * 0.3f),
                 s.at(tip.x + dy * 0.4f, tip.y - dx * 0.4f)},
                rgb(226, 230, 238));
}

} // namespace

Picture paintIcon(int size) {
    Picture icon = transparentPicture(size, size);
    const Scale s{static_cast<float>(size) / 64.0f};
    // Edge softness grows with the size but never drops under 0.8 pixel.
    const float soft = std::max(0.8f, s(0.6f));

    // The badge: blood red fading to black, ringed in gold.
    fillCircle(icon, s(32), s(33), s(30), rgb(0, 0, 0, 90), s(2.0f));
    // The dark disc of radius 27.5 inside the gold one of 30 leaves a 2.5-unit ring.
    fillCircle(icon, s(32), s(32), s(30), rgb(196, 150, 60), soft);
    fillCircle(icon, s(32), s(32), s(27.5f), rgb(22, 12, 14), soft);
    radialGlow(icon, s(32), s(28), s(27), rgb(200, 30, 34, 255));
    radialGlow(icon, s(32), s(24), s(16), rgb(240, 80, 60, 160));

    // The two spears mirror each other about x = 32, crossing behind the shield.
    spear(icon, s, {12, 56}, {47, 12}, {51, 7});
    spear(icon, s, {52, 56}, {17, 12}, {13, 7});

    // The shield of Galanor, lit from the upper left.
    const Arms& arms = armsOf(Legion::Savantor);
    // Each outline is narrower and starts lower than the last, leaving a dark border, then the rim
    // metal, then the field.
    fillPolygon(icon, shieldOutline(s, 32, 17, 15, 38), rgb(16, 12, 10), soft);
    fillPolygon(icon, shieldOutline(s, 32, 18.5f, 13, 35), arms.rim, soft);
    fillPolygon(icon, shieldOutline(s, 32, 20.5f, 11, 31.5f), arms.field, soft);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba& pixel = icon.at(x, y);
            // The test picks out the field because its blue exceeds its red by 132, while the rim,
            // gold, spear heads and reds fall short of 60.
            if (pixel.b < pixel.r + 60 || pixel.a == 0) continue; // only the blue field
            // `across` runs from -1 at the field's left edge (21 units) to +1 at its right edge
            // (43 units). The brightness factor is therefore 1.45 at the left, 1.15 in the middle
            // and 0.85 at the right, with alpha kept.
            const float across = (static_cast<float>(x) + 0.5f - s(32)) / s(11);
            const Rgba lit = scaled(pixel, 1.15f - 0.3f * across);
            pixel = Rgba{lit.r, lit.g, lit.b, pixel.a};
        }
    }
    // Drawn after the shading pass, so the emblem keeps its flat colour.
    drawEmblem(icon, arms.emblem, s(32), s(34), s(17), arms.charge, arms.field);
    return icon;
}

} // namespace assets
