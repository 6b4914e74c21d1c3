// Terrain tiles: the painted set (three arrangements per terrain on one
// seamless ground) and the classic "Old" set (flat colours, map symbols).

#include "assets/generator/map_painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace assets::map {

namespace {

// Pairs a file-name stem with the terrain it paints.
struct TerrainName {
    std::string_view base;
    Terrain terrain;
};

// Names are compared whole, so the "snow" stem never matches "snowMountain" files and the order of
// entries does not matter.
constexpr std::array<TerrainName, 10> kTerrainNames = {{
    {"mountain", Terrain::Mountain},
    {"woodedHill", Terrain::WoodedHill},
    {"water", Terrain::Water},
    {"forest", Terrain::Forest},
    {"icyWastes", Terrain::IcyWastes},
    {"grass", Terrain::Grass},
    {"hills", Terrain::Hills},
    {"desert", Terrain::Desert},
    {"snow", Terrain::Snow},
    {"snowMountain", Terrain::SnowMountain},
}};

// A random point at least `margin` pixels inside the hex.
Point spotInHex(Rng& rng, float margin) {
    // Samples the 56 × 75 box and takes the first point whose hexDistance exceeds margin. After
    // 200 misses it returns (28, 37.5), the middle of that box.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const Point p{rng.range(0.0f, 56.0f), rng.range(0.0f, 75.0f)};
        if (hexDistance(p.x, p.y) > margin) return p;
    }
    return {28.0f, 37.5f};
}

// Random points in the hex, sorted top to bottom so nearer features overlap
// farther ones.
std::vector<Point> spots(Rng& rng, int count, float margin) {
    // Each point draws its samples from rng in turn, so every later rng call in a painter depends
    // on how many tries came before it.
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back(spotInHex(rng, margin));
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
    return points;
}

// All positions are drawn from rng before any tuft seed, since the range-for builds the spot list
// once up front.
void scatterTufts(Picture& tile, Rng& rng, int count, Rgba colour) {
    for (Point p : spots(rng, count, 5.0f))
        drawGrassTuft(tile, p.x, p.y, colour, rng.next());
}

void scatterStones(Picture& tile, Rng& rng, int count, Rgba colour) {
    for (Point p : spots(rng, count, 5.0f)) {
        const float r = rng.range(0.8f, 1.8f);
        // A shadow offset 0.6 down and right and a little larger than the stone, the stone itself,
        // then one faint highlight pixel up and to the left.
        fillEllipse(tile, p.x + 0.6f, p.y + 0.6f, r + 0.4f, r * 0.7f + 0.3f, rgb(0, 0, 0, 70));
        fillEllipse(tile, p.x, p.y, r, r * 0.7f, colour);
        blend(tile, static_cast<int>(p.x - r * 0.4f), static_cast<int>(p.y - r * 0.3f),
              rgb(255, 255, 255, 90));
    }
}

// variant must lie in 1..3: it indexes the three flower colours with variant - 1 and gives 3 to 5
// flowers. Variant 2 adds a tree and variant 3 a few stones.
void paintGrass(Picture& tile, Rng& rng, int variant) {
    scatterTufts(tile, rng, 9, rgb(48, 84, 30));
    scatterTufts(tile, rng, 4, rgb(150, 180, 84));
    const std::array<Rgba, 3> flowers = {rgb(240, 220, 90), rgb(240, 240, 230), rgb(200, 120, 200)};
    for (Point p : spots(rng, 2 + variant, 6.0f))
        fillCircle(tile, p.x, p.y, 0.9f, flowers[variant - 1]);
    if (variant == 2) drawTree(tile, 38.0f, 52.0f, 5.0f, rng.next());
    if (variant == 3) scatterStones(tile, rng, 3, rgb(150, 146, 130));
}

