// Features that stand on the ground: trees, mounds, peaks and grass tufts,
// lit from the upper left like everything else on the map.

#include "assets/generator/map_painters.h"

#include <algorithm>
#include <cmath>

namespace assets::map {

namespace {

// One translucent black for the shadows that trees and conifers cast.
const Rgba kShadow = rgb(0, 0, 0, 90);

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

// The same seed always gives the same crown. The hue shifts the dark's green and the red of the
// mid and light tones by at most ±4.8 levels.
void drawCrown(Picture& picture, float x, float y, float size, std::uint32_t seed) {
    Rng rng(seed);
    const float hue = rng.range(-0.12f, 0.12f);
    const Rgba dark = rgb(26, static_cast<int>(60 + 30 * hue), 24);
    const Rgba mid = rgb(static_cast<int>(52 + 40 * hue), 98, 40);
    const Rgba light = rgb(static_cast<int>(110 + 40 * hue), 150, 70);
    // Layered dark to light: a dark base, three mid blobs round the centre, then a light patch and
    // a highlight towards the upper left, where the light comes from.
    fillCircle(picture, x, y, size * 0.68f, dark, 1.2f);
    for (int i = 0; i < 3; ++i) {
        const float angle = rng.range(0.0f, 6.28f);
        fillCircle(picture, x + std::cos(angle) * size * 0.3f, y + std::sin(angle) * size * 0.25f,
                   size * 0.42f, mid, 1.0f);
    }
    fillCircle(picture, x - size * 0.2f, y - size * 0.22f, size * 0.3f, light, 1.5f);
    fillCircle(picture, x - size * 0.28f, y - size * 0.3f, size * 0.12f,
               mix(light, rgb(200, 220, 140), 0.4f), 1.0f);
}

// (x, y) is the foot of the trunk; the shadow falls down and to the right, and the crown's centre
// sits 0.95 × size above the foot.
void drawTree(Picture& picture, float x, float y, float size, std::uint32_t seed) {
    fillEllipse(picture, x + size * 0.35f, y + size * 0.05f, size * 0.75f, size * 0.32f, kShadow,
                1.5f);
    drawLine(picture, {x, y}, {x, y - size * 0.5f}, std::max(1.2f, size * 0.18f), rgb(78, 54, 32));
    drawCrown(picture, x, y - size * 0.95f, size, seed);
}

// Three stacked triangles, each raised 0.45 × size and narrowed 0.12 × size from the one below,
// with their left halves repainted in the lit green. At size 10, layer 0 runs from y - 2.5 up to y
// - 10 with a half-width near 5, and layer 2 from y - 11.5 to y - 19 with one near 2.6.
void drawConifer(Picture& picture, float x, float y, float size, bool snowy, std::uint32_t seed) {
    Rng rng(seed);
    fillEllipse(picture, x + size * 0.3f, y + size * 0.05f, size * 0.55f, size * 0.22f, kShadow,
                1.5f);
    drawLine(picture, {x, y}, {x, y - size * 0.3f}, std::max(1.0f, size * 0.14f), rgb(70, 48, 30));
    const Rgba dark = rgb(18, 50, 34);
    const Rgba lit = rgb(48, 96, 58);
    for (int layer = 0; layer < 3; ++layer) {
        const float base = y - size * (0.25f + 0.45f * static_cast<float>(layer));
        const float half =
            size * (0.5f - 0.12f * static_cast<float>(layer)) + rng.range(-0.5f, 0.5f);
        const float top = base - size * 0.75f;
        fillPolygon(picture, {{x, top}, {x + half, base}, {x - half, base}}, dark);
        fillPolygon(picture, {{x, top}, {x, base}, {x - half, base}}, lit);
        // Snow sits only on the lit left side: a cap under each tip and a line along the layer's
        // base.
        if (snowy) {
            fillPolygon(picture,
                        {{x, top},
                         {x - half * 0.5f, top + size * 0.38f},
                         {x - half * 0.1f, top + size * 0.3f}},
                        rgb(236, 242, 250));
            drawLine(picture, {x - half, base - 0.5f}, {x - half * 0.2f, base - 0.8f}, 1.0f,
                     rgb(226, 234, 246));
        }
    }
}

// Fills the mountain row by row, with t running from 0 at the apex to 1 at the foot (x, y); the
// seed fixes its shape and noise.
void drawPeak(Picture& picture, float x, float y, float halfWidth, float height, bool snowy,
              std::uint32_t seed) {
    Rng rng(seed);
    const float apexX = x + rng.range(-halfWidth * 0.15f, halfWidth * 0.15f);
    const float apexY = y - height;
    const float leftSpread = rng.range(0.85f, 1.1f), rightSpread = rng.range(0.85f, 1.1f);
    // Snow covers rows with t below this line: 55 to 75 percent of the height on snowy peaks, only
    // the top 18 to 30 percent on others.
    const float snowLine = snowy ? rng.range(0.55f, 0.75f) : rng.range(0.18f, 0.3f);
    const Rgba litRock = rgb(170, 158, 138), shadeRock = rgb(86, 78, 72);
    const Rgba litSnow = rgb(248, 250, 255), shadeSnow = rgb(168, 184, 212);

    // A soft shadow falls to the lower right, away from the light.
    fillPolygon(
        picture,
        {{apexX + 3, apexY + 6}, {x + halfWidth * 1.3f, y + 2}, {x - halfWidth * 0.4f, y + 3}},
        rgb(0, 0, 0, 50), 3.0f);
    const int top = static_cast<int>(apexY) - 1, bottom = static_cast<int>(y) + 1;
    // 1.2 half-widths each side covers the largest spread of 1.1 plus the jagged edge.
    const int left = static_cast<int>(x - halfWidth * 1.2f) - 1,
              right = static_cast<int>(x + halfWidth * 1.2f) + 1;
    for (int py = top; py <= bottom; ++py) {
        const float fy = static_cast<float>(py) + 0.5f;
        const float t = (fy - apexY) / height;
        if (t < 0.0f || t > 1.0f) continue;
        // The jags grow with t, so the apex stays sharp and the flanks roughen lower down.
        const float jagL = (valueNoise(fy * 0.45f, 1.0f, seed) - 0.5f) * 3.0f * t;
        const float jagR = (valueNoise(fy * 0.45f, 2.0f, seed) - 0.5f) * 3.0f * t;
        const float xl = apexX - halfWidth * leftSpread * t + jagL;
        const float xr = apexX + halfWidth * rightSpread * t + jagR;
        // The ridge parts the lit left face from the shaded right one, drifting right of the apex
        // as the peak widens.
        const float ridge =
            apexX + halfWidth * 0.18f * t + (valueNoise(fy * 0.3f, 3.0f, seed) - 0.5f) * 2.5f * t;
        for (int px = left; px <= right; ++px) {
            const float fx = static_cast<float>(px) + 0.5f;
            // The distance to the nearer flank; pixels more than half a pixel outside are skipped.
            const float inside = std::min(fx - xl, xr - fx);
            if (inside <= -0.5f) continue;
            const bool lit = fx < ridge;
            // `across` runs from 0 at the face's start to 1 at its end; the floor of 1 pixel keeps
            // the division bounded near the apex, where the faces are very thin.
            const float across = lit ? (fx - xl) / std::max(ridge - xl, 1.0f)
                                     : (fx - ridge) / std::max(xr - ridge, 1.0f);
            const float gully = valueNoise(fx * 0.7f + t * 3.0f, fy * 0.15f, seed + 5);
            // Noise moves the snow edge by up to ±0.1 in t, so it does not run level.
            const float snowEdge = snowLine + (valueNoise(fx * 0.5f, 4.0f, seed) - 0.5f) * 0.2f;
            Rgba colour;
            if (t < snowEdge)
                colour = lit ? mix(litSnow, shadeSnow, across * 0.25f)
                             : mix(shadeSnow, scaled(shadeSnow, 0.8f), across);
            else
                colour = lit ? mix(litRock, scaled(litRock, 0.85f), across)
                             : mix(shadeRock, scaled(shadeRock, 0.75f), across);
            // Gully noise brightens or darkens the rock and snow by up to 15 percent.
            colour = scaled(colour, 0.85f + 0.3f * gully);
            // A dark rim keeps the silhouette readable against the ground.
            if (inside < 1.2f) colour = scaled(colour, 0.6f);
            // The lowest 14 percent of the height fades into the ground: t = 0.93 gives 0.5.
            const float fadeIntoGround = clamp01((1.0f - t) / 0.14f);
            blend(picture, px, py, colour, clamp01(inside + 0.5f) * fadeIntoGround);
        }
    }
}

// Each blade grows from a root shifted 0.3 of its lean, so the tuft fans out from a narrow base; a
// faint dark stroke under it grounds it.
void drawGrassTuft(Picture& picture, float x, float y, Rgba colour, std::uint32_t seed) {
    Rng rng(seed);
    const int blades = rng.between(3, 5);
    for (int i = 0; i < blades; ++i) {
        const float lean = rng.range(-1.6f, 1.6f);
        const float length = rng.range(2.5f, 4.5f);
        drawLine(picture, {x + lean * 0.3f, y}, {x + lean, y - length}, 0.8f, colour, 0.8f);
    }
    drawLine(picture, {x - 0.5f, y + 0.5f}, {x + 1.5f, y + 0.5f}, 0.8f, rgb(0, 0, 0, 50));
}

} // namespace assets::map
