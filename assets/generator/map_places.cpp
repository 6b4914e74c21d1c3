// Strongholds, and the bridge painted in map_bridge.cpp. A fortress is a
// walled square with four towers; a citadel is larger, with a tall keep in
// the middle; a rune ring is a circle of standing stones with glowing runes.
// The owner shows in roofs, banners and rune light: Galanor blue and silver,
// the ShadowLords black and blood red, unheld places slate grey. The terrain
// letters f, c and r show the unheld place on paving and trampled earth
// (map_place_ground.h) that suits any neighbouring terrain; the held pieces
// are drawn over that tile, so they share its layout and leave the ground
// clear.

#include "assets/generator/map_bridge.h"
#include "assets/generator/map_painters.h"
#include "assets/generator/map_place_ground.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets::map {

namespace {

// Picks the livery for a place; None is the unheld place, which paintPlacePicture draws on paving
// through onPaving.
enum class Owner { None, Galanor, ShadowLords };

// The colours that change with the owner: roof fills the tower cones and the keep roof, banner and
// stripe go to drawBanner, runeGlow lights the rune ring and its stones, and stone is the masonry
// base that every wall, tower and keep shades from.
struct Livery {
    Rgba roof;
    Rgba banner;
    Rgba stripe;
    Rgba runeGlow;
    Rgba stone;
};

// Galanor and ShadowLords return their own sets. None breaks out of the switch to the closing
// return, as does any value outside the three cases. That return gives zero-alpha banner and
// stripe colours, which ownerBanner takes as "no banner".
Livery liveryOf(Owner owner) {
    switch (owner) {
    case Owner::Galanor:
        return {rgb(52, 92, 188), rgb(44, 82, 178), rgb(228, 232, 240), rgb(150, 196, 255),
                rgb(176, 170, 160)};
    case Owner::ShadowLords:
        return {rgb(150, 18, 24), rgb(22, 16, 18), rgb(186, 18, 24), rgb(255, 60, 40),
                rgb(112, 104, 104)};
    case Owner::None:
        break;
    }
    return {rgb(92, 88, 92), rgb(0, 0, 0, 0), rgb(0, 0, 0, 0), rgb(130, 230, 220),
            rgb(170, 162, 150)};
}

// A stone face with brick courses, lit from the left.
void stoneFace(Picture& picture, float x0, float x1, float top, float bottom, Rgba stone,
               std::uint32_t seed) {
    // Rows run from the truncated top to ceil(bottom), exclusive, so a fractional lower edge still
    // gets its partly covered row; columns run the same way from x0 to ceil(x1).
    for (int y = static_cast<int>(top); y < static_cast<int>(std::ceil(bottom)); ++y) {
        for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) {
            // across goes from 0 at x0 to nearly 1 at x1; the max with 1 keeps the division finite
            // when the face is under a pixel wide or x1 <= x0.
            const float across = (static_cast<float>(x) - x0) / std::max(x1 - x0, 1.0f);
            const int course = (y - static_cast<int>(top)) / 3;
            // Bricks are three rows tall, with every third row (offset 2) a mortar bed. Vertical
            // joints fall every 6 pixels, shifted 3 per course so they stagger: course 0 has
            // joints at x = 0, 6, 12, course 1 at x = 3, 9, 15, and course 2 repeats course 0.
            const bool mortar = (y - static_cast<int>(top)) % 3 == 2 || (x + course * 3) % 6 == 0;
            // Brightness falls from 1.05 at the left edge to 0.85 at the right, plus noise of at
            // most ±0.06 if valueNoise keeps to 0..1.
            float light = 1.05f - 0.2f * across +
                          0.12f * (valueNoise(static_cast<float>(x) * 0.9f,
                                              static_cast<float>(y) * 0.9f, seed) -
                                   0.5f);
            if (mortar) light *= 0.82f;
            blend(picture, x, y, scaled(stone, light));
        }
    }
}