// A hill seen from above and a little from the south: a rounded hump whose
// foot is an ellipse centred on (x, y).
struct Hill {
    // x and y centre the foot ellipse, halfWidth is its horizontal radius, and height is how far
    // the crest rises above y.
    float x, y, halfWidth, height;
};

// Each arrangement has its own shape: one broad hill with two knolls, a ridge
// of humps running across the hex, a pair of hills apart with a knoll.
const std::array<std::vector<Hill>, 3>& hillLayouts() {
    // Indexed by variant - 1. Within each layout the hills are listed with y rising, so later,
    // nearer hills are drawn over earlier ones.
    static const std::array<std::vector<Hill>, 3> layouts = {{
        {{40, 34, 7, 7}, {26, 50, 16, 17}, {13, 63, 7, 7}, {41, 64, 8, 7}},
        {{15, 34, 9, 9}, {28, 42, 12, 13}, {41, 51, 10, 11}, {22, 64, 8, 7}},
        {{19, 38, 11, 12}, {40, 42, 7, 7}, {36, 60, 13, 13}, {14, 60, 6, 6}},
    }};
    return layouts;
}

// Shades the hump with light from the upper left on the terrain's own ground
// (so its texture runs on over the slopes), brightening towards `sunlit` and
// darkening towards `shade`, and lays its shadow on the ground to the lower
// right.
void drawHill(Picture& tile, Terrain terrain, const Hill& hill, Rgba sunlit, Rgba shade) {
    // The foot ellipse's half-height below y is 0.3 of the half-width.
    const float depth = hill.halfWidth * 0.3f;
    // The shadow is pushed a quarter half-width to the right, opposite the light from the upper
    // left.
    fillEllipse(tile, hill.x + hill.halfWidth * 0.25f, hill.y + 1.0f, hill.halfWidth * 1.05f,
                depth + 1.5f, rgb(20, 30, 10, 90), 2.5f);
    // Light from the upper left and towards the viewer. Dividing by lz further down makes flat
    // ground, normal (0, 0, 1), come out at exactly 1, so only tilt brightens or darkens.
    const float lx = -0.55f, ly = -0.6f, lz = 0.58f;
    const int left = static_cast<int>(hill.x - hill.halfWidth) - 1;
    const int right = static_cast<int>(hill.x + hill.halfWidth) + 1;
    const int top = static_cast<int>(hill.y - hill.height) - 1;
    const int bottom = static_cast<int>(hill.y + depth) + 1;
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            // Pixels outside the picture or already transparent are skipped, so a hill never
            // paints outside the hex.
            if (!tile.contains(px, py) || tile.at(px, py).a == 0) continue;
            const float fx = static_cast<float>(px) + 0.5f, fy = static_cast<float>(py) + 0.5f;
            const float across = (fx - hill.x) / hill.halfWidth;
            if (std::abs(across) >= 1.0f) continue;
            // span is the half-chord of a unit circle, so crest and foot draw in towards the
            // sides: at across 0.6, span is 0.8 and the crest lies 0.8 × height above y.
            const float span = std::sqrt(1.0f - across * across);
            const float crest = hill.y - hill.height * span;
            const float foot = hill.y + depth * span;
            // Each factor is 1 well inside crest..foot and fractional within half a pixel of
            // either edge, which softens the outline.
            const float coverage = std::clamp(fy - crest + 0.5f, 0.0f, 1.0f) *
                                   std::clamp(foot - fy + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            // The surface of half an ellipsoid: how far up the hump this
            // pixel lies gives its tilt towards the viewer.
            const float up = std::clamp((hill.y - fy) / (hill.height * span + 0.01f), 0.0f, 1.0f);
            const float nx = across, ny = -up * span;
            const float nz = std::sqrt(std::max(0.05f, 1.0f - nx * nx - ny * ny));
            // At the crest of the middle column the normal is (0, -1, 0.224) and light is about
            // 1.26, mixing 0.41 towards sunlit. At across 0.9 on the foot line light is about
            // -0.42, and the shade mix caps at 0.8.
            const float light = (nx * lx + ny * ly + nz * lz) / lz;
            Rgba colour = mix(groundColour(terrain, fx, fy), rgb(96, 132, 54), 0.35f);
            if (light > 1.0f) colour = mix(colour, sunlit, std::min(0.75f, (light - 1.0f) * 1.6f));
            if (light < 1.0f) colour = mix(colour, shade, std::min(0.8f, (1.0f - light) * 1.1f));
            // The foot darkens where the slope meets the ground.
            colour = mix(colour, shade, 0.35f * smoothstep(0.35f, 0.0f, up) * (1.0f - span * 0.5f));
            blend(tile, px, py, colour, coverage);
        }
    }
}

