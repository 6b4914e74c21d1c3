/*
 * Paints tile pictures in software. A seeded integer hash feeds lattice noise, its fractal sums
 * and its tile-periodic sums, and a small counter-based generator places features. Each shape
 * brush supplies a coverage function; paintArea samples it at pixel centres inside a bounding box
 * clamped to the picture and passes every positive value to blend, which composites straight-alpha
 * source-over. The hex helpers measure signed distance to six fixed corners, so clipping, stroking
 * and edge-relative placement all share one outline.
 */
#include "assets/generator/brushes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets {

namespace {

// Mixes the seed and both coordinates into 32 bits with multiplies, a rotate and xor-shifts; equal
// inputs always give equal output, which keeps every noise field reproducible.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Keeps the low 24 bits so the conversion to float is exact, giving a value in [0, 1] at each
// integer lattice point.
float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Cubic ease 3t² − 2t³ with zero slope at t = 0 and t = 1, so interpolated noise has no creases at
// cell borders; t = 0.5 gives 0.5.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Modulo that stays non-negative: wrap(-1, 4) gives -1 + 4 = 3, where % alone gives -1.
int wrap(int value, int period) {
    const int r = value % period;
    return r < 0 ? r + period : r;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Rounds to nearest and clamps, so 255.6 becomes 255 and -3 becomes 0 instead of wrapping in the
// uint8_t cast.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Runs `coverageAt` over the pixels of a bounding box and blends `colour`.
template <typename Coverage>
void paintArea(Picture& picture, float x0, float y0, float x1, float y1, Rgba colour,
               Coverage coverageAt) {
    // The box is widened outward to whole pixels and cut to the picture, so callers may pass boxes
    // hanging off it; a box wholly outside leaves left > right or top > bottom and the loops do
    // nothing.
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(picture.width() - 1, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(picture.height() - 1, static_cast<int>(std::ceil(y1)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Coverage is sampled at the pixel centre, the same point insideHex uses.
            const float coverage =
                coverageAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (coverage > 0.0f) blend(picture, x, y, colour, coverage);
        }
    }
}

// Maps a signed distance (positive inside) to coverage: 0.5 on the boundary, 1 at softness/2
// inside, 0 at softness/2 outside. Softness is floored at 0.01 so the division stays finite.
// Example: softness 2, distance 0.5 gives 0.5 + 0.25 = 0.75.
float edgeCoverage(float insideDistance, float softness) {
    return clamp01(0.5f + insideDistance / std::max(softness, 0.01f));
}

float segmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // Projects p onto the segment as a fraction t of its length; a zero-length segment uses t = 0,
    // giving the distance to a.
    float t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0f;
    // Clamping t turns the nearest point on the infinite line into the nearest point on the
    // segment, which gives drawLine its round ends.
    t = clamp01(t);
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Clockwise on screen from the top point; hexDistance depends on this order to treat the right
// side of each edge as inside.
constexpr std::array<Point, 6> kHexCorners = {
    {{28, 0}, {56, 18}, {56, 57}, {28, 75}, {0, 57}, {0, 18}}};

} // namespace

// --- Noise and randomness -------------------------------------------------

float valueNoise(float x, float y, std::uint32_t seed) {
    // Flooring before the cast sends negatives to the lower cell: x = -0.3 gives cell -1 and
    // fraction 0.7.
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    // Bilinear blend of the four surrounding lattice values with eased weights; at integer
    // coordinates the result is exactly lattice(ix, iy).
    const float top =
        lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
    const float bottom = lattice(ix, iy + 1, seed) +
                         (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// Each octave doubles the frequency, halves the amplitude and shifts the seed so layers differ;
// dividing by the summed amplitudes keeps the result in [0, 1]. With four octaves the divisor is 1
// + 0.5 + 0.25 + 0.125 = 1.875.
float fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 7919u);
        total += amplitude;
        amplitude *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    return sum / total;
}

// Like valueNoise, but cell indices are wrapped before hashing, so column periodX reads the same
// lattice value as column 0 and the field repeats exactly.
float periodicNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    const int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float top = lattice(x0, y0, seed) + (lattice(x1, y0, seed) - lattice(x0, y0, seed)) * tx;
    const float bottom =
        lattice(x0, y1, seed) + (lattice(x1, y1, seed) - lattice(x0, y1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// Changes pixels into lattice coordinates in which one tile right adds 1 to u and one row down
// adds 1 to v: (56, 0) gives u 1, v 0 and (28, 57) gives u 0, v 1. Scaling by an integer period
// and wrapping with that same period makes each octave repeat per tile.
float tileFbm(float x, float y, int cellsPerTile, std::uint32_t seed, int octaves) {
    // Coordinates along the lattice vectors (56, 0) and (28, 57).
    const float v = y / static_cast<float>(kRowStep);
    const float u = (x - 28.0f * v) / static_cast<float>(kTileWidth);
    float sum = 0, amplitude = 1, total = 0;
    int period = cellsPerTile;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * periodicNoise(u * static_cast<float>(period),
                                         v * static_cast<float>(period), period, period,
                                         seed + static_cast<std::uint32_t>(i) * 7919u);
        total += amplitude;
        amplitude *= 0.5f;
        // Doubling keeps the period a whole number of cells per tile, so finer octaves tile as
        // well.
        period *= 2;
    }
    return sum / total;
}

// The seed is shifted into a constant start state, so different seeds begin from different states.
Rng::Rng(std::uint32_t seed)
    : state_(0x853C49E6748FEA9Bull ^ (static_cast<std::uint64_t>(seed) << 17)) {}

std::uint32_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Rng::uniform() {
    // The top 24 bits over 2^24 give values from 0 up to 1 − 2^-24, never 1.
    return static_cast<float>(next() >> 8) / 16777216.0f;
}

float Rng::range(float low, float high) {
    return low + (high - low) * uniform();
}

int Rng::between(int low, int high) {
    // Reduces next() modulo the count of values high − low + 1; low == high always returns low.
    return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
}

// --- Colour ---------------------------------------------------------------

Rgba rgb(int r, int g, int b, int a) {
    return Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

// t is clamped, so the result never overshoots either colour; mixing black and white at 0.5 gives
// 127.5, rounded to 128.
Rgba mix(Rgba from, Rgba to, float t) {
    t = clamp01(t);
    // The uint8_t channels promote to int, so b − a may be negative when fading down.
    auto lerp = [t](std::uint8_t a, std::uint8_t b) { return channel(a + (b - a) * t); };
    return Rgba{lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

// channel saturates, so a factor above 1 brightens only up to 255.
Rgba scaled(Rgba colour, float factor) {
    return Rgba{channel(colour.r * factor), channel(colour.g * factor), channel(colour.b * factor),
                colour.a};
}

Rgba withAlpha(Rgba colour, float alpha) {
    colour.a = channel(alpha * 255.0f);
    return colour;
}

void blend(Picture& picture, int x, int y, Rgba colour, float coverage) {
    if (!picture.contains(x, y)) return;
    // Effective source alpha is coverage times the colour's alpha; returning at zero also keeps
    // outA from being zero below.
    const float sa = clamp01(coverage) * static_cast<float>(colour.a) / 255.0f;
    if (sa <= 0.0f) return;
    Rgba& d = picture.at(x, y);
    const float da = static_cast<float>(d.a) / 255.0f;
    // Straight-alpha over: outA = sa + da(1 − sa), and each channel is the alpha-weighted sum
    // divided by outA. Example: red at half alpha over opaque blue gives outA 1, red 127.5 and
    // blue 127.5, both rounded to 128.
    const float outA = sa + da * (1.0f - sa);
    auto over = [&](std::uint8_t s, std::uint8_t dst) {
        return channel((s * sa + dst * da * (1.0f - sa)) / outA);
    };
    d = Rgba{over(colour.r, d.r), over(colour.g, d.g), over(colour.b, d.b), channel(outA * 255.0f)};
}

// Overwrites every pixel without blending, alpha included.
void fill(Picture& picture, Rgba colour) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = colour;
}

// Dividing by edge1 − edge0 is what lets the edges come in either order.
float smoothstep(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

Picture transparentPicture(int width, int height) {
    Picture picture(width, height);
    fill(picture, Rgba{0, 0, 0, 0});
    return picture;
}

// --- Shapes ---------------------------------------------------------------

void fillCircle(Picture& picture, float cx, float cy, float radius, Rgba colour, float softness) {
    fillEllipse(picture, cx, cy, radius, radius, colour, softness);
}

void fillEllipse(Picture& picture, float cx, float cy, float rx, float ry, Rgba colour,
                 float softness) {
    // Grows the box by the rim plus a pixel so the soft edge outside the radius is not cut off.
    const float pad = softness + 1.0f;
    const float minRadius = std::min(rx, ry);
    paintArea(picture, cx - rx - pad, cy - ry - pad, cx + rx + pad, cy + ry + pad, colour,
              [&](float px, float py) {
                  // The normalised radius is 1 on the ellipse; scaling the gap by the smaller
                  // radius approximates a pixel distance and is exact for a circle. Example:
                  // radius 10, pixel 9 from the centre gives distance 1, full coverage at softness
                  // 1.
                  const float nx = (px - cx) / rx, ny = (py - cy) / ry;
                  return edgeCoverage((1.0f - std::sqrt(nx * nx + ny * ny)) * minRadius, softness);
              });
}

void fillRect(Picture& picture, float x0, float y0, float x1, float y1, Rgba colour) {
    paintArea(picture, x0, y0, x1, y1, colour, [&](float px, float py) {
        // Distance to the nearest side, positive inside; the rim here is always one pixel.
        const float inside = std::min({px - x0, x1 - px, py - y0, y1 - py});
        return edgeCoverage(inside, 1.0f);
    });
}

void fillPolygon(Picture& picture, const std::vector<Point>& points, Rgba colour, float softness) {
    // Fewer than three points enclose no area, so nothing is drawn.
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float pad = softness + 1.0f;
    paintArea(picture, x0 - pad, y0 - pad, x1 + pad, y1 + pad, colour, [&](float px, float py) {
        bool inside = false;
        float nearest = 1e9f;
        // For each pixel, j trails i around every edge, the last point joining the first; each
        // crossing of a horizontal ray toggles inside, and the nearest edge distance signs the
        // soft rim.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // The division runs only when the edge straddles py, so a.y and b.y differ there.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            nearest = std::min(nearest, segmentDistance({px, py}, a, b));
        }
        return edgeCoverage(inside ? nearest : -nearest, softness);
    });
}

void drawLine(Picture& picture, Point from, Point to, float width, Rgba colour, float softness) {
    // Half the width, the rim and a pixel of margin around the endpoints' box.
    const float pad = width / 2 + softness + 1.0f;
    paintArea(picture, std::min(from.x, to.x) - pad, std::min(from.y, to.y) - pad,
              std::max(from.x, to.x) + pad, std::max(from.y, to.y) + pad, colour,
              [&](float px, float py) {
                  // Inside distance is half the width minus the distance from the segment, so the
                  // stroke is width wide with round caps.
                  return edgeCoverage(width / 2 - segmentDistance({px, py}, from, to), softness);
              });
}

void radialGlow(Picture& picture, float cx, float cy, float radius, Rgba colour) {
    paintArea(picture, cx - radius, cy - radius, cx + radius, cy + radius, colour,
              [&](float px, float py) {
                  // Coverage falls off quadratically: 1 at the centre, 0.25 halfway, 0 at the
                  // radius and beyond.
                  const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) / radius;
                  const float falloff = clamp01(1.0f - d);
                  return falloff * falloff;
              });
}

void verticalGradient(Picture& picture, int y0, int y1, Rgba top, Rgba bottom) {
    for (int y = std::max(0, y0); y <= std::min(picture.height() - 1, y1); ++y) {
        // t runs from 0 at y0 to 1 at y1 even when rows are clipped, so clipping keeps each row's
        // colour; a single row uses top.
        const float t = y1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0) : 0.0f;
        const Rgba colour = mix(top, bottom, t);
        for (int x = 0; x < picture.width(); ++x)
            blend(picture, x, y, colour);
    }
}

void outline(Picture& picture, Rgba colour, int threshold) {
    // Reads from a copy so outline pixels written earlier in the scan are not taken as solid and
    // do not thicken the border.
    const Picture original = picture;
    auto solid = [&](int x, int y) {
        // Neighbours outside the picture count as not solid.
        return original.contains(x, y) && original.at(x, y).a >= threshold;
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (solid(x, y)) continue;
            // Only the four direct neighbours count, so a pixel touching a shape only diagonally
            // is left unpainted.
            if (!(solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                continue;
            // The outline goes under whatever soft rim the pixel already has.
            const Rgba above = original.at(x, y);
            picture.at(x, y) = colour;
            blend(picture, x, y, above);
        }
    }
}

// Blends every source pixel; blend skips those outside target, so the source may overhang.
void drawPicture(Picture& target, const Picture& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx)
            blend(target, x + sx, y + sy, source.at(sx, sy));
}

// --- The map hex ------------------------------------------------------------

float hexDistance(float x, float y) {
    // For a convex shape, the signed distance is the smallest signed distance to any edge's line.
    float nearest = 1e9f;
    for (std::size_t i = 0; i < kHexCorners.size(); ++i) {
        const Point a = kHexCorners[i];
        const Point b = kHexCorners[(i + 1) % kHexCorners.size()];
        const float dx = b.x - a.x, dy = b.y - a.y;
        // Corners run clockwise on screen (y down): inside lies to the right.
        const float cross = (dx * (y - a.y) - dy * (x - a.x)) / std::sqrt(dx * dx + dy * dy);
        nearest = std::min(nearest, cross);
    }
    return nearest;
}

bool insideHex(int x, int y) {
    return hexDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) > 0.0f;
}

// Outside pixels become fully transparent at once, so the clipped edge is hard rather than faded.
void clipToHex(Picture& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!insideHex(x, y)) picture.at(x, y) = Rgba{0, 0, 0, 0};
}

EdgePosition edgePosition(Point from, Point to, Point p) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The cross product is negated so that, unlike hexDistance, positive means outside the tile.
    const float beyond = -(dx * (p.y - from.y) - dy * (p.x - from.x)) / length;
    // The projection is not clamped, so points beyond either corner give along below 0 or above 1.
    const float along = ((p.x - from.x) * dx + (p.y - from.y) * dy) / (length * length);
    return {beyond, along, length};
}

void strokeHex(Picture& picture, float inset, float width, Rgba colour) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float d = hexDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The stroke's centre line lies inset + width/2 inside the outline; coverage is full
            // up to width/2 − 0.5 from it and fades to 0 at width/2 + 0.5. Example: inset 1, width
            // 2, d = 2.5 gives 1.5 − 0.5 = 1.
            const float fromCentreLine = std::abs(d - inset - width / 2);
            const float coverage = clamp01(width / 2 + 0.5f - fromCentreLine);
            if (coverage > 0.0f) blend(picture, x, y, colour, coverage);
        }
    }
}

} // namespace assets
