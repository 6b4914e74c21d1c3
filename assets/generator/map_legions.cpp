// Army pieces: each legion stands on its hex as a figure in its colours, a
// warrior on foot or a rider, carrying a shield with its emblem and standing
// on a round base rimmed in its metal, so the piece reads on every terrain.
// The classic set shows flat square counters instead.

#include "assets/generator/map_painters.h"

#include <array>
#include <cmath>
#include <string>

namespace assets::map {

namespace {

enum class Stance { OnFoot, Mounted };
enum class Helm { Plumed, Pointed, Horned };

// The catalogue name of each legion's piece and how its figure is dressed.
struct Piece {
    std::string_view name;
    Legion legion;
    Stance stance;
    Helm helm;
};

const std::array<Piece, 6> kPieces = {{
    {"Imryth", Legion::Imryth, Stance::OnFoot, Helm::Pointed},
    {"Savantor", Legion::Savantor, Stance::Mounted, Helm::Plumed},
    {"Heredach", Legion::Heredach, Stance::OnFoot, Helm::Plumed},
    {"Rovanium", Legion::Rovanium, Stance::Mounted, Helm::Pointed},
    {"Morgalion", Legion::Morgalion, Stance::OnFoot, Helm::Plumed},
    {"shadowRizu", Legion::ShadowLords, Stance::Mounted, Helm::Horned},
}};

const Rgba kInk = rgb(16, 12, 10);
const Rgba kSkin = rgb(226, 182, 146);
const Rgba kSteel = rgb(206, 212, 222);
const Rgba kWood = rgb(104, 72, 42);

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

// The shield the figure carries, rimmed and lit from the upper left, with the
// legion's emblem.
void drawShield(Picture& piece, const Arms& arms, float cx, float top, float halfWidth,
                float height) {
    fillPolygon(piece, heaterShield(cx, top - 1.0f, halfWidth + 1.3f, height + 2.0f), kInk);
    fillPolygon(piece, heaterShield(cx, top, halfWidth, height), arms.rim);
    fillPolygon(piece, heaterShield(cx, top + 1.2f, halfWidth - 1.2f, height - 2.0f), arms.field);
    fillPolygon(piece,
                {{cx - halfWidth + 1.2f, top + 1.2f},
                 {cx - 1.0f, top + 1.2f},
                 {cx - halfWidth + 1.2f, top + height * 0.45f}},
                rgb(255, 255, 255, 40), 0.8f);
    drawEmblem(piece, arms.emblem, cx, top + height * 0.42f, halfWidth * 1.3f, arms.charge,
               arms.field);
}

// A spear with a steel head; a lance when it carries a pennant.
void drawSpear(Picture& piece, Point foot, Point tip, const Rgba* pennant) {
    drawLine(piece, foot, tip, 1.3f, kWood);
    const float dx = tip.x - foot.x, dy = tip.y - foot.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;
    fillPolygon(piece,
                {{tip.x + ux * 5.0f, tip.y + uy * 5.0f},
                 {tip.x - uy * 1.7f, tip.y + ux * 1.7f},
                 {tip.x + uy * 1.7f, tip.y - ux * 1.7f}},
                kSteel);
    if (pennant) {
        const Point a{tip.x - ux * 2.0f, tip.y - uy * 2.0f};
        const Point b{tip.x - ux * 8.0f, tip.y - uy * 8.0f};
        fillPolygon(piece, {a, {a.x + 9.0f, a.y + 2.5f}, {b.x + 7.0f, b.y + 0.5f}, b}, *pennant);
    }
}

void drawHelm(Picture& piece, Helm helm, const Arms& arms, float cx, float cy) {
    const Rgba metal = helm == Helm::Horned ? rgb(54, 48, 52) : arms.rim;
    fillCircle(piece, cx, cy, 4.6f, kInk);
    fillCircle(piece, cx, cy + 0.4f, 3.6f, kSkin);
    // A round helm over the brow with a darker brim and a nose guard; eyes
    // and chin show beneath it.
    fillPolygon(piece,
                {{cx - 4.1f, cy - 0.2f},
                 {cx - 3.6f, cy - 2.6f},
                 {cx - 1.8f, cy - 4.3f},
                 {cx, cy - 4.7f},
                 {cx + 1.8f, cy - 4.3f},
                 {cx + 3.6f, cy - 2.6f},
                 {cx + 4.1f, cy - 0.2f}},
                metal, 0.8f);
    drawLine(piece, {cx - 4.0f, cy - 0.4f}, {cx + 4.0f, cy - 0.4f}, 1.1f, scaled(metal, 0.55f),
             0.6f);
    drawLine(piece, {cx, cy - 0.4f}, {cx, cy + 1.8f}, 0.9f, scaled(metal, 0.75f), 0.5f);
    fillCircle(piece, cx - 1.5f, cy + 0.8f, 0.55f, kInk, 0.5f);
    fillCircle(piece, cx + 1.5f, cy + 0.8f, 0.55f, kInk, 0.5f);
    drawLine(piece, {cx - 3.2f, cy - 2.2f}, {cx - 1.0f, cy - 3.9f}, 0.8f, rgb(255, 255, 255, 120));
    switch (helm) {
    case Helm::Plumed:
        fillPolygon(piece,
                    {{cx - 0.8f, cy - 4.2f},
                     {cx + 1.5f, cy - 8.5f},
                     {cx + 6.5f, cy - 6.5f},
                     {cx + 3.0f, cy - 3.2f}},
                    arms.charge, 0.8f);
        break;
    case Helm::Pointed:
        fillPolygon(piece, {{cx - 2.5f, cy - 3.5f}, {cx, cy - 8.5f}, {cx + 2.5f, cy - 3.5f}}, metal,
                    0.8f);
        break;
    case Helm::Horned:
        fillPolygon(piece,
                    {{cx - 3.5f, cy - 2.0f},
                     {cx - 7.5f, cy - 5.0f},
                     {cx - 6.5f, cy - 9.0f},
                     {cx - 2.0f, cy - 3.8f}},
                    rgb(230, 220, 200), 0.8f);
        fillPolygon(piece,
                    {{cx + 3.5f, cy - 2.0f},
                     {cx + 7.5f, cy - 5.0f},
                     {cx + 6.5f, cy - 9.0f},
                     {cx + 2.0f, cy - 3.8f}},
                    rgb(230, 220, 200), 0.8f);
        // Eyes burning in the visor's shadow.
        fillRect(piece, cx - 3.0f, cy - 0.6f, cx + 3.0f, cy + 2.0f, rgb(30, 24, 28));
        fillCircle(piece, cx - 1.4f, cy + 0.6f, 0.7f, rgb(255, 60, 40), 0.5f);
        fillCircle(piece, cx + 1.4f, cy + 0.6f, 0.7f, rgb(255, 60, 40), 0.5f);
        break;
    }
}

// The round base the figure stands on, in the legion's colours.
void drawBase(Picture& piece, const Arms& arms) {
    fillEllipse(piece, 30, 65, 19, 6, rgb(0, 0, 0, 90), 2.5f);
    fillEllipse(piece, 28, 63.5f, 17.5f, 6.0f, kInk);
    fillEllipse(piece, 28, 63, 16.5f, 5.2f, arms.rim);
    fillEllipse(piece, 28, 62.3f, 14.5f, 4.0f, scaled(arms.field, 0.8f));
}

void drawWarrior(Picture& piece, const Arms& arms, Helm helm) {
    const Rgba cloak = scaled(arms.field, 0.55f);
    const Rgba tunic = arms.field;
    // Cloak behind, legs, then the body.
    fillPolygon(piece, {{24, 33}, {33, 33}, {37, 58}, {20, 58}}, kInk);
    fillPolygon(piece, {{24.5f, 34}, {32.5f, 34}, {36, 57}, {21, 57}}, cloak);
    fillRect(piece, 24.5f, 50, 27.5f, 62, rgb(60, 46, 36));
    fillRect(piece, 29.5f, 50, 32.5f, 62, rgb(60, 46, 36));
    fillRect(piece, 23.5f, 60, 28.0f, 62.5f, rgb(40, 30, 24));
    fillRect(piece, 29.0f, 60, 33.5f, 62.5f, rgb(40, 30, 24));
    fillPolygon(piece, {{23, 35}, {34, 35}, {35.5f, 53}, {21.5f, 53}}, tunic);
    fillRect(piece, 22.2f, 44.5f, 34.8f, 46.5f, arms.charge);
    fillPolygon(piece, {{29, 35}, {34, 35}, {35.5f, 53}, {31, 53}}, rgb(0, 0, 0, 50), 0.8f);
    // The spear arm, then the head.
    drawLine(piece, {33.5f, 37}, {38.5f, 45}, 2.6f, scaled(tunic, 0.85f));
    drawSpear(piece, {39, 63}, {39, 14}, nullptr);
    fillCircle(piece, 39, 45, 1.6f, kSkin);
    drawHelm(piece, helm, arms, 28.5f, 30.5f);
    drawShield(piece, arms, 21.5f, 38, 8.5f, 17);
}

void drawRider(Picture& piece, const Arms& arms, Helm helm, bool dark) {
    const Rgba coat = dark ? rgb(30, 26, 30) : rgb(132, 92, 58);
    const Rgba coatShade = scaled(coat, 0.7f);
    // Far legs, body, near legs, neck and head of a horse walking right.
    const Rgba mane = dark ? rgb(150, 20, 24) : rgb(60, 40, 26);
    fillPolygon(piece, {{15, 43}, {9, 47}, {7, 56}, {10, 55}, {13, 50}, {16, 47}}, mane);
    drawLine(piece, {20, 50}, {18, 62}, 3.2f, coatShade);
    drawLine(piece, {36, 50}, {39, 62}, 3.2f, coatShade);
    fillEllipse(piece, 28, 47, 14, 7, coat);
    drawLine(piece, {16, 50}, {14, 62}, 3.4f, coat);
    drawLine(piece, {33, 51}, {34, 62}, 3.4f, coat);
    for (Point hoof : {Point{18, 62}, Point{39, 62}, Point{14, 62}, Point{34, 62}})
        fillRect(piece, hoof.x - 1.6f, hoof.y - 0.5f, hoof.x + 1.6f, hoof.y + 1.0f, kInk);
    fillPolygon(piece, {{35, 45}, {40, 35}, {44, 33}, {45, 38}, {41, 49}}, coat);
    fillPolygon(piece, {{41, 32}, {46, 31.5f}, {50, 36}, {48, 38.5f}, {43, 37}}, coat, 0.8f);
    fillPolygon(piece, {{41, 32}, {42.5f, 29}, {44, 32}}, coat, 0.6f);
    fillPolygon(piece, {{41, 31.5f}, {43, 31}, {39, 41}, {35.5f, 44}}, mane, 0.8f);
    fillCircle(piece, 45.5f, 33.6f, 0.7f, dark ? rgb(255, 60, 40) : kInk, 0.5f);
    // The caparison in the legion's colours, trimmed with its charge.
    fillPolygon(piece, {{19, 41}, {36, 41}, {38, 52}, {17, 52}}, arms.field);
    drawLine(piece, {17.5f, 51.5f}, {37.5f, 51.5f}, 1.4f, arms.charge);
    // The rider: body, arm with the lance, head; the shield at his side.
    fillPolygon(piece, {{23, 31}, {31, 31}, {32, 42}, {22, 42}}, scaled(arms.field, 0.85f));
    drawLine(piece, {22.5f, 40}, {24, 48}, 2.4f, rgb(60, 46, 36));
    const Rgba pennant = arms.charge;
    drawSpear(piece, {16, 52}, {45, 15}, &pennant);
    drawLine(piece, {30, 34}, {33.5f, 38}, 2.4f, scaled(arms.field, 0.7f));
    drawHelm(piece, helm, arms, 27, 26.5f);
    drawShield(piece, arms, 24, 34, 7.5f, 15);
}

Picture paintedLegion(const Piece& kind) {
    const Arms& arms = armsOf(kind.legion);
    Picture piece = transparentPicture(kTileWidth, kTileHeight);
    drawBase(piece, arms);
    if (kind.stance == Stance::Mounted)
        drawRider(piece, arms, kind.helm, kind.legion == Legion::ShadowLords);
    else
        drawWarrior(piece, arms, kind.helm);
    outline(piece, rgb(12, 10, 8, 230), 110);
    return piece;
}

// A flat square counter in the legion's colours: its emblem above, and
// below it the wargamer's sign for its troops, crossed lines for foot and a
// single slash for riders.
Picture classicLegion(const Piece& kind) {
    const Arms& arms = armsOf(kind.legion);
    Picture piece = transparentPicture(kTileWidth, 73);
    fillRect(piece, 13, 23, 45, 55, rgb(0, 0, 0, 90));
    fillRect(piece, 11, 21, 43, 53, rgb(20, 16, 14));
    fillRect(piece, 12, 22, 42, 52, arms.charge);
    fillRect(piece, 14, 24, 40, 50, arms.field);
    drawEmblem(piece, arms.emblem, 27, 32, 12, arms.charge, arms.field);
    const float left = 20, top = 40, right = 34, bottom = 47;
    fillRect(piece, left, top, right, bottom, arms.charge);
    fillRect(piece, left + 1, top + 1, right - 1, bottom - 1, arms.field);
    drawLine(piece, {left + 1, bottom - 1}, {right - 1, top + 1}, 1.0f, arms.charge, 0.7f);
    if (kind.stance == Stance::OnFoot)
        drawLine(piece, {left + 1, top + 1}, {right - 1, bottom - 1}, 1.0f, arms.charge, 0.7f);
    return piece;
}

} // namespace

std::optional<Picture> paintLegionPicture(const Entry& entry) {
    for (const Piece& piece : kPieces) {
        const std::string name(piece.name);
        if (entry.name == name + ".png") return paintedLegion(piece);
        if (entry.name == name + "Old.png") return classicLegion(piece);
    }
    return std::nullopt;
}

} // namespace assets::map