// Each hill is shaded and, when wooded, planted before the next, so a nearer hill covers the trees
// of the one behind it. Bare hills get tufts first, under the humps.
void paintHills(Picture& tile, Rng& rng, int variant, bool wooded) {
    const std::vector<Hill>& hills = hillLayouts()[variant - 1];
    const Terrain terrain = wooded ? Terrain::WoodedHill : Terrain::Hills;
    if (!wooded) scatterTufts(tile, rng, 5, rgb(62, 84, 34));
    for (const Hill& hill : hills) {
        drawHill(tile, terrain, hill, rgb(188, 204, 112), rgb(30, 48, 26));
        if (wooded) {
            // Trees crowd the slope, back rows first; the crest stays open.
            for (float row = 0.85f; row >= 0.0f; row -= 0.28f) {
                // Six columns from -0.75 to 0.75 in steps of 0.3; the 0.76 limit lets the last one
                // through despite float drift.
                for (float across = -0.75f; across <= 0.76f; across += 0.3f) {
                    const float span = std::sqrt(std::max(0.0f, 1.0f - across * across));
                    const float tx = hill.x + hill.halfWidth * across + rng.range(-1.2f, 1.2f);
                    const float ty = hill.y - hill.height * span * row + 2.0f;
                    // The chance roll only happens for spots more than 4 pixels inside the rim, so
                    // the rim check changes which rng values later trees get.
                    if (hexDistance(tx, ty) > 4.0f && rng.uniform() < 0.55f)
                        drawTree(tile, tx, ty, rng.range(4.5f, 6.0f), rng.next());
                }
            }
        }
    }
}

void paintPeaks(Picture& tile, Rng& rng, int variant, bool snowy) {
    struct Peak {
        float x, y, halfWidth, height;
    };
    // One great peak over its foothills; a ridge running down the hex; twin
    // summits with a low peak before them.
    static const std::array<std::vector<Peak>, 3> layouts = {{
        {{12, 60, 8, 16}, {44, 62, 9, 19}, {28, 62, 19, 50}, {38, 69, 7, 11}},
        {{15, 42, 10, 24}, {26, 52, 12, 33}, {37, 59, 11, 29}, {46, 67, 7, 16}},
        {{19, 55, 13, 38}, {37, 53, 13, 41}, {27, 68, 9, 15}},
    }};
    scatterStones(tile, rng, 5, snowy ? rgb(120, 118, 116) : rgb(104, 96, 86));
    // drawPeak gets one seed per peak, drawn in layout order after the stone scatter.
    for (const Peak& p : layouts[variant - 1])
        drawPeak(tile, p.x, p.y, p.halfWidth, p.height, snowy, rng.next());
    if (snowy && variant == 2) drawConifer(tile, 8.0f, 52.0f, 7.0f, true, rng.next());
}