// A wall face from base - height down to base, a brighter 2-pixel coping above it, then 2-pixel
// merlons every 4 pixels on top. The loop stops before a merlon would pass x1: from 14 to 42 it
// places seven, the last at 38.
void drawWall(Picture& picture, float x0, float x1, float base, float height, Rgba stone,
              std::uint32_t seed) {
    const float top = base - height;
    stoneFace(picture, x0, x1, top, base, scaled(stone, 0.9f), seed);
    fillRect(picture, x0, top - 2.0f, x1, top, scaled(stone, 1.18f));
    for (float x = x0; x + 2.0f <= x1; x += 4.0f)
        fillRect(picture, x, top - 4.0f, x + 2.0f, top - 2.0f, scaled(stone, 1.05f));
}

// Draws in a fixed order: the footprint ellipse, the shaded cylinder, the arrow slit, then the
// cone. The roof comes last so it covers the top rows of the body.
void drawTower(Picture& picture, float cx, float base, float radius, float height,
               const Livery& livery, std::uint32_t seed) {
    const float top = base - height;
    fillEllipse(picture, cx, base, radius, radius * 0.45f, scaled(livery.stone, 0.7f));
    for (int y = static_cast<int>(top); y < static_cast<int>(base); ++y) {
        for (int x = static_cast<int>(cx - radius); x < static_cast<int>(std::ceil(cx + radius));
             ++x) {
            // across is the pixel centre's offset from cx in radii, -1 at the left rim and 1 at
            // the right. Pixels beyond it are skipped, so each row is cut to the tower's width.
            const float across = (static_cast<float>(x) + 0.5f - cx) / radius;
            if (std::abs(across) > 1.0f) continue;
            // Lit from the left: across -1 gives 0.85, -0.5 gives 0.925, 0 gives 0.875 and the
            // right rim 0.4, so the brightest band lies left of the axis.
            const float light = 1.1f - 0.45f * (across + 1.0f) / 2.0f - 0.25f * across * across;
            // Only horizontal mortar lines, every third row; a round face has no staggered joints.
            const bool mortar = (y - static_cast<int>(top)) % 3 == 2;
            const float grain =
                0.1f *
                (valueNoise(static_cast<float>(x), static_cast<float>(y) * 0.8f, seed) - 0.5f);
            blend(picture, x, y, scaled(livery.stone, (light + grain) * (mortar ? 0.85f : 1.0f)));
        }
    }
    // Arrow slit, then the conical roof.
    fillRect(picture, cx - 0.5f, top + height * 0.35f, cx + 0.7f, top + height * 0.35f + 3.0f,
             rgb(30, 24, 20));
    // The apex stands 1.9 radii above the body and the eaves overhang by 1.2. The whole cone is
    // painted in the darker roof tone first, then the half from the left eave to just right of the
    // axis in full colour, so the left side reads as lit.
    const float roofTop = top - radius * 1.9f;
    fillPolygon(picture,
                {{cx, roofTop}, {cx + radius + 1.2f, top + 0.8f}, {cx - radius - 1.2f, top + 0.8f}},
                scaled(livery.roof, 0.7f));
    fillPolygon(picture, {{cx, roofTop}, {cx + 0.3f, top + 0.8f}, {cx - radius - 1.2f, top + 0.8f}},
                livery.roof);
}

// A dark rectangle from the arch's springing down to the base, topped by a circle of radius
// width/2 centred on that springing. Together they make a round-headed opening whose crown reaches
// exactly base - height. Faint vertical bars every 2 pixels sit inside it.
void drawGate(Picture& picture, float cx, float base, float width, float height) {
    fillRect(picture, cx - width / 2, base - height + width / 2, cx + width / 2, base,
             rgb(34, 26, 22));
    fillCircle(picture, cx, base - height + width / 2, width / 2, rgb(34, 26, 22));
    for (float x = cx - width / 2 + 1.0f; x < cx + width / 2; x += 2.0f)
        drawLine(picture, {x, base - height + 1.5f}, {x, base}, 0.6f, rgb(90, 80, 70, 160));
}

