// The 150 × 150 pictures of the story and instruction pages: places of
// Galanor, the speakers of the story panels, and the two controls pictures
// of the About pages, each a painted vignette in a carved frame.
#include "assets/generator/heraldry.h"
#include "assets/generator/map_painters.h"
#include "assets/generator/screen_materials.h"
#include "assets/generator/screen_painters.h"

#include <cmath>
#include <functional>
#include <map>

namespace assets {

namespace {

// Width in pixels of the carved border that `frameVignette` paints around every photo; it is
// applied last, over the scene, grain and vignette.
constexpr int kFrame = 6;

// Fills rows 0 up to the horizon with the gradient, then lays white wisps only where the noise
// exceeds 0.5: a noise of 0.8 gives a blend of 0.25 × 0.3 × 2 = 0.15. Dividing x by 30 but y by 10
// stretches the wisps sideways. A horizon of 150 covers the whole picture as a plain backdrop.
void sky(Picture& p, Rgba top, Rgba horizon, float horizonY) {
    verticalGradient(p, 0, static_cast<int>(horizonY), top, horizon);
    // Uses the same truncated horizon as the gradient, so wisps fall only on sky rows.
    for (int y = 0; y < static_cast<int>(horizonY); ++y)
        for (int x = 0; x < p.width(); ++x)
            blend(p, x, y, rgb(255, 255, 255),
                  0.25f * std::max(0.0f, fbm(x / 30.0f, y / 10.0f, 71, 4) - 0.5f) * 2.0f);
}

// Rolling land from `y` down: a ridge of fractal noise, textured.
void land(Picture& p, float y, float amplitude, Rgba colour, std::uint32_t seed) {
    // Each column gets its own ridge height, and the land fills from that ridge to the bottom
    // edge. Later calls paint over earlier ones, so scenes call it back to front.
    for (int x = 0; x < p.width(); ++x) {
        // Higher noise lifts the ridge above `y`: with amplitude 25 and noise 0.4, the ridge sits
        // 10 pixels above `y`.
        const float ridge = y - amplitude * fbm(x / 40.0f, 0.5f, seed, 4);
        // Clamped to 0 so ridges lifted above the top edge start on row 0.
        for (int py = std::max(0, static_cast<int>(ridge)); py < p.height(); ++py) {
            const float n = fbm(x / 8.0f, py / 8.0f, seed + 1, 3);
            // Brightness falls by 0.2 for every 60 pixels below the ridge. The coverage term
            // softens the top pixel: a ridge at 100.4 gives row 100 a coverage of 0.6.
            blend(p, x, py, scaled(colour, 0.8f + 0.35f * n + 0.2f * (py - ridge) / -60.0f),
                  std::min(1.0f, py + 1.0f - ridge));
        }
    }
}

// A castle roofed in its legion's colour, the legion's banner on the keep.
void castle(Picture& p, float cx, float base, float s, Rgba stone, const Arms& arms) {
    // All offsets are multiplied by `s`, and `base` is the ground line; the roofs are the legion's
    // field colour darkened by a fifth.
    const Rgba roof = scaled(arms.field, 0.8f);
    fillRect(p, cx - 30 * s, base - 22 * s, cx + 30 * s, base, stone);
    // Battlements are 3s wide and 4s high, set every 6s along the wall top.
    for (float x = cx - 30 * s; x < cx + 30 * s; x += 6 * s)
        fillRect(p, x, base - 26 * s, x + 3 * s, base - 22 * s, stone);
    // The side towers at ±30 are drawn before the keep at 0, so the taller, wider keep (55s high,
    // half-width 9s against 38s and 7s) overlaps them.
    for (float tx : {-30.0f, 30.0f, 0.0f}) {
        const float height = tx == 0 ? 55 * s : 38 * s, half = tx == 0 ? 9 * s : 7 * s;
        fillRect(p, cx + tx * s - half, base - height, cx + tx * s + half, base, stone);
        // Darkens the right 35 % of each tower, from 0.3 × half to half, as its shaded side.
        fillRect(p, cx + tx * s + half * 0.3f, base - height, cx + tx * s + half, base,
                 rgb(0, 0, 0, 50));
        // The roof overhangs the tower by 0.3 × half on each side and peaks 22s above its top.
        fillPolygon(p,
                    {{cx + tx * s - half * 1.3f, base - height},
                     {cx + tx * s, base - height - 22 * s},
                     {cx + tx * s + half * 1.3f, base - height}},
                    roof);
        // A window slit 3s wide and 6s tall, starting 8s below the top of the tower.
        fillRect(p, cx + tx * s - 1.5f * s, base - height + 8 * s, cx + tx * s + 1.5f * s,
                 base - height + 14 * s, rgb(30, 20, 15));
    }
    // 77s is the keep's 55s plus its 22s roof, so the banner stands at the roof peak.
    drawBanner(p, cx, base - 77 * s, 15 * s, 14 * s, arms.field, arms.charge);
    // Gate 12s wide with corners of radius 5s, drawn last over the wall.
    fillRoundedRect(p, cx - 6 * s, base - 14 * s, cx + 6 * s, base, 5 * s, rgb(40, 26, 16));
}

// A lord of a legion: robed in its field colour, trimmed in its charge, its
// emblem on the brooch at the neck.
struct Bust {
    // Chooses the arms that colour the robe, trim, brooch, hood and, for the dark crown, the
    // spikes.
    Legion legion;
    Rgba skin, beard;
    float beardLength; // 0: clean-shaven
    // Hood and DarkCrown both draw a hood behind the face; only the other hat kinds add shapes
    // after the face.
    enum class Hat { Hood, Crown, Helm, DarkCrown } hat;
    // A colour with red above 200 and green below 100 also gives glowing eyes and lowered brow
    // ends.
    Rgba eyes;
};

// Coordinates are fixed for a 150 × 150 picture with the face centred at (75, 62). The order sets
// the overlaps: robe and brooch, hood, face, eyes and brows, glow, nose, beard, mouth, then the
// hat, so crowns and helms cover the forehead.
void bust(Picture& p, const Bust& b) {
    const float cx = 75, cy = 62;
    const Arms& arms = armsOf(b.legion);
    shadedPolygon(p, {{10, 150}, {22, 108}, {50, 94}, {100, 94}, {128, 108}, {140, 150}},
                  arms.field);
    // The two trim lines meet at the brooch centre (75, 130).
    drawLine(p, {50, 96}, {75, 130}, 3, arms.charge);
    drawLine(p, {100, 96}, {75, 130}, 3, arms.charge);
    // Rim disc of radius 9 and an inner disc of 7.5 form a 1.5-pixel ring, with the emblem drawn
    // over the inner disc.
    fillCircle(p, cx, 128, 9, arms.rim);
    fillCircle(p, cx, 128, 7.5f, scaled(arms.field, 0.85f));
    drawEmblem(p, arms.emblem, cx, 128, 11, arms.charge, scaled(arms.field, 0.85f));
    if (b.hat == Bust::Hat::Hood || b.hat == Bust::Hat::DarkCrown)
        shadedPolygon(p, {{cx - 36, 104}, {cx - 32, 40}, {cx, 16}, {cx + 32, 40}, {cx + 36, 104}},
                      scaled(arms.field, 0.9f));
    shadedEllipse(p, cx, cy, 22, 28, b.skin);
    for (float side : {-1.0f, 1.0f}) {
        fillEllipse(p, cx + side * 9, cy - 3, 4.5f, 2.2f, b.eyes);
        // Each brow runs from the inner end (cx ± 4, cy − 8) to the outer end at cy − 9; with red
        // eyes the offset is −3, which moves the outer end down to cy − 6.
        drawLine(p, {cx + side * 4, cy - 8},
                 {cx + side * 15, cy - 9 - (b.eyes.r > 200 && b.eyes.g < 100 ? -3 : 0)}, 2,
                 scaled(b.beard, 0.7f));
    }
    if (b.eyes.r > 200 && b.eyes.g < 100)
        for (float side : {-1.0f, 1.0f})
            radialGlow(p, cx + side * 9, cy - 3, 9, rgb(255, 40, 0, 160));
    drawLine(p, {cx, cy - 2}, {cx - 2, cy + 9}, 2, scaled(b.skin, 0.75f));
    // The three lower points of the beard move down by `beardLength`. Depth 0.6 gives flatter
    // shading than a body.
    if (b.beardLength > 0)
        shadedPolygon(p,
                      {{cx - 20, cy + 6},
                       {cx + 20, cy + 6},
                       {cx + 12, cy + 18 + b.beardLength},
                       {cx, cy + 24 + b.beardLength},
                       {cx - 12, cy + 18 + b.beardLength}},
                      b.beard, 0.6f);
    // Drawn after the beard so the mouth stays visible over it.
    drawLine(p, {cx - 6, cy + 14}, {cx + 6, cy + 14}, 2, rgb(90, 40, 30));
    switch (b.hat) {
    case Bust::Hat::Crown:
        // A band of five points; the middle point dips to cy − 30 between the two tallest at cy −
        // 42. A blue jewel sits at cy − 24.
        fillPolygon(p,
                    {{cx - 22, cy - 18},
                     {cx - 24, cy - 36},
                     {cx - 14, cy - 28},
                     {cx - 7, cy - 42},
                     {cx, cy - 30},
                     {cx + 7, cy - 42},
                     {cx + 14, cy - 28},
                     {cx + 24, cy - 36},
                     {cx + 22, cy - 18}},
                    rgb(230, 190, 70));
        fillCircle(p, cx, cy - 24, 3, rgb(40, 80, 200));
        break;
    // The helm covers the head down to cy − 8, and a gilt band sits just above its rim at cy − 10.
    case Bust::Hat::Helm:
        shadedPolygon(p,
                      {{cx - 26, cy - 8},
                       {cx - 24, cy - 30},
                       {cx, cy - 42},
                       {cx + 24, cy - 30},
                       {cx + 26, cy - 8}},
                      rgb(150, 150, 160));
        drawLine(p, {cx - 26, cy - 10}, {cx + 26, cy - 10}, 4, rgb(200, 160, 70));
        break;
    case Bust::Hat::DarkCrown:
        // Four spikes whose tips are pushed outward by the factor 1.3, so the outer ones splay.
        for (float x : {-16.0f, -6.0f, 6.0f, 16.0f})
            fillPolygon(p, {{cx + x - 4, cy - 30}, {cx + x * 1.3f, cy - 54}, {cx + x + 4, cy - 30}},
                        scaled(arms.charge, 0.85f));
        break;
    case Bust::Hat::Hood:
        break;
    }
}

// The crown of the stone rises 8 % above its shoulders. The two pale blue rune strokes match the
// glow of the rune ring scene.
void standingStone(Picture& p, float x, float base, float height, float width) {
    shadedPolygon(p,
                  {{x - width, base},
                   {x - width * 0.8f, base - height},
                   {x, base - height * 1.08f},
                   {x + width * 0.8f, base - height},
                   {x + width, base}},
                  rgb(130, 126, 120));
    drawLine(p, {x, base - height * 0.7f}, {x, base - height * 0.35f}, 1.5f, rgb(120, 220, 255));
    drawLine(p, {x - width * 0.4f, base - height * 0.55f}, {x + width * 0.4f, base - height * 0.5f},
             1.2f, rgb(120, 220, 255));
}

// The key face stops at y + 26 but the dark body at y + 30, leaving a thicker lower lip. The
// letter is centred at (x + 15, y + 13), and `lit` turns the face gold.
void keyCap(Picture& p, const Typeface& face, float x, float y, char letter, bool lit) {
    fillRoundedRect(p, x, y, x + 30, y + 30, 5, rgb(30, 26, 24));
    fillRoundedRect(p, x + 1.5f, y + 1.5f, x + 28.5f, y + 26, 4,
                    lit ? rgb(235, 200, 110) : rgb(210, 204, 192));
    LetterStyle style;
    style.top = style.bottom = rgb(40, 30, 20);
    letterCentred(p, face.render(std::string(1, letter), 18), static_cast<int>(x + 15),
                  static_cast<int>(y + 13), style);
}

// Draws cell 0 of another catalogue picture painted by this painter.
void stamp(Picture& p, std::string_view name, int x, int y, const PaintContext& context) {
    // A linear search of the catalogue by name; a name that matches no entry draws nothing.
    for (const Entry& entry : catalogue()) {
        if (entry.name != name) continue;
        // Each call repaints the whole source picture, then copies only its first `cellWidth`
        // columns, so multi-cell strips contribute cell 0.
        const std::optional<Picture> source = paintControlPicture(entry, context);
        Picture cell = transparentPicture(entry.cellWidth, entry.height);
        for (int cy = 0; cy < entry.height; ++cy)
            for (int cx = 0; cx < entry.cellWidth; ++cx)
                cell.at(cx, cy) = source->at(cx, cy);
        drawPicture(p, cell, x, y);
        return;
    }
}

using Scene = std::function<void(Picture&, const PaintContext&)>;

// Each scene paints the bare picture back to front; `paintPhotoPicture` adds grain, vignette and
// frame afterwards. The keys are string literals, which outlive the static table.
const std::map<std::string_view, Scene>& scenes() {
    static const std::map<std::string_view, Scene> table = {
        {"photo-citadel.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(70, 110, 180), rgb(210, 200, 170), 100);
             // Far land at 100 first, then the castle on ground at 118, then near land at 140,
             // which covers the castle's foot.
             land(p, 100, 25, rgb(80, 120, 60), 11);
             // The Yarthros Citadel, in the arms of Rovanium.
             castle(p, 75, 118, 1.0f, rgb(190, 184, 170), armsOf(Legion::Rovanium));
             land(p, 140, 10, rgb(70, 110, 50), 12);
         }},
        {"photo-shadowRizu.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(20, 6, 10), rgb(120, 20, 20), 150);
             // The red eye colour switches on the eye glow and the lowered brows in `bust`.
             bust(p, {Legion::ShadowLords, rgb(150, 140, 150), rgb(60, 60, 60), 0,
                      Bust::Hat::DarkCrown, rgb(255, 40, 20)});
         }},
        {"photo-runeRing.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(20, 30, 70), rgb(90, 80, 120), 95);
             land(p, 95, 12, rgb(60, 90, 60), 21);
             // The glow is drawn before the stones so it shows behind them.
             radialGlow(p, 75, 100, 60, rgb(120, 220, 255, 150));
             for (int i = 0; i < 7; ++i) {
                 // Back arc: angles from 0.1π to 0.9π in steps of 0.8π / 6, so sin stays positive
                 // and the stones lie between y 91 and 103; at i = 0, x = 75 − 55 × 0.951 ≈ 22.7.
                 const float a = 3.14159f * (0.1f + i * 0.8f / 6.0f);
                 standingStone(p, 75 - 55 * std::cos(a), 95 + 12 * std::sin(a) - 4, 30, 7);
             }
             for (int i = 0; i < 5; ++i) {
                 // Front arc: angles from 1.2π to 1.8π give negative sines, so the stones come
                 // lower. At i = 2 the angle is 1.5π, giving (75, 136). The front stones are
                 // larger and drawn after the back ones.
                 const float a = 3.14159f * (1.2f + i * 0.6f / 4.0f);
                 standingStone(p, 75 - 60 * std::cos(a), 118 - 18 * std::sin(a), 42, 9);
             }
         }},
        {"photo-farm.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(90, 140, 210), rgb(230, 220, 180), 80);
             land(p, 80, 10, rgb(110, 150, 60), 31);
             // Six alternating furrow strips run from the bottom edge and narrow toward y 88, all
             // half-translucent at alpha 200.
             for (int i = 0; i < 6; ++i)
                 fillPolygon(p,
                             {{-20.0f + i * 32, 150},
                              {10.0f + i * 32, 150},
                              {60.0f + i * 6, 88},
                              {55.0f + i * 6, 88}},
                             i % 2 ? rgb(200, 170, 70, 200) : rgb(120, 150, 50, 200));
             shadedPolygon(p, {{88, 100}, {88, 78}, {120, 78}, {120, 100}}, rgb(210, 190, 150));
             fillPolygon(p, {{84, 80}, {104, 62}, {124, 80}}, rgb(150, 60, 40));
             fillRect(p, 100, 88, 107, 100, rgb(70, 45, 25));
             map::drawTree(p, 40, 92, 26, 33);
         }},
        {"photo-trees.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(100, 150, 200), rgb(220, 230, 200), 70);
             land(p, 70, 8, rgb(60, 100, 50), 41);
             // A fixed seed gives the same wood on every run. Each of the 4 rows lies 22 pixels
             // lower and 10 pixels taller, and later rows overlap earlier ones.
             Rng rng(42);
             for (int row = 0; row < 4; ++row)
                 for (int i = 0; i < 6; ++i)
                     map::drawConifer(p, rng.range(0, 150), 80.0f + row * 22, 30.0f + row * 10,
                                      false, rng.next());
         }},
        {"photo-mine.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(110, 130, 170), rgb(210, 200, 190), 90);
             map::drawPeak(p, 75, 130, 80, 110, false, 51);
             // Tunnel mouth on the peak, then two posts and a lintel framing it.
             fillRoundedRect(p, 58, 96, 92, 132, 14, rgb(15, 10, 8));
             drawLine(p, {56, 132}, {56, 100}, 5, rgb(110, 75, 40));
             drawLine(p, {94, 132}, {94, 100}, 5, rgb(110, 75, 40));
             drawLine(p, {52, 100}, {98, 100}, 6, rgb(120, 85, 45));
             // The low land at 135 covers the bases of the peak and the posts, before the rail and
             // the cart with its heap are drawn in front.
             land(p, 135, 6, rgb(110, 100, 90), 52);
             drawLine(p, {40, 146}, {110, 146}, 2, rgb(60, 60, 66));
             fillRect(p, 96, 126, 124, 142, rgb(90, 60, 35));
             fillEllipse(p, 110, 126, 14, 5, rgb(230, 190, 80));
         }},
        {"photo-snow.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(150, 170, 200), rgb(230, 235, 245), 110);
             map::drawPeak(p, 45, 120, 60, 90, true, 61);
             map::drawPeak(p, 110, 125, 55, 75, true, 62);
             land(p, 118, 14, rgb(235, 240, 250), 63);
             Rng rng(64);
             // Ninety flakes scattered over the whole picture, over peaks and land alike.
             for (int i = 0; i < 90; ++i)
                 fillCircle(p, rng.range(0, 150), rng.range(0, 150), rng.range(0.6f, 1.4f),
                            rgb(255, 255, 255, 220));
         }},
        {"photo-olphid.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(30, 20, 60), rgb(90, 60, 130), 150);
             radialGlow(p, 128, 40, 26, rgb(140, 200, 255, 220));
             // The staff is drawn before the bust, so the robe covers its lower part. The orb at
             // its tip is drawn after the bust so it stays on top.
             drawLine(p, {128, 40}, {122, 150}, 4, rgb(90, 60, 30));
             bust(p, {Legion::Imryth, rgb(220, 190, 160), rgb(235, 235, 235), 28, Bust::Hat::Hood,
                      rgb(30, 30, 50)});
             fillCircle(p, 128, 40, 6, rgb(220, 245, 255));
         }},
        {"photo-yarthros.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(60, 100, 170), rgb(200, 190, 160), 150);
             bust(p, {Legion::Rovanium, rgb(225, 185, 150), rgb(120, 80, 40), 0, Bust::Hat::Crown,
                      rgb(40, 60, 90)});
         }},
        {"photo-oberdon.png",
         [](Picture& p, const PaintContext&) {
             sky(p, rgb(150, 175, 205), rgb(235, 240, 250), 150);
             bust(p, {Legion::Morgalion, rgb(215, 170, 140), rgb(200, 120, 50), 36, Bust::Hat::Helm,
                      rgb(40, 30, 20)});
         }},
        {"photo-keys.png",
         [](Picture& p, const PaintContext& context) {
             sky(p, rgb(60, 44, 30), rgb(90, 66, 44), 150);
             const Typeface face = titleFace(context);
             // The movement keys as they lie on the keyboard: a hexagon around D.
             keyCap(p, face, 34, 30, 'E', false);
             keyCap(p, face, 68, 30, 'R', false);
             keyCap(p, face, 17 + 25, 64, 'S', false);
             keyCap(p, face, 51 + 25, 64, 'D', true);
             keyCap(p, face, 85 + 25, 64, 'F', false);
             keyCap(p, face, 50 + 10, 98, 'X', false);
             keyCap(p, face, 84 + 10, 98, 'C', false);
         }},
        {"photo-buttons.png",
         [](Picture& p, const PaintContext& context) {
             sky(p, rgb(60, 40, 24), rgb(90, 62, 36), 150);
             // Origin of the arrow cluster, with the `mouseSelect` cell in the middle.
             const int x = 28, y = 14;
             stamp(p, "arrow-top-left.png", x + 15, y + 1, context);
             stamp(p, "arrow-top-right.png", x + 58, y + 1, context);
             stamp(p, "arrow-left.png", x + 3, y + 22, context);
             stamp(p, "mouseSelect.png", x + 37, y + 21, context);
             stamp(p, "arrow-right.png", x + 68, y + 22, context);
             stamp(p, "arrow-bottom-left.png", x + 15, y + 41, context);
             stamp(p, "arrow-bottom-right.png", x + 58, y + 41, context);
             const char* const buttons[] = {"buttonH.png", "buttonN.png", "buttonStack.png",
                                            "buttonT.png", "buttonO.png", "buttonG.png"};
             // Two columns 58 apart and three rows 22 apart from y 74: i = 3 lands at (78, 96).
             for (int i = 0; i < 6; ++i)
                 stamp(p, buttons[i], 20 + (i % 2) * 58, 74 + (i / 2) * 22, context);
         }},
    };
    return table;
}

} // namespace

// Names outside the table return std::nullopt.
std::optional<Picture> paintPhotoPicture(const Entry& entry, const PaintContext& context) {
    const auto scene = scenes().find(entry.name);
    if (scene == scenes().end()) return std::nullopt;
    // Every scene paints onto a fresh picture of the entry's size.
    Picture picture(entry.width, entry.height);
    scene->second(picture, context);
    // Fine grain and a mild vignette go over the whole scene. The frame is painted last, so the
    // border itself is neither grained nor darkened.
    grain(picture, 3.0f, 0.06f, 700);
    vignette(picture, 0.5f);
    frameVignette(picture, kFrame);
    return picture;
}

} // namespace assets
