// The legions' arms, emblems and banners: the marks that tell the legions
// and the two sides apart.

#include "assets/generator/heraldry.h"

#include <array>
#include <cmath>

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;

// Imryth green and gold, Savantor blue and white, Heredach purple and silver,
// Rovanium orange and brown, Morgalion teal and cream; the ShadowLords black
// and blood red.
const std::array<Arms, 6>& armsTable() {
    // Entries follow the order of the Legion enumerators, because armsOf indexes the table by the
    // enumerator's value. The static local is built once, on the first call.
    static const std::array<Arms, 6> table = {{
        {rgb(30, 110, 62), rgb(236, 200, 84), rgb(216, 180, 80), Emblem::Leaf},
        {rgb(36, 70, 168), rgb(244, 244, 252), rgb(196, 204, 216), Emblem::Star},
        {rgb(104, 48, 132), rgb(226, 226, 236), rgb(190, 196, 208), Emblem::Crescent},
        {rgb(222, 128, 30), rgb(86, 44, 18), rgb(176, 120, 60), Emblem::Sun},
        {rgb(34, 104, 118), rgb(236, 226, 200), rgb(184, 134, 70), Emblem::Tower},
        {rgb(24, 18, 22), rgb(184, 16, 22), rgb(120, 14, 18), Emblem::Eye},
    }};
    return table;
}

// Builds 2 × points vertices, alternating the outer radius on even i and the inner on odd i, one
// step of π / points apart. With x from sin and y from minus cos, angle 0 points straight up on a
// y-down picture. Five points give ten vertices 36° apart, with an outer tip at the top unless
// `turn` rotates it.
std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points,
                              float turn) {
    std::vector<Point> star;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = turn + kPi * static_cast<float>(i) / static_cast<float>(points);
        star.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
    }
    return star;
}

} // namespace

const Arms& armsOf(Legion legion) {
    // `legion` must be one of the six enumerators, since its value is used directly as the index.
    return armsTable()[static_cast<std::size_t>(legion)];
}

void drawEmblem(Picture& picture, Emblem emblem, float cx, float cy, float size, Rgba charge,
                Rgba field) {
    // Half the size, so each shape spans roughly cy - s to cy + s.
    const float s = size / 2.0f;
    switch (emblem) {
    case Emblem::Leaf: {
        std::vector<Point> leaf;
        // The right edge runs down from tip to tip with half-width 0.55s·sin(πt), then the left
        // edge comes back up. The two tips each appear twice.
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            leaf.push_back({cx + s * 0.55f * std::sin(kPi * t), cy - s + 2 * s * t});
        }
        for (int i = 12; i >= 0; --i) {
            const float t = static_cast<float>(i) / 12.0f;
            leaf.push_back({cx - s * 0.55f * std::sin(kPi * t), cy - s + 2 * s * t});
        }
        fillPolygon(picture, leaf, charge);
        // The vein, in the field colour, starts 0.7s above the centre and runs past the bottom tip
        // as a stalk, at least 0.8 wide.
        drawLine(picture, {cx, cy - s * 0.7f}, {cx, cy + s * 1.15f}, std::max(0.8f, s * 0.12f),
                 field);
        break;
    }
    case Emblem::Star:
        fillPolygon(picture, starPoints(cx, cy, s, s * 0.42f, 5, 0.0f), charge);
        break;
    case Emblem::Crescent:
        fillCircle(picture, cx, cy, s * 0.9f, charge);
        // An offset field disc, right and up from the centre, bites the charge disc into a
        // crescent.
        fillCircle(picture, cx + s * 0.42f, cy - s * 0.2f, s * 0.72f, field);
        break;
    case Emblem::Sun:
        // A turn of π/8 equals one vertex step, which puts an inner vertex at the top instead of a
        // ray. The three discs after it overwrite in order, giving a charge disc, a field ring and
        // a charge centre.
        fillPolygon(picture, starPoints(cx, cy, s, s * 0.55f, 8, kPi / 8.0f), charge);
        fillCircle(picture, cx, cy, s * 0.5f, charge);
        fillCircle(picture, cx, cy, s * 0.3f, field);
        fillCircle(picture, cx, cy, s * 0.18f, charge);
        break;
    case Emblem::Tower: {
        const float w = s * 0.55f;
        fillRect(picture, cx - w, cy - s * 0.5f, cx + w, cy + s, charge);
        for (int i = 0; i < 3; ++i) {
            // Three merlons 0.6w wide, 0.95w apart, starting at cx - 1.25w. The last ends at cx +
            // 1.25w, matching the band below.
            const float x0 = cx - w * 1.25f + static_cast<float>(i) * w * 0.95f;
            fillRect(picture, x0, cy - s, x0 + w * 0.6f, cy - s * 0.4f, charge);
        }
        fillRect(picture, cx - w * 1.25f, cy - s * 0.55f, cx + w * 1.25f, cy - s * 0.35f, charge);
        // The gate's bottom reaches cy + s, the foot of the tower.
        fillEllipse(picture, cx, cy + s * 0.55f, w * 0.35f, s * 0.45f, field);
        break;
    }
    case Emblem::Eye: {
        std::vector<Point> almond;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16.0f;
            almond.push_back({cx - s + 2 * s * t, cy - s * 0.55f * std::sin(kPi * t)});
        }
        // The lower arc goes right to left and skips both end points, which the upper arc already
        // holds.
        for (int i = 15; i > 0; --i) {
            const float t = static_cast<float>(i) / 16.0f;
            almond.push_back({cx - s + 2 * s * t, cy + s * 0.55f * std::sin(kPi * t)});
        }
        fillPolygon(picture, almond, charge);
        fillEllipse(picture, cx, cy, s * 0.16f, s * 0.5f, field);
        break;
    }
    }
}