void ownerBanner(Picture& picture, float x, float y, float pole, const Livery& livery) {
    // Unheld liveries carry a zero-alpha banner, so unheld places get no flag.
    if (livery.banner.a == 0) return;
    drawBanner(picture, x, y, pole, 12, livery.banner, livery.stripe);
}

// Painted back to front so nearer masonry covers farther: shadow, courtyard, back wall and towers,
// side walls, the citadel's keep, front wall, gate, front towers, then banners and the outline
// over everything.
void drawFortress(Picture& picture, Owner owner, bool citadel) {
    const Livery livery = liveryOf(owner);
    // The citadel's footprint is deeper (36 to 64 rather than 38 to 60) and 3 pixels wider on each
    // side. Its x extents stay centred on 28, where the gate sits.
    const float backY = citadel ? 36.0f : 38.0f, frontY = citadel ? 64.0f : 60.0f;
    const float backL = citadel ? 11.0f : 14.0f, backR = citadel ? 45.0f : 42.0f;
    const float frontL = citadel ? 8.0f : 11.0f, frontR = citadel ? 48.0f : 45.0f;
    const float towerRadius = citadel ? 5.5f : 4.5f;

    fillEllipse(picture, 31, frontY - 6, 25, 14, rgb(0, 0, 0, 70), 4.0f);
    // The courtyard stops 6 pixels above the front base, so its lower edge falls behind the front
    // wall.
    fillPolygon(picture,
                {{backL, backY}, {backR, backY}, {frontR, frontY - 6}, {frontL, frontY - 6}},
                rgb(128, 108, 80));
    drawWall(picture, backL, backR, backY, 7, livery.stone, 1);
    drawTower(picture, backL, backY, towerRadius - 0.5f, 11, livery, 2);
    drawTower(picture, backR, backY, towerRadius - 0.5f, 11, livery, 3);
    // The side walls are thick lines from the back towers to the front corners; the left one is
    // brightened and the right one darkened, matching the light from the left used by stoneFace
    // and drawTower.
    drawLine(picture, {backL, backY - 3}, {frontL, frontY - 6}, 3.5f, scaled(livery.stone, 1.1f));
    drawLine(picture, {backR, backY - 3}, {frontR, frontY - 6}, 3.5f, scaled(livery.stone, 0.8f));

    if (citadel) {
        // The keep rises well above the walls.
        const float keepL = 21, keepR = 35, keepBase = 52, keepTop = 20;
        // The keep's right side is a darker parallelogram shifted 4 right and 3 up. Then comes the
        // front face, then a brighter top parallelogram, so the keep reads as a box seen from the
        // front right.
        fillPolygon(picture,
                    {{keepR, keepTop},
                     {keepR + 4, keepTop - 3},
                     {keepR + 4, keepBase - 3},
                     {keepR, keepBase}},
                    scaled(livery.stone, 0.62f));
        stoneFace(picture, keepL, keepR, keepTop, keepBase, livery.stone, 4);
        fillPolygon(picture,
                    {{keepL, keepTop},
                     {keepR, keepTop},
                     {keepR + 4, keepTop - 3},
                     {keepL + 4, keepTop - 3}},
                    scaled(livery.stone, 1.2f));
        for (float x = keepL; x + 2 <= keepR; x += 4)
            fillRect(picture, x, keepTop - 2, x + 2, keepTop, scaled(livery.stone, 1.1f));
        fillRect(picture, 27, 30, 29, 34, rgb(40, 30, 24));
        fillRect(picture, 27, 38, 29, 42, rgb(40, 30, 24));
        // The pyramid roof's apex is at (30, 6). It is filled whole in full colour, then its right
        // part from x 30.5 in the darker tone, and the banner is planted at the apex.
        fillPolygon(picture, {{30, 6}, {keepR + 3, keepTop - 2}, {keepL + 1, keepTop - 2}},
                    livery.roof);
        fillPolygon(picture, {{30, 6}, {keepR + 3, keepTop - 2}, {30.5f, keepTop - 2}},
                    scaled(livery.roof, 0.7f));
        ownerBanner(picture, 30, 7, 8, livery);
    }

    // Drawn after the keep: with the citadel's front wall 10 high its top is at 54, coping and
    // merlons reach up to 50, and so they overlap the foot of the keep at 52.
    drawWall(picture, frontL, frontR, frontY, citadel ? 10.0f : 9.0f, livery.stone, 5);
    drawGate(picture, 28, frontY, citadel ? 7.0f : 6.0f, citadel ? 9.0f : 8.0f);
    drawTower(picture, frontL, frontY, towerRadius, citadel ? 17.0f : 14.0f, livery, 6);
    drawTower(picture, frontR, frontY, towerRadius, citadel ? 17.0f : 14.0f, livery, 7);
    // Only citadels get the two smaller towers flanking the gate.
    if (citadel) {
        drawTower(picture, 19, frontY, 3.8f, 13, livery, 8);
        drawTower(picture, 37, frontY, 3.8f, 13, livery, 9);
    }
    // The back tower's cone apex is backY - 11 - (towerRadius - 0.5) × 1.9. This uses the full
    // radius, so the flag starts 0.95 above the apex: 18.45 against 19.4 for a fortress. A citadel
    // flies only the left one, since its keep carries the other.
    ownerBanner(picture, backL, backY - 11 - towerRadius * 1.9f, 7, livery);
    if (!citadel) ownerBanner(picture, backR, backY - 11 - towerRadius * 1.9f, 7, livery);
    outline(picture, rgb(20, 16, 14, 150), 140);
}