void paintForest(Picture& tile, Rng& rng, int variant) {
    std::vector<Point> feet;
    for (float y = 16.0f; y < 72.0f; y += 8.5f) {
        // The shift follows the parity of the row's integer part: rows at 16, 24.5, 33, 41.5, 50,
        // 58.5 and 67 get 0, 0, 5, 5, 0, 0 and 5, so offsets come in pairs rather than
        // alternating.
        const float shift = static_cast<int>(y) % 2 == 0 ? 0.0f : 5.0f;
        for (float x = 4.0f + shift; x < 54.0f; x += 10.0f) {
            const Point p{x + rng.range(-2.5f, 2.5f), y + rng.range(-2.0f, 2.0f)};
            // Jittered feet within 4 pixels of the rim are dropped.
            if (hexDistance(p.x, p.y) > 4.0f) feet.push_back(p);
        }
    }
    // Sorted by y so nearer trees overlap the ones behind.
    std::sort(feet.begin(), feet.end(), [](Point a, Point b) { return a.y < b.y; });
    for (Point p : feet) {
        // Each arrangement mixes in a different share of firs.
        if (rng.uniform() < 0.12f * static_cast<float>(variant))
            drawConifer(tile, p.x, p.y, rng.range(7.0f, 8.5f), false, rng.next());
        else
            drawTree(tile, p.x, p.y, rng.range(6.0f, 7.5f), rng.next());
    }
}

void paintWater(Picture& tile, Rng& rng) {
    // Seven ripples, each a short rise and a longer, fainter fall, then four dark dashes.
    for (Point p : spots(rng, 7, 5.0f)) {
        const float length = rng.range(3.0f, 6.0f);
        drawLine(tile, {p.x - length, p.y + 0.6f}, {p.x, p.y - 0.4f}, 0.9f, rgb(170, 210, 240, 150),
                 0.8f);
        drawLine(tile, {p.x, p.y - 0.4f}, {p.x + length * 0.7f, p.y + 0.5f}, 0.9f,
                 rgb(170, 210, 240, 110), 0.8f);
    }
    for (Point p : spots(rng, 4, 6.0f))
        drawLine(tile, {p.x - 3, p.y}, {p.x + 3, p.y}, 1.0f, rgb(20, 44, 90, 80));
}

void paintIce(Picture& tile, Rng& rng, int variant) {
    // 2 + variant shards, each a soft shadow pushed down and right, a blue body, then a white left
    // face from the tip to just right of it.
    for (Point p : spots(rng, 2 + variant, 8.0f)) {
        const float w = rng.range(3.0f, 6.0f), h = rng.range(5.0f, 10.0f);
        const float tip = p.x + rng.range(-1.5f, 1.5f);
        fillPolygon(tile, {{tip + 2, p.y - h + 3}, {p.x + w + 4, p.y + 1}, {p.x - 1, p.y + 2}},
                    rgb(40, 70, 110, 60), 2.0f);
        fillPolygon(tile, {{tip, p.y - h}, {p.x + w, p.y}, {p.x - w, p.y}}, rgb(150, 186, 220));
        fillPolygon(tile, {{tip, p.y - h}, {tip + 0.5f, p.y}, {p.x - w, p.y}}, rgb(236, 246, 255));
    }
    // Three cracks, each three random steps long and joined end to end.
    for (Point p : spots(rng, 3, 6.0f)) {
        Point q = p;
        for (int i = 0; i < 3; ++i) {
            const Point next{q.x + rng.range(-5.0f, 5.0f), q.y + rng.range(-3.0f, 3.0f)};
            drawLine(tile, q, next, 0.8f, rgb(90, 130, 176, 170));
            q = next;
        }
    }
}