void drawBanner(Picture& picture, float x, float y, float poleHeight, float flagWidth, Rgba field,
                Rgba stripe) {
    const float top = y - poleHeight;
    // The top edge runs one full sine wave whose amplitude grows with t, so the cloth stays still
    // at the pole. The bottom edge rises 15% toward the fly.
    const float flagHeight = flagWidth * 0.6f;
    // The cloth: a swallow-tailed pennant rippling in the wind.
    std::vector<Point> upper, lower;
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float ripple = std::sin(t * kPi * 2.0f) * 1.2f * t;
        upper.push_back({x + 0.8f + flagWidth * t, top + 1.0f + ripple});
        lower.push_back(
            {x + 0.8f + flagWidth * t, top + 1.0f + flagHeight * (1.0f - 0.15f * t) + ripple});
    }
    std::vector<Point> cloth = upper;
    // A notch a quarter of the flag's width back from the fly, halfway down, then the lower edge
    // in reverse, makes the swallow tail.
    cloth.push_back({upper.back().x - flagWidth * 0.25f, (upper.back().y + lower.back().y) / 2});
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        cloth.push_back(*it);
    fillPolygon(picture, cloth, field);
    for (int i = 0; i < steps; ++i) {
        const Point a{(upper[i].x + lower[i].x) / 2, (upper[i].y + lower[i].y) / 2};
        const Point b{(upper[i + 1].x + lower[i + 1].x) / 2, (upper[i + 1].y + lower[i + 1].y) / 2};
        // Only segments ending before 80% of the width are drawn. With 8 steps that covers the
        // first six, 75% of the width, so the stripe stops short of the notch.
        if (static_cast<float>(i + 1) / steps < 0.8f)
            drawLine(picture, a, b, flagHeight * 0.28f, stripe, 0.8f);
    }
    // The pole goes down after the cloth so it covers the flag's hoist edge, rising 1 unit above
    // the cloth with a gold knob on top.
    drawLine(picture, {x, y}, {x, top - 1.0f}, 1.2f, rgb(70, 50, 32));
    fillCircle(picture, x, top - 1.5f, 1.2f, rgb(220, 190, 90));
}

} // namespace assets