// Ground patch, glow, scored ring and centre star go down first, then eight standing stones in y
// order. Each stone gets a shadow, a dark silhouette, a lit left half, its own glow and two rune
// strokes.
void drawRuneRing(Picture& picture, Owner owner) {
    const Livery livery = liveryOf(owner);
    const float cx = 28, cy = 44, rx = 18, ry = 11;
    // Stone colour comes from the owner, not livery.stone: darker for the ShadowLords and the same
    // pale grey for Galanor and unheld rings.
    Rgba stone = owner == Owner::ShadowLords ? rgb(84, 78, 80) : rgb(150, 148, 140);

    fillEllipse(picture, cx, cy, rx + 3, ry + 3, rgb(110, 100, 80, 150), 3.0f);
    radialGlow(picture, cx, cy, rx, withAlpha(livery.runeGlow, 0.55f));
    // The ring scored into the ground, and the mark at its heart.
    for (int i = 0; i < 40; ++i) {
        // Forty straight segments trace an ellipse at 0.62 of the stone ring's radii.
        const float a = 6.2832f * static_cast<float>(i) / 40.0f,
                    b = 6.2832f * static_cast<float>(i + 1) / 40.0f;
        drawLine(picture, {cx + std::cos(a) * rx * 0.62f, cy + std::sin(a) * ry * 0.62f},
                 {cx + std::cos(b) * rx * 0.62f, cy + std::sin(b) * ry * 0.62f}, 1.0f,
                 withAlpha(livery.runeGlow, 0.9f));
    }
    drawEmblem(picture, Emblem::Star, cx, cy, 7,
               withAlpha(mix(livery.runeGlow, rgb(255, 255, 255), 0.5f), 0.95f), rgb(0, 0, 0, 0));

    struct Stone {
        float angle, x, y;
    };
    std::vector<Stone> stones;
    for (int i = 0; i < 8; ++i) {
        // The half-step offset places stones at 22.5°, 67.5° and so on, so none stands straight
        // beside, above or below the centre.
        const float angle = 6.2832f * (static_cast<float>(i) + 0.5f) / 8.0f;
        stones.push_back({angle, cx + std::cos(angle) * rx, cy + std::sin(angle) * ry});
    }
    // Sorted by y so lower, nearer stones overlap the ones behind them.
    std::sort(stones.begin(), stones.end(),
              [](const Stone& a, const Stone& b) { return a.y < b.y; });
    // A fixed seed per owner makes the stone sizes repeat from run to run; since the sorted order
    // is fixed too, each stone keeps its height and width.
    Rng rng(owner == Owner::None ? 11u : owner == Owner::Galanor ? 12u : 13u);
    for (const Stone& s : stones) {
        const float h = rng.range(9.0f, 12.0f), w = rng.range(2.4f, 3.2f);
        fillEllipse(picture, s.x + 2, s.y + 0.5f, w + 1.5f, 1.6f, rgb(0, 0, 0, 90), 1.5f);
        // The full silhouette in a darker tone, then its left half up to s.x in full colour, lit
        // from the left like the fortress.
        fillPolygon(picture,
                    {{s.x - w, s.y},
                     {s.x - w + 0.4f, s.y - h + 1.5f},
                     {s.x - 0.3f, s.y - h},
                     {s.x + w - 0.6f, s.y - h + 1.0f},
                     {s.x + w, s.y}},
                    scaled(stone, 0.7f));
        fillPolygon(
            picture,
            {{s.x - w, s.y}, {s.x - w + 0.4f, s.y - h + 1.5f}, {s.x - 0.3f, s.y - h}, {s.x, s.y}},
            stone);
        // A rune on the face, glowing.
        radialGlow(picture, s.x, s.y - h * 0.5f, 4.5f, withAlpha(livery.runeGlow, 0.6f));
        const Rgba rune = mix(livery.runeGlow, rgb(255, 255, 255), 0.35f);
        drawLine(picture, {s.x - 0.2f, s.y - h * 0.75f}, {s.x - 0.2f, s.y - h * 0.25f}, 0.8f, rune,
                 0.7f);
        drawLine(picture, {s.x - 0.2f, s.y - h * 0.6f}, {s.x + 1.2f, s.y - h * 0.45f}, 0.8f, rune,
                 0.7f);
    }
    if (owner != Owner::None) ownerBanner(picture, 42, 34, 26, livery);
    outline(picture, rgb(20, 16, 14, 120), 200);
}

