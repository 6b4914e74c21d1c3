/*
 * Shared brushes for the screen pictures: a parchment fill, vignettes and grain, antialiased
 * rounded rectangles, bevels, gilt lines and a carved frame, plus polygons and ellipses shaded to
 * look lit from the upper left. Each works in place on a Picture, so later calls layer over
 * earlier ones, and the order in which a painter calls them decides what shows. Soft edges come
 * from partial coverage or soft widths handed to blend and the fill calls. The noise brushes take
 * a seed, so the same seed gives the same texture. frameVignette combines bevel and giltLine.
 */
#include "assets/generator/screen_materials.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// This is the mean of the vertices, not the area centre; shadedPolygon only needs a point to
// shrink toward.
Point centroid(const std::vector<Point>& points) {
    Point sum;
    for (const Point& p : points)
        sum.x += p.x, sum.y += p.y;
    const float n = static_cast<float>(points.size());
    return {sum.x / n, sum.y / n};
}

} // namespace

// Each pixel gets a darkness t, mixed from light to dark. It is built from a 0.15 base, broad
// blotches from fbm at a 90-pixel scale, fine fibres, and a border term.
void paintParchment(Picture& picture, Rgba light, Rgba dark, std::uint32_t seed) {
    const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float blotch = fbm(fx / 90.0f, fy / 90.0f, seed, 4);
            // Fibres: noise stretched along the rows.
            const float fibre = valueNoise(fx / 14.0f, fy / 1.6f, seed + 11);
            // ex and ey are the distance to the nearer side as a fraction of that dimension, so
            // the darkened border scales with the picture's width and height separately.
            const float ex = std::min(fx, w - 1 - fx) / w, ey = std::min(fy, h - 1 - fy) / h;
            // The edge term reaches zero one seventh of the way in. For example, x = 10 on a
            // 140-wide picture gives ex ≈ 0.071 and edge 0.5, which adds 0.45 × 0.25 ≈ 0.11 to t.
            const float edge = clamp01(1.0f - std::min(ex, ey) * 7.0f);
            // The clamp keeps t within 0..1 so it is a valid weight for mix.
            const float t = clamp01(0.15f + 0.7f * (blotch - 0.3f) + 0.12f * (fibre - 0.5f) +
                                    0.45f * edge * edge);
            picture.at(x, y) = mix(light, dark, t);
        }
    }
}

void vignette(Picture& picture, float strength) {
    const float cx = picture.width() / 2.0f, cy = picture.height() / 2.0f;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Coordinates are normalised to −1..1, measured at pixel centres.
            const float nx = (x + 0.5f - cx) / cx, ny = (y + 0.5f - cy) / cy;
            const float d = clamp01((nx * nx + ny * ny) * 0.5f);
            Rgba& p = picture.at(x, y);
            // The centre is untouched. At a corner d is 1 and 1.6·d² caps at 1, so the pixel loses
            // the full strength; the middle of a side has d = 0.5 and loses 0.4 × strength.
            p = scaled(p, 1.0f - strength * std::min(1.0f, d * d * 1.6f));
        }
    }
}

void grain(Picture& picture, float featureSize, float amount, std::uint32_t seed) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Rgba& p = picture.at(x, y);
            // Fully transparent pixels are left as they are.
            if (p.a == 0) continue;
            const float n = fbm(x / featureSize, y / featureSize, seed, 3);
            // n = 0.5 leaves the pixel unchanged, n = 1 brightens it by amount, and n = 0 darkens
            // it by the same amount.
            p = scaled(p, 1.0f + amount * (2.0f * n - 1.0f));
        }
    }
}

// Turns the signed distance from the point to the rounded rectangle's edge, positive inside, into
// coverage with a one-pixel ramp centred on the edge.
float roundedRectCoverage(float px, float py, float x0, float y0, float x1, float y1,
                          float radius) {
    // qx and qy are how far the point lies beyond the radius-inset inner box on each axis, and
    // zero inside it.
    const float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
    const float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
    const float outside = std::sqrt(qx * qx + qy * qy) - radius;
    const float inside = std::min({px - x0, x1 - px, py - y0, y1 - py});
    // When both are positive the point is in a corner zone and the distance is to the corner arc;
    // otherwise the nearer straight edge decides. A point on the left edge at mid-height gives
    // distance 0 and coverage 0.5; one pixel further in gives 1.
    const float distance = (qx > 0 && qy > 0) ? -outside : std::min(inside, -outside);
    return clamp01(0.5f + distance);
}

