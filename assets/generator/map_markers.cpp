// Small marks drawn over pieces: stack counters, the battle sign, the hex
// grid, and the tiny badges of a unit inside a fortress or rune ring.

#include "assets/generator/map_painters.h"

#include <cmath>

namespace assets::map {

namespace {

// Three counters stacked in the lower right of the hex.
Picture stack(Rgba face, Rgba rim, Rgba mark) {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    const float cx = 43, base = 62;
    fillEllipse(picture, cx + 2, base + 1, 8, 3.5f, rgb(0, 0, 0, 90), 2.0f);
    for (int i = 0; i < 3; ++i) {
        const float y = base - 3.2f * static_cast<float>(i);
        fillEllipse(picture, cx, y, 7, 3.2f, scaled(rim, 0.6f));
        fillRect(picture, cx - 7, y - 2.2f, cx + 7, y, scaled(rim, 0.8f));
        fillEllipse(picture, cx, y - 2.2f, 7, 3.2f, i == 2 ? face : rim);
    }
    drawEmblem(picture, Emblem::Star, cx, base - 8.6f, 4.5f, mark, face);
    outline(picture, rgb(12, 10, 10, 200), 120);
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
        return stack(rgb(52, 92, 188), rgb(200, 206, 216), rgb(240, 244, 255));
    if (name == "multiple-shadowLords.png")
        return stack(rgb(176, 18, 24), rgb(40, 32, 34), rgb(20, 12, 12));
    if (name == "fighting.png") return battle();
    if (name == "fightingOld.png") return classicBattle();
    if (name == "hex.png") return grid();
    if (name == "fortressShield.png") return fortressBadge();
    if (name == "runeRingShield.png") return runeBadge();
    return std::nullopt;
}

} // namespace assets::map