// --- The classic set ----------------------------------------------------------

const Rgba kInk = rgb(36, 30, 26);

// A square of half-size 12, or 15 for the citadel, centred at (28, 40). It has a 1-pixel ink
// border, a pale 3-pixel wall band round a brown courtyard, and an 8-pixel square tower at each
// corner with a 6-pixel pale top.
void classicFortress(Picture& picture, bool citadel) {
    const float half = citadel ? 15.0f : 12.0f, cy = 40.0f;
    fillRect(picture, 28 - half - 1, cy - half - 1, 28 + half + 1, cy + half + 1, kInk);
    fillRect(picture, 28 - half, cy - half, 28 + half, cy + half, rgb(190, 180, 160));
    fillRect(picture, 28 - half + 3, cy - half + 3, 28 + half - 3, cy + half - 3,
             rgb(150, 128, 96));
    // The four sign combinations of ±half place one tower on each corner of the wall square.
    for (float dx : {-half, half})
        for (float dy : {-half, half}) {
            fillRect(picture, 28 + dx - 4, cy + dy - 4, 28 + dx + 4, cy + dy + 4, kInk);
            fillRect(picture, 28 + dx - 3, cy + dy - 3, 28 + dx + 3, cy + dy + 3,
                     rgb(200, 190, 170));
        }
    // The citadel adds an inked central keep, 14 wide, with a red triangle on it.
    if (citadel) {
        fillRect(picture, 21, cy - 7, 35, cy + 7, kInk);
        fillRect(picture, 22, cy - 6, 34, cy + 6, rgb(200, 190, 170));
        fillPolygon(picture, {{28, cy - 5}, {33, cy + 4}, {23, cy + 4}}, rgb(170, 40, 40));
    }
}

