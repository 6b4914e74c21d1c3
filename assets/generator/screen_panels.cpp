// The panels the game draws text over: the carved top bar and its pieces,
// the message and story boxes, the status screen and the parchment page.
// Text on them is white with a black outline (boxes, bar) or black and red
// (parchment), so each keeps its middle calm and its contrast right.
#include "assets/generator/screen_materials.h"
#include "assets/generator/screen_painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// Dark oak, grain running along the bar.
Rgba oakAt(int x, int y, std::uint32_t seed) {
    const float warp = 6.0f * fbm(x / 120.0f, y / 30.0f, seed, 3);
    const float rings = 0.5f + 0.5f * std::sin(y / 2.2f + warp * 3.0f);
    const float fleck = valueNoise(x / 3.0f, y / 0.8f, seed + 5);
    return scaled(rgb(64, 40, 24), 0.7f + 0.25f * rings + 0.15f * fleck);
}

Picture paintHud(const Entry& entry) {
    Picture picture(entry.width, entry.height);
    for (int y = 0; y < entry.height; ++y)
        for (int x = 0; x < entry.width; ++x)
            picture.at(x, y) = oakAt(x, y, 301);
    // Shade the text corner so the white lines read clearly.
    verticalGradient(picture, 0, entry.height - 5, rgb(0, 0, 0, 60), rgb(0, 0, 0, 20));
    bevel(picture, 0, 0, entry.width - 1, entry.height - 5, 2, false, 0.7f);
    const float trim = static_cast<float>(entry.height) - 3.5f;
    giltLine(picture, {0, trim}, {static_cast<float>(entry.width), trim}, 2.0f);
    for (int x = 0; x < entry.width; ++x)
        picture.at(x, entry.height - 1) = rgb(12, 6, 2);
    return picture;
}

// Night-blue slate in a rounded gilt frame, transparent outside the corners.
Picture paintSlateBox(const Entry& entry, float radius) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    fillRoundedRect(picture, 0, 0, w, h, radius, rgb(40, 26, 10));
    fillRoundedRect(picture, 1.5f, 1.5f, w - 1.5f, h - 1.5f, radius - 1, rgb(214, 170, 80));
    fillRoundedRect(picture, 3, 3, w - 3, h - 3, radius - 2, rgb(60, 40, 16));
    Picture slate(entry.width, entry.height);
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            const float n = fbm(x / 40.0f, y / 40.0f, 311, 4);
            slate.at(x, y) = scaled(rgb(34, 36, 52), 0.75f + 0.5f * n);
        }
    }
    vignette(slate, 0.6f);
    for (int y = 0; y < entry.height; ++y)
        for (int x = 0; x < entry.width; ++x)
            blend(picture, x, y, slate.at(x, y),
                  roundedRectCoverage(x + 0.5f, y + 0.5f, 5, 5, w - 5, h - 5, radius - 4));
    bevel(picture, 5, 5, entry.width - 6, entry.height - 6, 3, true, 0.8f);
    return picture;
}

// Parchment in a carved wooden frame: the status and define-keys screens.
Picture paintFramedParchment(const Entry& entry) {
    Picture picture(entry.width, entry.height);
    paintParchment(picture, rgb(214, 192, 150), rgb(150, 112, 66), 321);
    const int border = 12;
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            const int d = std::min({x, y, entry.width - 1 - x, entry.height - 1 - y});
            if (d < border) picture.at(x, y) = oakAt(x + y, d * 3 + (x < y ? 0 : 50), 322);
        }
    }
    bevel(picture, 0, 0, entry.width - 1, entry.height - 1, 4, false);
    bevel(picture, border, border, entry.width - 1 - border, entry.height - 1 - border, 3, true);
    const float a = border - 0.5f, r = entry.width - a, b = entry.height - a;
    giltLine(picture, {a, a}, {r, a}, 1.5f);
    giltLine(picture, {a, b}, {r, b}, 1.5f);
    giltLine(picture, {a, a}, {a, b}, 1.5f);
    giltLine(picture, {r, a}, {r, b}, 1.5f);
    return picture;
}

// A light page for black text, its edges browned and softly torn.
Picture paintPage(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    Picture paper(entry.width, entry.height);
    paintParchment(paper, rgb(246, 232, 200), rgb(190, 150, 96), 331);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            const float d = std::min({x + 0.5f, y + 0.5f, w - x - 0.5f, h - y - 0.5f});
            const float tear = 2.5f + 3.0f * fbm(x / 9.0f + y / 9.0f, 0.3f, 332, 3);
            const float coverage = std::clamp(d - tear, 0.0f, 1.0f);
            if (coverage > 0) blend(picture, x, y, paper.at(x, y), coverage);
        }
    }
    return picture;
}

Picture paintStonePlate(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    fillRoundedRect(picture, 0, 0, w, h, 8, rgb(92, 84, 76));
    grain(picture, 10.0f, 0.25f, 341);
    bevel(picture, 1, 1, entry.width - 2, entry.height - 2, 3, false);
    return picture;
}

// The frame of the overview map: the map fills the inside from (3, 3).
Picture paintOverviewBorder(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    fillRect(picture, 0, 0, w, h, rgb(30, 18, 8));
    fillRect(picture, 1, 1, w - 1, h - 1, rgb(214, 170, 80));
    fillRect(picture, 2, 2, w - 2, h - 2, rgb(60, 40, 16));
    for (int y = 3; y < entry.height - 3; ++y)
        for (int x = 3; x < entry.width - 3; ++x)
            picture.at(x, y) = rgb(12, 14, 20, 200);
    return picture;
}

// A carved groove: dark on the left, lit on the right, fading at the ends.
Picture paintVerticalBar(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int y = 0; y < entry.height; ++y) {
        const float t = std::abs(y + 0.5f - entry.height / 2.0f) / (entry.height / 2.0f);
        const float fade = std::clamp((1.0f - t) * 4.0f, 0.0f, 1.0f);
        blend(picture, 0, y, rgb(16, 8, 2), fade);
        blend(picture, 1, y, rgb(210, 168, 90), fade);
    }
    return picture;
}

} // namespace

std::optional<Picture> paintPanelPicture(const Entry& entry, const PaintContext&) {
    const std::string_view name = entry.name;
    if (name == "newHud.png") return paintHud(entry);
    if (name == "info-box.png") return paintSlateBox(entry, 12);
    if (name == "info-bigBox.png") return paintSlateBox(entry, 16);
    if (name == "info-screen.png") return paintFramedParchment(entry);
    if (name == "aboutBackground.png") return paintPage(entry);
    if (name == "calcBackground.png") return paintStonePlate(entry);
    if (name == "overviewBorder.png") return paintOverviewBorder(entry);
    if (name == "verticalBar.png") return paintVerticalBar(entry);
    return std::nullopt;
}

} // namespace assets
