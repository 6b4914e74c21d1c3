// Army pieces: each legion stands on its hex as a shield with its colours
// and emblem, spears behind it and its banner above. The classic set shows
// flat square counters instead. The same shields head the story pages.

#include "assets/generator/map_painters.h"

#include <array>
#include <cmath>
#include <string>

namespace assets::map {

namespace {

// The catalogue name of each legion's piece.
struct Piece {
    std::string_view name;
    Legion legion;
};

const std::array<Piece, 6> kPieces = {{
    {"Imryth", Legion::Imryth},
    {"Savantor", Legion::Savantor},
    {"Heredach", Legion::Heredach},
    {"Rovanium", Legion::Rovanium},
    {"Morgalion", Legion::Morgalion},
    {"shadowRizu", Legion::ShadowLords},
}};

std::vector<Point> heaterShield(float cx, float top, float halfWidth, float height) {
    std::vector<Point> outline{{cx - halfWidth, top}, {cx + halfWidth, top}};
    const float shoulder = top + height * 0.42f;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        outline.push_back({cx + halfWidth * (1.0f - t * t), shoulder + (height * 0.58f) * t});
    }
    for (int i = 9; i >= 0; --i) {
        const float t = static_cast<float>(i) / 10.0f;
        outline.push_back({cx - halfWidth * (1.0f - t * t), shoulder + (height * 0.58f) * t});
    }
    return outline;
}

void drawSpear(Picture& picture, Point foot, Point tip) {
    drawLine(picture, foot, tip, 1.1f, rgb(92, 66, 40));
    const float dx = tip.x - foot.x, dy = tip.y - foot.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;
    fillPolygon(picture,
                {{tip.x + ux * 4.0f, tip.y + uy * 4.0f},
                 {tip.x - uy * 1.6f, tip.y + ux * 1.6f},
                 {tip.x + uy * 1.6f, tip.y - ux * 1.6f}},
                rgb(214, 218, 226));
}

Picture paintedLegion(const Arms& arms) {
    Picture piece = transparentPicture(kTileWidth, kTileHeight);
    fillEllipse(piece, 30, 62, 18, 5, rgb(0, 0, 0, 80), 2.5f);
    drawSpear(piece, {20, 60}, {34, 21});
    drawSpear(piece, {40, 60}, {46, 24});
    drawBanner(piece, 12, 60, 46, 16, arms.field, arms.charge);

    const float cx = 29, top = 29, halfWidth = 13, height = 32;
    fillPolygon(piece, heaterShield(cx, top, halfWidth + 2, height + 3), arms.rim);
    fillPolygon(piece, heaterShield(cx, top + 1.5f, halfWidth, height), arms.field);
    // Curved shading: light from the upper left, shadow down the right side.
    for (int y = static_cast<int>(top); y < static_cast<int>(top + height + 2); ++y) {
        for (int x = static_cast<int>(cx - halfWidth); x <= static_cast<int>(cx + halfWidth); ++x) {
            Rgba& pixel = piece.at(x, y);
            if (pixel.a == 0) continue;
            const float across = (static_cast<float>(x) + 0.5f - cx) / halfWidth;
            const float down = (static_cast<float>(y) - top) / height;
            const float light = 1.12f - 0.28f * across - 0.2f * down;
            const Rgba shaded = scaled(pixel, light);
            pixel = Rgba{shaded.r, shaded.g, shaded.b, pixel.a};
        }
    }
    drawEmblem(piece, arms.emblem, cx, top + height * 0.42f, 15, arms.charge, arms.field);
    drawLine(piece, {cx - halfWidth + 2.5f, top + 3}, {cx - halfWidth + 2.5f, top + height * 0.45f},
             1.0f, rgb(255, 255, 255, 70));
    outline(piece, rgb(16, 12, 10, 220), 100);
    return piece;
}

Picture classicLegion(const Arms& arms) {
    Picture piece = transparentPicture(kTileWidth, 73);
    fillRect(piece, 13, 23, 45, 55, rgb(0, 0, 0, 90));
    fillRect(piece, 11, 21, 43, 53, rgb(20, 16, 14));
    fillRect(piece, 12, 22, 42, 52, arms.charge);
    fillRect(piece, 14, 24, 40, 50, arms.field);
    drawEmblem(piece, arms.emblem, 27, 37, 16, arms.charge, arms.field);
    return piece;
}

} // namespace

std::optional<Picture> paintLegionPicture(const Entry& entry) {
    for (const Piece& piece : kPieces) {
        const std::string name(piece.name);
        if (entry.name == name + ".png") return paintedLegion(armsOf(piece.legion));
        if (entry.name == name + "Old.png") return classicLegion(armsOf(piece.legion));
    }
    return std::nullopt;
}

} // namespace assets::map