void classicRuneRing(Picture& picture) {
    // Eight inked stones on an ellipse of radii 15 and 12 round (28, 40), starting at angle 0 to
    // the right of the centre, round an inked disc.
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / 8.0f;
        const float x = 28 + std::cos(a) * 15, y = 40 + std::sin(a) * 12;
        fillRect(picture, x - 2.5f, y - 3.5f, x + 2.5f, y + 3.5f, kInk);
        fillRect(picture, x - 1.5f, y - 2.5f, x + 1.5f, y + 2.5f, rgb(180, 180, 184));
    }
    fillCircle(picture, 28, 40, 4.5f, kInk);
    fillCircle(picture, 28, 40, 3.5f, rgb(120, 200, 240));
}

// The unheld place on its own ground: a flagstone apron round the walls, or
// a ring of paving under the standing stones, fraying into trampled earth.
Picture onPaving(const Picture& feature, bool rune) {
    // Ground first, then paving, then the feature at the origin. Because feature and tile have the
    // same size, the unheld place keeps the layout of the held pieces; the paving centres match
    // the ring at (28, 44) and the fortress at (28, 40).
    Picture tile = earthTile();
    if (rune)
        paveRings(tile, 28, 44, 27, 19, 21);
    else
        paveCourses(tile, 28, 40, 31, 34, 22);
    drawPicture(tile, feature, 0, 0);
    return tile;
}

// Only pixels inside the hex get the classic place colour, so the corners stay transparent; a
// faint hex stroke is laid over the rim.
Picture classicGround() {
    Picture tile = transparentPicture(kTileWidth, kTileHeight);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (insideHex(x, y)) tile.at(x, y) = classicPlaceColour(x, y);
    strokeHex(tile, 0.0f, 1.0f, rgb(0, 0, 0, 70));
    return tile;
}

// The feature alone on a transparent tile: held pieces carry no ground of their own.
Picture place(bool rune, bool citadel, Owner owner) {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    if (rune)
        drawRuneRing(picture, owner);
    else
        drawFortress(picture, owner, citadel);
    return picture;
}

} // namespace

// Matches exact file names: a g or s prefix picks the owner, bare names give the unheld place on
// paving, Old names the classic set, and the two bridge names go to map_bridge. Any other name
// returns an empty optional.
std::optional<Picture> paintPlacePicture(const Entry& entry) {
    const std::string_view name = entry.name;
    if (name == "gFortress.png") return place(false, false, Owner::Galanor);
    if (name == "gCitadel.png") return place(false, true, Owner::Galanor);
    if (name == "gRuneRing.png") return place(true, false, Owner::Galanor);
    if (name == "sFortress.png") return place(false, false, Owner::ShadowLords);
    if (name == "sCitadel.png") return place(false, true, Owner::ShadowLords);
    if (name == "sRuneRing.png") return place(true, false, Owner::ShadowLords);
    if (name == "fortress.png") return onPaving(place(false, false, Owner::None), false);
    if (name == "citadel.png") return onPaving(place(false, true, Owner::None), false);
    if (name == "runeRing.png") return onPaving(place(true, false, Owner::None), true);
    if (name == "Oldfortress.png" || name == "Oldcitadel.png" || name == "OldruneRing.png") {
        Picture tile = classicGround();
        // The rune ring is tested first; any other Old name is a fortress, and it is a citadel
        // only for Oldcitadel.png.
        if (name == "OldruneRing.png")
            classicRuneRing(tile);
        else
            classicFortress(tile, name == "Oldcitadel.png");
        return tile;
    }
    if (name == "bridge.png") return paintedBridge();
    if (name == "bridgeOld.png") return classicBridge();
    return std::nullopt;
}

} // namespace assets::map
