// Small marks drawn over pieces: stack counters, the battle sign, the hex
// grid, and the tiny badges of a unit inside a fortress or rune ring.

#include "assets/generator/map_painters.h"

#include <algorithm>
#include <cmath>

namespace assets::map {

namespace {

// Drawn over every piece of a hex that holds several: the rims of two more
// bases peep out beneath the piece's own, and a badge with a plus stands at
// its lower right, in the side's colours, so a stack never passes for one
// army, whichever tile set is shown.
Picture stack(Rgba face, Rgba rim, Rgba mark) {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    // The piece's own base: (28, 63.5), 17.5 by 6 (see the army pieces).
    for (int layer = 2; layer >= 1; --layer) {
        const float dx = 1.5f * static_cast<float>(layer), dy = 3.0f * static_cast<float>(layer);
        fillEllipse(picture, 28 + dx, 63.5f + dy, 18.5f, 7.0f, rgb(12, 10, 10));
        fillEllipse(picture, 28 + dx, 63.5f + dy - 0.5f, 17.5f, 6.0f, layer == 1 ? face : rim);
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - 28.0f) / 17.5f;
            const float ny = (static_cast<float>(y) + 0.5f - 63.5f) / 6.0f;
            const float inside =
                std::clamp((1.0f - std::sqrt(nx * nx + ny * ny)) * 6.0f, 0.0f, 1.0f);
            Rgba& pixel = picture.at(x, y);
            pixel.a = static_cast<std::uint8_t>(static_cast<float>(pixel.a) * (1.0f - inside));
        }
    }
    const float cx = 46.5f, cy = 51.5f;
    fillCircle(picture, cx + 0.8f, cy + 1.0f, 7.5f, rgb(0, 0, 0, 90), 1.5f);
    fillCircle(picture, cx, cy, 7.0f, rgb(12, 10, 10));
    fillCircle(picture, cx, cy, 6.0f, rim);
    fillCircle(picture, cx, cy, 4.8f, face);
    fillRect(picture, cx - 3.4f, cy - 0.9f, cx + 3.4f, cy + 0.9f, mark);
    fillRect(picture, cx - 0.9f, cy - 3.4f, cx + 0.9f, cy + 3.4f, mark);
    return picture;
}

void drawSword(Picture& picture, Point pommel, Point tip) {
    const float dx = tip.x - pommel.x, dy = tip.y - pommel.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;
    auto at = [&](float along, float across) {
        return Point{pommel.x + ux * along - uy * across, pommel.y + uy * along + ux * across};
    };
    fillPolygon(picture,
                {at(10, -2), at(length - 4, -1.6f), at(length, 0), at(length - 4, 1.6f), at(10, 2)},
                rgb(214, 220, 230));
    drawLine(picture, at(11, 0.2f), at(length - 3, 0.2f), 0.8f, rgb(130, 136, 150));
    drawLine(picture, at(9, -6), at(9, 6), 2.2f, rgb(214, 170, 60));
    drawLine(picture, at(1, 0), at(8.5f, 0), 2.4f, rgb(90, 50, 30));
    fillCircle(picture, at(0.5f, 0).x, at(0.5f, 0).y, 2.0f, rgb(230, 190, 80));
}

Picture battle() {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    radialGlow(picture, 28, 38, 24, rgb(255, 110, 20, 230));
    std::vector<Point> burst;
    for (int i = 0; i < 20; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / 20.0f;
        const float r = i % 2 == 0 ? 18.0f : 9.0f;
        burst.push_back({28 + r * std::cos(a), 38 + r * std::sin(a) * 0.9f});
    }
    fillPolygon(picture, burst, rgb(255, 190, 60, 200), 1.5f);
    drawSword(picture, {12, 56}, {44, 18});
    drawSword(picture, {44, 56}, {12, 18});
    outline(picture, rgb(30, 10, 0, 200), 160);
    return picture;
}

Picture classicBattle() {
    Picture picture = transparentPicture(kTileWidth, 73);
    fillCircle(picture, 28, 38, 14, rgb(30, 20, 20));
    fillCircle(picture, 28, 38, 12.5f, rgb(200, 40, 30));
    drawLine(picture, {20, 30}, {36, 46}, 3.0f, rgb(250, 250, 250));
    drawLine(picture, {36, 30}, {20, 46}, 3.0f, rgb(250, 250, 250));
    return picture;
}

Picture grid() {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    strokeHex(picture, 0.0f, 1.0f, rgb(0, 0, 0, 110));
    return picture;
}

// A tiny shield with a white tower: "this army holds a fortress".
Picture fortressBadge() {
    Picture picture = transparentPicture(10, 13);
    const std::vector<Point> shield = {{0, 0}, {10, 0}, {10, 6}, {5, 13}, {0, 6}};
    fillPolygon(picture, shield, rgb(20, 16, 14), 0.6f);
    fillPolygon(picture, {{1, 1}, {9, 1}, {9, 6}, {5, 11.5f}, {1, 6}}, rgb(200, 160, 50), 0.6f);
    fillRect(picture, 3, 4, 7, 9, rgb(250, 248, 240));
    fillRect(picture, 3, 2.5f, 4, 4, rgb(250, 248, 240));
    fillRect(picture, 6, 2.5f, 7, 4, rgb(250, 248, 240));
    fillRect(picture, 4.5f, 7, 5.5f, 9, rgb(60, 40, 20));
    return picture;
}

// A tiny ring of glowing stones: "this army holds a rune ring".
Picture runeBadge() {
    Picture picture = transparentPicture(12, 10);
    fillEllipse(picture, 6, 5, 6, 5, rgb(20, 16, 24), 0.8f);
    fillEllipse(picture, 6, 5, 4.8f, 3.8f, rgb(70, 60, 110), 0.8f);
    radialGlow(picture, 6, 5, 4.5f, rgb(140, 230, 255, 255));
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / 6.0f;
        fillCircle(picture, 6 + 3.6f * std::cos(a), 5 + 2.8f * std::sin(a), 0.9f,
                   rgb(230, 240, 250), 0.6f);
    }
    return picture;
}

} // namespace

std::optional<Picture> paintMarkerPicture(const Entry& entry) {
    const std::string_view name = entry.name;
    if (name == "multiple-galanors.png")
        return stack(rgb(52, 92, 188), rgb(214, 220, 230), rgb(250, 252, 255));
    if (name == "multiple-shadowLords.png")
        return stack(rgb(176, 18, 24), rgb(36, 28, 30), rgb(250, 236, 230));
    if (name == "fighting.png") return battle();
    if (name == "fightingOld.png") return classicBattle();
    if (name == "hex.png") return grid();
    if (name == "fortressShield.png") return fortressBadge();
    if (name == "runeRingShield.png") return runeBadge();
    return std::nullopt;
}

} // namespace assets::map