void paintDesert(Picture& tile, Rng& rng, int variant) {
    for (Point p : spots(rng, 2, 10.0f)) {
        const float span = rng.range(8.0f, 12.0f);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) / 8.0f, b = static_cast<float>(i + 1) / 8.0f;
            auto crest = [&](float t) {
                return Point{p.x - span + 2 * span * t, p.y - 3.0f * std::sin(3.14159f * t)};
            };
            drawLine(tile, {crest(a).x, crest(a).y + 1.2f}, {crest(b).x, crest(b).y + 1.2f}, 1.4f,
                     rgb(160, 120, 70, 110));
            drawLine(tile, crest(a), crest(b), 1.0f, rgb(250, 230, 186, 200));
        }
    }
    scatterStones(tile, rng, 2 + variant, rgb(170, 140, 100));
    // Only variant 3 adds the three green strokes at x 37 to 40.
    if (variant == 3) {
        drawLine(tile, {40, 56}, {40, 48}, 2.0f, rgb(90, 120, 60));
        drawLine(tile, {40, 52}, {37, 50}, 1.4f, rgb(90, 120, 60));
        drawLine(tile, {37, 50}, {37, 48}, 1.4f, rgb(90, 120, 60));
    }
}

void paintSnow(Picture& tile, Rng& rng, int variant) {
    // 2 + variant shrubs, each a blue-grey shadow, two brown twigs and a white cap.
    for (Point p : spots(rng, 2 + variant, 7.0f)) {
        fillEllipse(tile, p.x + 1, p.y + 1, 3.0f, 1.6f, rgb(120, 140, 180, 70), 1.5f);
        drawLine(tile, {p.x, p.y}, {p.x - 1.5f, p.y - 3.5f}, 0.8f, rgb(90, 70, 60));
        drawLine(tile, {p.x, p.y}, {p.x + 1.5f, p.y - 3.0f}, 0.8f, rgb(90, 70, 60));
        fillEllipse(tile, p.x, p.y - 0.5f, 2.4f, 1.2f, rgb(250, 252, 255));
    }
    if (variant == 2) drawConifer(tile, 36.0f, 50.0f, 7.0f, true, rng.next());
    // Ten near-white single pixels, drawn last so nothing covers them.
    for (Point p : spots(rng, 10, 3.0f))
        blend(tile, static_cast<int>(p.x), static_cast<int>(p.y), rgb(255, 255, 255, 220));
}

// Light and shade laid over the heart of the hex, different in each
// arrangement, so a field of one terrain does not repeat tile by tile. The
// band along the rim keeps the shared ground, so every tile still meets its
// neighbours and their blending strips without a seam.
void varyHeart(Picture& tile, Terrain terrain, int variant) {
    // Pale and glassy grounds show every blotch: they vary less.
    const bool pale = terrain == Terrain::Water || terrain == Terrain::Snow ||
                      terrain == Terrain::IcyWastes || terrain == Terrain::SnowMountain;
    // Lighting varies with strength 0.08 on pale grounds, 0.18 on desert and 0.3 elsewhere.
    const float strength = pale ? 0.08f : terrain == Terrain::Desert ? 0.18f : 0.3f;
    // The seed differs per terrain and variant, so each arrangement gets its own fixed pattern.
    const std::uint32_t seed = 7000u + static_cast<std::uint32_t>(terrain) * 31u +
                               static_cast<std::uint32_t>(variant) * 977u;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            Rgba& pixel = tile.at(x, y);
            if (pixel.a == 0) continue;
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            // heart is 0 within 8 pixels of the rim and 1 from 20 pixels in, so the rim band keeps
            // the shared ground untouched.
            const float heart = smoothstep(8.0f, 20.0f, hexDistance(fx, fy));
            if (heart <= 0.0f) continue;
            const float shade = fbm(fx * 0.07f, fy * 0.07f, seed, 3) - 0.5f;
            // With shade 0.25 at full heart, grass (strength 0.3) is scaled by 1.15.
            const Rgba varied = scaled(pixel, 1.0f + 2.0f * strength * shade * heart);
            // The original alpha is kept, so the hex edge stays exactly as groundTile made it.
            pixel = Rgba{varied.r, varied.g, varied.b, pixel.a};
        }
    }
}