void fillRoundedRect(Picture& picture, float x0, float y0, float x1, float y1, float radius,
                     Rgba colour) {
    // The box is scanned one pixel wider on each side and clipped to the picture, so the partly
    // covered edge pixels are reached.
    const int left = std::max(0, static_cast<int>(x0) - 1);
    const int right = std::min(picture.width() - 1, static_cast<int>(x1) + 1);
    const int top = std::max(0, static_cast<int>(y0) - 1);
    const int bottom = std::min(picture.height() - 1, static_cast<int>(y1) + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            blend(picture, x, y, colour,
                  roundedRectCoverage(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius));
}

// Draws width nested rings from the outside in. The top and left take the upper tone and the
// bottom and right the lower, and sunken swaps lit and shade.
void bevel(Picture& picture, int x0, int y0, int x1, int y1, int width, bool sunken,
           float strength) {
    const Rgba lit = rgb(255, 240, 210), shade = rgb(0, 0, 0);
    for (int i = 0; i < width; ++i) {
        // Alpha falls linearly inward: width 2 with strength 0.9 gives fades of 0.9 and 0.45.
        const float fade = strength * (1.0f - static_cast<float>(i) / width);
        const Rgba upper = withAlpha(sunken ? shade : lit, (sunken ? 0.55f : 0.45f) * fade);
        const Rgba lower = withAlpha(sunken ? lit : shade, (sunken ? 0.3f : 0.6f) * fade);
        for (int x = x0 + i; x <= x1 - i; ++x) {
            blend(picture, x, y0 + i, upper);
            blend(picture, x, y1 - i, lower);
        }
        // The side columns stop one short of each row, so corner pixels already blended by the
        // rows are not blended twice.
        for (int y = y0 + i + 1; y < y1 - i; ++y) {
            blend(picture, x0 + i, y, upper);
            blend(picture, x1 - i, y, lower);
        }
    }
}

// Draws three layers: a base darkened by 45 % × depth, a full-colour core, and a 60 %-alpha
// highlight brightened by 35 % × depth. It needs at least one point, because points[0] seeds the
// bounding box.
void shadedPolygon(Picture& picture, const std::vector<Point>& points, Rgba colour, float depth) {
    fillPolygon(picture, points, scaled(colour, 1.0f - 0.45f * depth), 1.0f);
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Pull distances and edge softness scale with the box's smaller side, so the shading looks
    // alike at any size.
    const float size = std::min(x1 - x0, y1 - y0);
    const Point c = centroid(points);
    // The lit core: shrunk toward the centre and pulled up-left, soft-edged.
    auto core = [&](float shrink, float pull) {
        std::vector<Point> inner;
        for (const Point& p : points)
            inner.push_back({c.x + (p.x - c.x) * shrink - size * pull,
                             c.y + (p.y - c.y) * shrink - size * pull});
        return inner;
    };
    // The core is shrunk to 82 % and pulled up-left by 6 % of the size; the highlight is shrunk to
    // 40 % and pulled 14 %.
    fillPolygon(picture, core(0.82f, 0.06f), colour, std::max(1.0f, size * 0.18f));
    fillPolygon(picture, core(0.4f, 0.14f), withAlpha(scaled(colour, 1.0f + 0.35f * depth), 0.6f),
                std::max(1.0f, size * 0.2f));
}

// Uses the same three layers as shadedPolygon for an ellipse, with the core moved 10 % and the
// highlight 30 % of each radius toward the upper left.
void shadedEllipse(Picture& picture, float cx, float cy, float rx, float ry, Rgba colour,
                   float depth) {
    fillEllipse(picture, cx, cy, rx, ry, scaled(colour, 1.0f - 0.45f * depth), 1.0f);
    fillEllipse(picture, cx - rx * 0.1f, cy - ry * 0.1f, rx * 0.82f, ry * 0.82f, colour,
                std::max(1.0f, std::min(rx, ry) * 0.35f));
    fillEllipse(picture, cx - rx * 0.3f, cy - ry * 0.3f, rx * 0.35f, ry * 0.35f,
                withAlpha(scaled(colour, 1.0f + 0.45f * depth), 0.6f),
                std::max(1.0f, std::min(rx, ry) * 0.3f));
}

// A dark line one pixel wider goes first so it shows as an outline round the gold. Then comes a
// thin translucent highlight nudged up by a fifth of the width, drawn last so the gold does not
// cover it.
void giltLine(Picture& picture, Point from, Point to, float width) {
    drawLine(picture, from, to, width + 1.0f, rgb(70, 45, 10));
    drawLine(picture, from, to, width, rgb(200, 160, 70));
    drawLine(picture, {from.x, from.y - width * 0.2f}, {to.x, to.y - width * 0.2f}, width * 0.35f,
             rgb(255, 235, 160, 200));
}

// Pixels within width of any side are overwritten, not blended, with noisy brown; the fixed seed
// 77 gives every frame the same grain.
void frameVignette(Picture& picture, int width) {
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});
            if (d >= width) continue;
            const float n = valueNoise(x / 3.0f, y / 3.0f, 77);
            picture.at(x, y) = scaled(rgb(78, 52, 30), 0.75f + 0.4f * n);
        }
    }
    // The bevel spans the whole picture at half the border width, and at least 1.
    bevel(picture, 0, 0, w - 1, h - 1, std::max(1, width / 2), false);
    // The gilt lines run on the inner rim, width − 0.5 in from each side. Width 8 on a 100 × 60
    // picture puts them at x 7.5 and 92.5 and at y 7.5 and 52.5.
    const float rim = static_cast<float>(width) - 0.5f;
    const float right = static_cast<float>(w) - rim, bottom = static_cast<float>(h) - rim;
    giltLine(picture, {rim, rim}, {right, rim}, 1.5f);
    giltLine(picture, {rim, bottom}, {right, bottom}, 1.5f);
    giltLine(picture, {rim, rim}, {rim, bottom}, 1.5f);
    giltLine(picture, {right, rim}, {right, bottom}, 1.5f);
}

} // namespace assets
