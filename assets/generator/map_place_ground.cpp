// Trampled earth and flagstones for strongholds and bridges. Every tone sits
// between the greens of the lowlands and the whites of the snowfields, so a
// place reads as worked ground in either climate.

#include "assets/generator/map_place_ground.h"

#include <algorithm>
#include <cmath>

namespace assets::map {

namespace {

constexpr float kTwoPi = 6.2831853f;

// A random value in [0, 1] for one stone, fixed by its place in the pattern.
float stoneRandom(std::int32_t column, std::int32_t row, std::uint32_t seed) {
    return valueNoise(static_cast<float>(column), static_cast<float>(row), seed);
}

// Where a pixel falls in the paving: which stone, how far across and down
// it (0..1), the stone's size in pixels, where its middle lies and how far
// out towards the paving's rim that is (0 at the heart, 1 and beyond bare).
struct StoneSpot {
    std::int32_t column, row;
    float across, down;
    float width, height;
    Point middle;
    float reach;
};

float ellipseReach(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return std::sqrt(dx * dx + dy * dy);
}

// One flagstone's colour at (x, y): its own shade of grey or buff, worn
// lighter along the top and left, darker where it dips into the mortar.
// Returns the stone's colour with alpha for how much of it shows.
Rgba flagstone(const StoneSpot& spot, float x, float y, std::uint32_t seed) {
    const float tint = stoneRandom(spot.column, spot.row, seed + 1);
    const float shade = stoneRandom(spot.column, spot.row, seed + 2);
    Rgba stone = mix(rgb(160, 158, 152), rgb(178, 168, 148), tint);
    stone = scaled(stone, 0.86f + 0.24f * shade);
    stone = scaled(stone, 0.92f + 0.16f * valueNoise(x * 1.4f, y * 1.4f, seed + 3));

    const float left = spot.across * spot.width, right = (1.0f - spot.across) * spot.width;
    const float top = spot.down * spot.height, bottom = (1.0f - spot.down) * spot.height;
    if (top < 1.0f) stone = scaled(stone, 1.1f);
    if (left < 1.0f) stone = scaled(stone, 1.05f);
    if (bottom < 1.2f) stone = scaled(stone, 0.84f);
    if (right < 1.2f) stone = scaled(stone, 0.9f);
    const float edge = std::min(std::min(left, right), std::min(top, bottom));
    const float mortar = 1.0f - smoothstep(0.3f, 0.9f, edge);
    stone = mix(stone, rgb(72, 64, 56), mortar);

    // Stones near the rim go missing at random and the rest sink into the
    // earth, so the paving frays out.
    const float kept = smoothstep(1.0f, 0.68f, spot.reach);
    if (stoneRandom(spot.column, spot.row, seed + 4) > kept * 1.15f) return rgb(0, 0, 0, 0);
    return withAlpha(stone, 0.55f + 0.45f * kept);
}

// Stones in straight courses 4 pixels deep, each course shifted at random.
// `reach` is left for the caller to set from `middle`.
StoneSpot courseAt(float x, float y, std::uint32_t seed) {
    constexpr float kWidth = 7.0f, kHeight = 4.0f;
    // A slight wander keeps the courses from looking ruled.
    const float wy = y + 0.9f * (valueNoise(x * 0.22f, y * 0.22f, seed) - 0.5f);
    const auto row = static_cast<std::int32_t>(std::floor(wy / kHeight));
    const float shift = stoneRandom(0, row, seed + 5) * kWidth;
    const float wx = x + shift + 0.9f * (valueNoise(x * 0.3f, y * 0.3f, seed + 6) - 0.5f);
    const auto column = static_cast<std::int32_t>(std::floor(wx / kWidth));
    return {column,
            row,
            wx / kWidth - static_cast<float>(column),
            wy / kHeight - static_cast<float>(row),
            kWidth,
            kHeight,
            {(static_cast<float>(column) + 0.5f) * kWidth - shift,
             (static_cast<float>(row) + 0.5f) * kHeight},
            0.0f};
}

template <typename SpotAt> void pave(Picture& tile, SpotAt spotAt, std::uint32_t seed) {
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (!insideHex(x, y)) continue;
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const StoneSpot spot = spotAt(fx, fy);
            if (spot.reach >= 1.0f) continue;
            blend(tile, x, y, flagstone(spot, fx, fy, seed));
        }
    }
}

} // namespace