// Ground, then variation, then features, so trees, hills and stones are not mottled. The rng seed
// depends only on terrain and variant, so every run paints the same tile.
Picture paintedTile(Terrain terrain, int variant) {
    Picture tile = groundTile(terrain);
    varyHeart(tile, terrain, variant);
    Rng rng(static_cast<std::uint32_t>(terrain) * 101u + static_cast<std::uint32_t>(variant) * 7u +
            3u);
    switch (terrain) {
    case Terrain::Grass:
        paintGrass(tile, rng, variant);
        break;
    case Terrain::Hills:
        paintHills(tile, rng, variant, false);
        break;
    case Terrain::WoodedHill:
        paintHills(tile, rng, variant, true);
        break;
    case Terrain::Mountain:
        paintPeaks(tile, rng, variant, false);
        break;
    case Terrain::SnowMountain:
        paintPeaks(tile, rng, variant, true);
        break;
    case Terrain::Forest:
        paintForest(tile, rng, variant);
        break;
    case Terrain::Water:
        paintWater(tile, rng);
        break;
    case Terrain::IcyWastes:
        paintIce(tile, rng, variant);
        break;
    case Terrain::Desert:
        paintDesert(tile, rng, variant);
        break;
    case Terrain::Snow:
        paintSnow(tile, rng, variant);
        break;
    }
    return tile;
}

// --- The classic set ----------------------------------------------------------

const Rgba kInk = rgb(40, 34, 28);

// A brown trunk line under an inked round crown.
void classicTree(Picture& tile, float x, float y) {
    drawLine(tile, {x, y}, {x, y - 4}, 1.2f, rgb(90, 60, 30));
    fillCircle(tile, x, y - 6.5f, 3.6f, kInk);
    fillCircle(tile, x, y - 6.5f, 2.7f, rgb(40, 120, 46));
}

// An inked triangle 1.2 larger all round, the body, then a cap over the top 35% of the height.
void classicTriangle(Picture& tile, float x, float y, float half, float height, Rgba body,
                     Rgba cap) {
    fillPolygon(tile,
                {{x, y - height - 1.2f}, {x + half + 1.2f, y + 0.8f}, {x - half - 1.2f, y + 0.8f}},
                kInk);
    fillPolygon(tile, {{x, y - height}, {x + half, y}, {x - half, y}}, body);
    fillPolygon(tile,
                {{x, y - height},
                 {x + half * 0.35f, y - height * 0.65f},
                 {x - half * 0.35f, y - height * 0.65f}},
                cap);
}

void classicHump(Picture& tile, float x, float y, float half, Rgba colour) {
    // Ten segments along the upper half of an ellipse, from x - half on the left to x + half on
    // the right, 0.6 × half tall.
    for (int i = 0; i < 10; ++i) {
        const float a = 3.14159f * static_cast<float>(i) / 10.0f,
                    b = 3.14159f * static_cast<float>(i + 1) / 10.0f;
        drawLine(tile, {x - half * std::cos(a), y - half * 0.6f * std::sin(a)},
                 {x - half * std::cos(b), y - half * 0.6f * std::sin(b)}, 1.4f, colour);
    }
}

