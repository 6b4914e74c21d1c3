// Troop portraits for the races pages: painted figures on a transparent
// background, each in its legion's colours and carrying its emblem; the
// ShadowLords' orcs and commander in black and blood red.
#include "assets/generator/heraldry.h"
#include "assets/generator/screen_materials.h"
#include "assets/generator/screen_painters.h"

#include <cmath>
#include <map>

namespace assets {

namespace {

// Each weapon is drawn by its own case in paintWeapon, positioned from the hand point that
// paintStanding passes in.
enum class Weapon { Sword, Spear, Axe };
enum class Head { Hair, Helm, Horned, Crowned };
// paintTroop picks the standing layout only for None. paintBeast tests only for Wolf, so Horse and
// Warhorse take the same branch and are drawn alike.
enum class Mount { None, Horse, Wolf, Warhorse };

// Which of the legion's two colours the cloak is dyed.
enum class Cloak { Field, Charge };

// One portrait's recipe, read by every painter below. The legion supplies the heraldic colours and
// emblem through armsOf. The remaining fields set the figure's build and gear.
struct Troop {
    Legion legion;
    Cloak cloak;
    Rgba skin, armour;
    Head head;
    Weapon weapon;
    Mount mount;
    // Multiplies the horizontal offsets of the cloak, legs, body, shoulders, arm and shield
    // position, and scales the shield by its square root. Standing portraits also shrink to fit a
    // wider build.
    float bulk; // 1 for a man's build, more for orcs and dwarves
    // Hide colour, read only by paintBeast, so standing troops leave the default unused.
    Rgba beast = rgb(120, 80, 50);