Rgba trampledEarth(float x, float y) {
    const float patches = tileFbm(x, y, 3, 301, 4);
    const float mud = tileFbm(x, y, 5, 302, 3);
    const float gravel = tileFbm(x, y, 28, 303, 1);
    const float t = std::clamp(patches * 1.2f - 0.1f, 0.0f, 1.0f);
    Rgba ground = t < 0.5f ? mix(rgb(106, 98, 86), rgb(134, 124, 108), t * 2.0f)
                           : mix(rgb(134, 124, 108), rgb(156, 148, 132), t * 2.0f - 1.0f);
    // Darker, wetter ruts where the ground is trodden most.
    ground = mix(ground, rgb(98, 86, 72), 0.55f * smoothstep(0.55f, 0.75f, mud));
    // Light and dark grit.
    ground = mix(ground, rgb(180, 174, 162), 0.4f * smoothstep(0.72f, 0.9f, gravel));
    ground = mix(ground, rgb(72, 64, 56), 0.3f * smoothstep(0.28f, 0.12f, gravel));
    return scaled(ground, 0.94f + 0.12f * tileFbm(x, y, 28, 304, 1));
}

Picture earthTile() {
    Picture tile = transparentPicture(kTileWidth, kTileHeight);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (!insideHex(x, y)) continue;
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            tile.at(x, y) = trampledEarth(fx, fy);
        }
    }
    // A scatter of pebbles: at most one to a small cell, kept off the rim so
    // none is cut by a neighbouring tile.
    constexpr float kCellWidth = 5.0f, kCellHeight = 4.0f;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const auto column = static_cast<std::int32_t>(std::floor(fx / kCellWidth));
            const auto row = static_cast<std::int32_t>(std::floor(fy / kCellHeight));
            if (stoneRandom(column, row, 311) < 0.8f) continue;
            const float px =
                (static_cast<float>(column) + 0.3f + 0.4f * stoneRandom(column, row, 312)) *
                kCellWidth;
            const float py =
                (static_cast<float>(row) + 0.3f + 0.4f * stoneRandom(column, row, 313)) *
                kCellHeight;
            if (hexDistance(px, py) < 3.0f) continue;
            const float radius = 0.7f + 0.6f * stoneRandom(column, row, 314);
            const float dx = (fx - px) / radius, dy = (fy - py) / (radius * 0.7f);
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < 1.0f) {
                const Rgba pebble =
                    mix(rgb(120, 114, 104), rgb(174, 168, 156), stoneRandom(column, row, 315));
                blend(tile, x, y, dy < -0.3f ? scaled(pebble, 1.15f) : pebble,
                      std::min(1.0f, (1.0f - distance) * radius * 2.0f));
            } else if (distance < 1.6f && dx > 0.0f && dy > 0.0f) {
                blend(tile, x, y, rgb(40, 32, 26, 70));
            }
        }
    }
    return tile;
}

void paveCourses(Picture& tile, float cx, float cy, float rx, float ry, std::uint32_t seed) {
    pave(
        tile,
        [&](float x, float y) {
            StoneSpot spot = courseAt(x, y, seed);
            spot.reach = ellipseReach(spot.middle.x, spot.middle.y, cx, cy, rx, ry);
            return spot;
        },
        seed);
}

void paveRings(Picture& tile, float cx, float cy, float rx, float ry, std::uint32_t seed) {
    constexpr int kRings = 5;
    const float ringDepth = (rx + ry) * 0.5f / static_cast<float>(kRings);
    pave(
        tile,
        [&](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            const float across = std::sqrt(dx * dx + dy * dy) * static_cast<float>(kRings) +
                                 0.25f * (valueNoise(x * 0.3f, y * 0.3f, seed) - 0.5f);
            const auto ring = static_cast<std::int32_t>(std::floor(std::max(across, 0.0f)));
            // The heart is one round stone; each ring out holds more.
            const int stones = ring == 0 ? 1 : 4 + 5 * ring;
            const float angle = std::atan2(dy, dx) / kTwoPi + 0.5f;
            const float around =
                angle * static_cast<float>(stones) + stoneRandom(ring, 0, seed + 5);
            const auto column = static_cast<std::int32_t>(std::floor(around));
            const float length =
                kTwoPi * (static_cast<float>(ring) + 0.5f) * ringDepth / static_cast<float>(stones);
            return StoneSpot{ring == 0 ? 0 : column % stones,
                             ring,
                             ring == 0 ? 0.5f : around - static_cast<float>(column),
                             across - static_cast<float>(ring),
                             ring == 0 ? 2.0f * ringDepth : length,
                             ringDepth,
                             {cx, cy},
                             (static_cast<float>(ring) + 0.5f) / static_cast<float>(kRings)};
        },
        seed);
}

Rgba classicPlaceColour(int x, int y) {
    const Rgba ground = rgb(160, 152, 134);
    // Sparse gravel stipple, the printed map's sign for worked ground.
    return stoneRandom(x, y, 321) > 0.93f ? scaled(ground, 0.84f) : ground;
}

} // namespace assets::map