Picture classicTile(Terrain terrain) {
    Picture tile = transparentPicture(kTileWidth, kTileHeight);
    const Rgba base = classicColour(terrain);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (!insideHex(x, y)) continue;
            // A gentle two-tone dither, like an old printed map.
            const float n = tileFbm(static_cast<float>(x), static_cast<float>(y), 4, 500, 2);
            // Only pixels on one checkerboard parity with noise above 0.55 are darkened, to 0.93.
            const bool dot = ((x + y) % 2 == 0) && n > 0.55f;
            tile.at(x, y) = scaled(base, dot ? 0.93f : 1.0f);
        }
    }
    switch (terrain) {
    case Terrain::Grass:
        for (Point p : {Point{16, 28}, Point{36, 36}, Point{22, 50}, Point{40, 58}}) {
            drawLine(tile, {p.x - 2, p.y - 2}, p, 1.0f, rgb(60, 110, 40));
            drawLine(tile, p, {p.x + 2, p.y - 3}, 1.0f, rgb(60, 110, 40));
        }
        break;
    case Terrain::Hills:
        classicHump(tile, 20, 36, 10, rgb(110, 90, 50));
        classicHump(tile, 36, 52, 11, rgb(110, 90, 50));
        break;
    case Terrain::Mountain:
        classicTriangle(tile, 20, 52, 11, 22, rgb(140, 110, 80), rgb(240, 240, 240));
        classicTriangle(tile, 35, 60, 13, 30, rgb(160, 128, 92), rgb(240, 240, 240));
        break;
    case Terrain::WoodedHill:
        classicHump(tile, 28, 50, 17, rgb(90, 80, 40));
        classicTree(tile, 18, 46);
        classicTree(tile, 28, 40);
        classicTree(tile, 38, 46);
        break;
    case Terrain::Forest:
        for (Point p : {Point{18, 28}, Point{36, 28}, Point{12, 44}, Point{28, 42}, Point{44, 44},
                        Point{20, 60}, Point{36, 60}})
            classicTree(tile, p.x, p.y);
        break;
    case Terrain::Water:
        // Rows at y 22, 33, 44 and 55, each six 5-pixel segments from x 12 to 42 tilting
        // alternately up and down into a zigzag.
        for (float y = 22; y < 66; y += 11)
            for (int i = 0; i < 6; ++i) {
                const float x0 = 12.0f + static_cast<float>(i) * 5.0f;
                drawLine(tile, {x0, y + (i % 2 ? 1.5f : -1.5f)},
                         {x0 + 5, y + (i % 2 ? -1.5f : 1.5f)}, 1.1f, rgb(160, 196, 232));
            }
        break;
    case Terrain::IcyWastes:
        drawLine(tile, {10, 30}, {24, 38}, 1.0f, rgb(100, 140, 180));
        drawLine(tile, {24, 38}, {30, 52}, 1.0f, rgb(100, 140, 180));
        drawLine(tile, {30, 52}, {46, 56}, 1.0f, rgb(100, 140, 180));
        classicTriangle(tile, 38, 38, 5, 9, rgb(214, 234, 248), rgb(255, 255, 255));
        break;
    case Terrain::Desert:
        for (Point p : {Point{14, 30}, Point{30, 26}, Point{40, 40}, Point{20, 46}, Point{34, 58},
                        Point{12, 56}})
            fillCircle(tile, p.x, p.y, 1.0f, rgb(170, 136, 80));
        break;
    case Terrain::Snow:
        for (Point p : {Point{16, 30}, Point{36, 28}, Point{26, 44}, Point{42, 50}, Point{16, 56},
                        Point{32, 62}})
            drawLine(tile, {p.x - 2, p.y}, {p.x + 2, p.y}, 1.0f, rgb(170, 184, 210));
        break;
    case Terrain::SnowMountain:
        classicTriangle(tile, 20, 52, 11, 22, rgb(226, 232, 242), rgb(255, 255, 255));
        classicTriangle(tile, 35, 60, 13, 30, rgb(210, 218, 232), rgb(255, 255, 255));
        break;
    }
    // The faint rim stroke is drawn last, over the symbols.
    strokeHex(tile, 0.0f, 1.0f, rgb(0, 0, 0, 70));
    return tile;
}

} // namespace

// For each terrain the classic Old1 name is tried first, then variants 1 to 3; a name that matches
// nothing returns an empty optional.
std::optional<Picture> paintTerrainPicture(const Entry& entry) {
    const std::string_view name = entry.name;
    for (const TerrainName& entry : kTerrainNames) {
        const std::string base(entry.base);
        if (name == base + "Old1.png") return classicTile(entry.terrain);
        for (int variant = 1; variant <= 3; ++variant)
            if (name == base + std::to_string(variant) + ".png")
                return paintedTile(entry.terrain, variant);
    }
    return std::nullopt;
}

} // namespace assets::map