    const Arms& arms() const { return armsOf(legion); }
    Rgba cloakColour() const {
        // Picks the legion's field or charge colour and darkens it to 90% so the cloak sits behind
        // the brighter armour.
        return scaled(cloak == Cloak::Field ? arms().field : arms().charge, 0.9f);
    }
};

// Maps figure units (x from the centre, y from the top, both in figure
// heights) onto the picture.
struct Frame {
    // cx and top are picture pixels and size is the pixel height of one figure unit. With cx=100,
    // top=10 and size=200, at(0.1, 0.5) gives (120, 110) and len(0.05) gives 10.
    float cx, top, size;
    Point at(float x, float y) const { return {cx + x * size, top + y * size}; }
    float len(float v) const { return v * size; }
};

// Converts figure-unit corners to picture points in the same order, so polygon winding is kept.
std::vector<Point> mapped(const Frame& f, std::initializer_list<Point> units) {
    std::vector<Point> points;
    for (const Point& p : units)
        points.push_back(f.at(p.x, p.y));
    return points;
}

// (x, y) is the face centre in figure units. Layers go back to front: hair behind the face, then
// face, eyes and finally the head-type details on top.
void paintHead(Picture& p, const Frame& f, const Troop& t, float x, float y) {
    // Vertical face radius; the face is 0.85 of this wide, and every head detail is a multiple of
    // it.
    const float r = 0.065f;
    // Hair hangs from above the brow to 2.6 r below the centre, wider at the bottom, and is drawn
    // first so the face covers its middle.
    if (t.head == Head::Hair)
        fillPolygon(p,
                    mapped(f, {{x - r * 1.1f, y - r * 0.6f},
                               {x + r * 1.1f, y - r * 0.6f},
                               {x + r * 1.4f, y + r * 2.6f},
                               {x - r * 1.4f, y + r * 2.6f}}),
                    rgb(220, 190, 110));
    shadedEllipse(p, f.at(x, y).x, f.at(x, y).y, f.len(r * 0.85f), f.len(r), t.skin);
    // Eyes: a dark slit, glowing red under a ShadowLord's helm.
    const Rgba eye =
        t.head == Head::Horned || t.head == Head::Crowned ? rgb(255, 40, 20) : rgb(30, 20, 15);
    // Both eyes sit on the centre row, 0.35 r either side of the middle.
    for (float side : {-1.0f, 1.0f})
        fillEllipse(p, f.at(x + side * r * 0.35f, y).x, f.at(x, y).y, f.len(r * 0.16f),
                    f.len(r * 0.08f), eye);
    switch (t.head) {
    case Head::Hair:
        // Cap of hair over the top half of the face, drawn after the face so it frames the brow.
        fillEllipse(p, f.at(x, y - r * 0.55f).x, f.at(x, y - r * 0.55f).y, f.len(r * 0.95f),
                    f.len(r * 0.5f), rgb(230, 200, 120));
        for (float side : {-1.0f, 1.0f}) // pointed ears
            fillPolygon(p,
                        mapped(f, {{x + side * r * 0.8f, y - r * 0.1f},
                                   {x + side * r * 1.5f, y - r * 0.7f},
                                   {x + side * r * 0.8f, y + r * 0.3f}}),
                        t.skin);
        break;
    case Head::Helm:
        // Five-point helm shell reaching from cheek level up to a peak 1.3 r above the centre.
        shadedPolygon(p,
                      mapped(f, {{x - r * 1.05f, y - r * 0.05f},
                                 {x - r * 0.9f, y - r * 0.9f},
                                 {x, y - r * 1.3f},
                                 {x + r * 0.9f, y - r * 0.9f},
                                 {x + r * 1.05f, y - r * 0.05f}}),
                      t.armour);
        // Nose guard from 0.3 r above to 0.5 r below the centre, drawn over the face.
        drawLine(p, f.at(x, y - r * 0.3f), f.at(x, y + r * 0.5f), f.len(r * 0.22f), t.armour);
        break;
    case Head::Horned:
    case Head::Crowned:
        shadedPolygon(p,
                      mapped(f, {{x - r * 1.1f, y + r * 0.2f},
                                 {x - r, y - r},
                                 {x, y - r * 1.3f},
                                 {x + r, y - r},
                                 {x + r * 1.1f, y + r * 0.2f}}),
                      t.armour);
        for (float side : {-1.0f, 1.0f}) {
            // Horns sweep out to 1.9 r and end 2.4 r above the centre. A crown uses the same
            // triangles with a 0.9 r reach, giving short upright points coloured red instead of
            // bone.
            const float reach = t.head == Head::Horned ? 1.9f : 0.9f;
            fillPolygon(p,
                        mapped(f, {{x + side * r * 0.7f, y - r * 0.8f},
                                   {x + side * r * reach, y - r * 2.4f},
                                   {x + side * r * 1.05f, y - r * 0.4f}}),
                        t.head == Head::Horned ? rgb(220, 205, 170) : rgb(170, 20, 20));
        }
        break;
    }
}

// Draws a heater shield centred at (x, y) in figure units, half-width size, with a dark rim, a
// shaded face in the field colour and the emblem in the charge colour.
void paintShield(Picture& p, const Frame& f, const Troop& t, float x, float y, float size) {
    const std::vector<Point> heater = mapped(f, {{x - size, y - size},
                                                 {x + size, y - size},
                                                 {x + size, y + size * 0.3f},
                                                 {x, y + size * 1.35f},
                                                 {x - size, y + size * 0.3f}});
    fillPolygon(p, heater, rgb(40, 28, 10));
    std::vector<Point> face;
    // Each corner moves 12% of the way toward the centre; a corner 50 px out lands 44 px out,
    // leaving a 6 px rim of the dark backing.
    for (const Point& q : heater)
        face.push_back({q.x + (f.at(x, y).x - q.x) * 0.12f, q.y + (f.at(x, y).y - q.y) * 0.12f});
    const Arms& arms = t.arms();
    shadedPolygon(p, face, arms.field, 0.6f);
    drawEmblem(p, arms.emblem, f.at(x, y).x, f.at(x, y).y, f.len(size * 0.6f), arms.charge,
               arms.field);
}

// handX and handY are figure units. The spear ignores handY for its tip, which always sits at the
// top of the frame.
void paintWeapon(Picture& p, const Frame& f, const Troop& t, float handX, float handY) {
    const Rgba steel = rgb(205, 210, 220), haft = rgb(96, 64, 36);
    switch (t.weapon) {
    case Weapon::Spear:
        // Haft runs from 0.35 below the hand up to y = -0.02, and the diamond head spans -0.06 to
        // 0.06 around it.
        drawLine(p, f.at(handX, handY + 0.35f), f.at(handX, -0.02f), f.len(0.018f), haft);
        fillPolygon(p,
                    mapped(f, {{handX, -0.06f},
                               {handX + 0.025f, 0.03f},
                               {handX, 0.06f},
                               {handX - 0.025f, 0.03f}}),
                    steel);
        break;
    case Weapon::Sword:
        // Blade slants up and to the left, 0.34 tall. A gold crossguard crosses it at the hand.
        drawLine(p, f.at(handX, handY), f.at(handX - 0.1f, handY - 0.34f), f.len(0.028f), steel);
        drawLine(p, f.at(handX - 0.045f, handY + 0.005f), f.at(handX + 0.045f, handY - 0.02f),
                 f.len(0.02f), rgb(200, 160, 60));
        break;
    case Weapon::Axe:
        // Haft runs from just below the hand up and left, and the blade hangs off its upper end on
        // the outer side.
        drawLine(p, f.at(handX, handY + 0.08f), f.at(handX - 0.05f, handY - 0.3f), f.len(0.022f),
                 haft);
        shadedPolygon(p,
                      mapped(f, {{handX - 0.04f, handY - 0.22f},
                                 {handX - 0.17f, handY - 0.3f},
                                 {handX - 0.15f, handY - 0.18f},
                                 {handX - 0.03f, handY - 0.17f}}),
                      steel);
        break;
    }
}

// A standing figure, feet at y = 1, head near y = 0.1.
void paintStanding(Picture& p, const Frame& f, const Troop& t, float y0 = 0.0f, float legs = 1.0f) {
    const float b = t.bulk;
    // Shifts only y by y0. Calls that use f.at directly add y0 by hand.
    auto at = [&](float x, float y) { return Point{x, y0 + y}; };
    // Cloak behind the body.
    shadedPolygon(p,
                  mapped(f, {at(-0.16f * b, 0.2f), at(0.16f * b, 0.2f), at(0.27f * b, 0.9f),
                             at(-0.27f * b, 0.9f)}),
                  t.cloakColour(), 0.8f);
    // Riders pass legs = 0, so the saddle hides legs and boots.
    if (legs > 0) {
        for (float side : {-1.0f, 1.0f}) {
            shadedPolygon(p,
                          mapped(f, {at(side * 0.02f, 0.55f), at(side * 0.13f * b, 0.55f),
                                     at(side * 0.12f * b, 0.97f), at(side * 0.03f, 0.97f)}),
                          scaled(t.armour, 0.8f));
            // Boot ellipses at the bottom of each leg, 0.975 down.
            fillEllipse(p, f.at(side * 0.085f * b, y0 + 0.975f).x, f.at(0, y0 + 0.975f).y,
                        f.len(0.06f * b), f.len(0.025f), rgb(50, 34, 22));
        }
    }
    // Body armour with a belt.
    shadedPolygon(p,
                  mapped(f, {at(-0.17f * b, 0.21f), at(0.17f * b, 0.21f), at(0.13f * b, 0.6f),
                             at(-0.13f * b, 0.6f)}),
                  t.armour);
    // Tabard triangle in the legion's field colour, slightly see-through over the armour.
    fillPolygon(p, mapped(f, {at(-0.1f * b, 0.3f), at(0.1f * b, 0.3f), at(0.0f, 0.5f)}),
                withAlpha(t.arms().field, 0.85f));
    // Belt across the waist at 0.56, just above the bottom of the torso at 0.6.
    drawLine(p, f.at(-0.13f * b, y0 + 0.56f), f.at(0.13f * b, y0 + 0.56f), f.len(0.03f),
             rgb(70, 45, 20));
    // Pauldrons and the sword arm.
    for (float side : {-1.0f, 1.0f})
        shadedEllipse(p, f.at(side * 0.17f * b, y0 + 0.24f).x, f.at(0, y0 + 0.24f).y,
                      f.len(0.065f * b), f.len(0.05f), t.armour);
    // Sword arm from the left pauldron down to the hand at (-0.24 b, 0.45), the same point handed
    // to paintWeapon.
    drawLine(p, f.at(-0.19f * b, y0 + 0.27f), f.at(-0.24f * b, y0 + 0.45f), f.len(0.05f * b),
             scaled(t.armour, 0.85f));
    // Weapon before the fist, so the hand circle covers the grip.
    paintWeapon(p, f, t, -0.24f * b, y0 + 0.45f);
    fillCircle(p, f.at(-0.24f * b, y0 + 0.45f).x, f.at(0, y0 + 0.45f).y, f.len(0.03f * b), t.skin);
    // Head after the body so it covers the top of the cloak and armour.
    paintHead(p, f, t, 0.0f, y0 + 0.12f);
    // Shield last, held on the right over the torso. With bulk 1.45 its half-width is 0.1·√1.45 ≈
    // 0.12.
    paintShield(p, f, t, 0.2f * b, y0 + 0.42f, 0.1f * std::sqrt(b));
}

// Beast in the unshifted frame, body around y 0.68, facing left, with hooves or paws near y =
// 0.98.
void paintBeast(Picture& p, const Frame& f, const Troop& t) {
    const Rgba hide = t.beast;
    const bool wolf = t.mount == Mount::Wolf;
    // Far legs first, darker.
    for (float x : {-0.2f, 0.26f})
        drawLine(p, f.at(x + 0.03f, 0.72f), f.at(x + 0.05f, 0.98f), f.len(0.045f),
                 scaled(hide, 0.6f));
    // Barrel of the body; everything else attaches to this ellipse.
    shadedEllipse(p, f.at(0.03f, 0.68f).x, f.at(0, 0.68f).y, f.len(0.33f), f.len(0.13f), hide);
    // Neck and head, facing left.
    shadedPolygon(p,
                  mapped(f, {{-0.2f, 0.6f},
                             {-0.3f, 0.42f},
                             {-0.36f, 0.4f},
                             {-0.46f, 0.5f},
                             {-0.44f, 0.55f},
                             {-0.33f, 0.55f},
                             {-0.24f, 0.74f}}),
                  hide);
    if (wolf) {
        // Wolf only: a pricked ear, a raised tail and a yellow eye.
        fillPolygon(p, mapped(f, {{-0.3f, 0.42f}, {-0.28f, 0.33f}, {-0.25f, 0.44f}}), hide);
        drawLine(p, f.at(0.33f, 0.62f), f.at(0.44f, 0.52f), f.len(0.05f), hide);
        fillCircle(p, f.at(-0.38f, 0.45f).x, f.at(0, 0.45f).y, f.len(0.012f), rgb(255, 200, 40));
    } else {
        // Mane, tail and barding in the legion's colour.
        drawLine(p, f.at(-0.27f, 0.42f), f.at(-0.17f, 0.6f), f.len(0.035f), scaled(hide, 0.4f));
        drawLine(p, f.at(0.34f, 0.62f), f.at(0.4f, 0.86f), f.len(0.045f), scaled(hide, 0.4f));
        // Barding on the flank in the field colour, hemmed with a charge-coloured line at 0.8.
        fillPolygon(p, mapped(f, {{-0.18f, 0.6f}, {0.26f, 0.6f}, {0.3f, 0.8f}, {-0.22f, 0.8f}}),
                    withAlpha(t.arms().field, 0.9f));
        drawLine(p, f.at(-0.22f, 0.8f), f.at(0.3f, 0.8f), f.len(0.015f), t.arms().charge);
        fillCircle(p, f.at(-0.4f, 0.45f).x, f.at(0, 0.45f).y, f.len(0.01f), rgb(20, 10, 5));
    }
    // Near legs last, full brightness, so they overlap the body and barding.
    for (float x : {-0.17f, 0.29f})
        drawLine(p, f.at(x, 0.72f), f.at(x - 0.01f, 0.98f), f.len(0.05f), hide);
}

Picture paintTroop(const Entry& entry, const Troop& t) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    if (t.mount == Mount::None) {
        // Figure height is limited by 94% of the picture height or by width, allowing 0.62·bulk of
        // width. For w=100, h=200, bulk 1.25: min(188, 100/0.775 ≈ 129) = 129. The top is chosen
        // so the feet at y = 1 rest 2% above the bottom.
        const float size = std::min(h * 0.94f, w / (0.62f * t.bulk));
        paintStanding(picture, {w / 2, h - size * 1.0f - h * 0.02f, size}, t);
    } else {
        // Mounted scenes are about as wide as tall, so width only binds when w < 0.97 h.
        const float size = std::min(h * 0.95f, w / 0.98f);
        const Frame frame{w / 2, h - size - h * 0.02f, size};
        paintBeast(picture, frame, t);
        // The rider sits on the beast's back: only the upper body shows.
        Frame rider{frame.cx + frame.len(0.02f), frame.top + frame.len(0.16f), size * 0.75f};
        paintStanding(picture, rider, t, 0.0f, 0.0f);
    }
    // Seed depends on width, so sizes of the same troop get different grain.
    grain(picture, 4.0f, 0.12f, 900 + static_cast<std::uint32_t>(entry.width));
    // Outline goes on after grain so the dark edge isn't speckled.
    outline(picture, rgb(20, 12, 8, 230));
    return picture;
}

// The map is built once on the first call. The colour locals are evaluated on each call but only
// feed the table's initialiser.
const std::map<std::string_view, Troop>& troops() {
    const Rgba elfSkin = rgb(236, 206, 176), manSkin = rgb(214, 166, 124);
    const Rgba orcSkin = rgb(96, 120, 70), black = rgb(40, 36, 40);
    const Rgba elvenMail = rgb(176, 186, 170), steel = rgb(184, 186, 196),
               iron = rgb(124, 128, 138);
    // The elves are Imryth's; the dwarves, stocky and axe-bearing, Morgalion's.
    static const std::map<std::string_view, Troop> table = {
        {"elfWarrior.png",
         {Legion::Imryth, Cloak::Field, elfSkin, elvenMail, Head::Hair, Weapon::Spear, Mount::None,
          0.9f}},
        {"elfRider.png",
         {Legion::Imryth, Cloak::Field, elfSkin, elvenMail, Head::Hair, Weapon::Spear, Mount::Horse,
          0.9f, rgb(230, 226, 214)}},
        {"orcWarrior.png",
         {Legion::ShadowLords, Cloak::Charge, orcSkin, black, Head::Horned, Weapon::Axe,
          Mount::None, 1.25f}},
        {"orcRider.png",
         {Legion::ShadowLords, Cloak::Charge, orcSkin, black, Head::Horned, Weapon::Axe,
          Mount::Wolf, 1.2f, rgb(80, 74, 70)}},
        {"savantorRider.png",
         {Legion::Savantor, Cloak::Field, manSkin, steel, Head::Helm, Weapon::Spear,
          Mount::Warhorse, 1.0f, rgb(110, 70, 40)}},
        {"rovaniumRider.png",
         {Legion::Rovanium, Cloak::Field, manSkin, steel, Head::Helm, Weapon::Sword, Mount::Horse,
          1.0f, rgb(60, 44, 34)}},
        {"rovaniumWarrior.png",
         {Legion::Rovanium, Cloak::Field, manSkin, steel, Head::Helm, Weapon::Sword, Mount::None,
          0.95f}},
        {"heredachWarrior.png",
         {Legion::Heredach, Cloak::Field, manSkin, steel, Head::Helm, Weapon::Spear, Mount::None,
          1.1f}},
        {"morgalionWarrior.png",
         {Legion::Morgalion, Cloak::Field, manSkin, iron, Head::Helm, Weapon::Axe, Mount::None,
          1.45f}},
        {"shadowRizuCommander.png",
         {Legion::ShadowLords, Cloak::Charge, rgb(170, 160, 160), black, Head::Crowned,
          Weapon::Sword, Mount::None, 1.1f}},
    };
    return table;
}

} // namespace

// Looks the entry's file name up in the table; names not listed give nullopt. The context is not
// used.
std::optional<Picture> paintPortraitPicture(const Entry& entry, const PaintContext&) {
    if (auto troop = troops().find(entry.name); troop != troops().end())
        return paintTroop(entry, troop->second);
    return std::nullopt;
}

} // namespace assets
