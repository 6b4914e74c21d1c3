// The title screen: a dark citadel on a crag under a blood-red dusk, with
// the game's name lettered across the sky. Painted in proportions of the
// picture, so both resolutions show the same scene.
#include "assets/generator/screen_materials.h"
#include "assets/generator/screen_painters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets {

namespace {

void paintSky(Picture& picture, float horizon) {
    const float w = static_cast<float>(picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        const float t = std::min(1.0f, y / horizon);
        const Rgba base = t < 0.6f ? mix(rgb(8, 6, 22), rgb(60, 16, 40), t / 0.6f)
                                   : mix(rgb(60, 16, 40), rgb(190, 60, 30), (t - 0.6f) / 0.4f);
        for (int x = 0; x < picture.width(); ++x) {
            // Long torn clouds, darker than the sky and lit from below.
            const float cloud = fbm(x / (w * 0.18f), y / (w * 0.035f), 501, 5);
            const float shape = std::clamp((cloud - 0.5f) * 3.0f, 0.0f, 1.0f);
            Rgba colour = mix(base, scaled(base, 0.45f), shape * 0.8f);
            colour = mix(colour, rgb(230, 110, 60), shape * (1.0f - shape) * t * 0.7f);
            picture.at(x, y) = colour;
        }
    }
}

// A mountain range whose ridge height is fractal noise along the columns.
void paintRange(Picture& picture, float baseY, float amplitude, float featureWidth, Rgba colour,
                Rgba rim, std::uint32_t seed) {
    const int w = picture.width();
    for (int x = 0; x < w; ++x) {
        const float n = fbm(x / featureWidth, 0.5f, seed, 5);
        const float ridge = baseY - amplitude * (n - 0.3f) * 2.0f;
        const float slope = fbm((x + 1) / featureWidth, 0.5f, seed, 5) - n;
        for (int y = std::max(0, static_cast<int>(ridge)); y < picture.height(); ++y) {
            const float depth = (y - ridge) / amplitude;
            const float rock = fbm(x / 9.0f, y / 9.0f, seed + 3, 3);
            Rgba c = scaled(colour, 0.8f + 0.4f * rock);
            // Slopes falling to the right catch the sunset.
            if (slope > 0)
                c = mix(c, rim, std::min(0.6f, slope * 40.0f) * std::max(0.0f, 1 - depth * 4.0f));
            // The ridge row is covered only in part: a smooth skyline.
            blend(picture, x, y, c, std::min(1.0f, static_cast<float>(y) + 1.0f - ridge));
        }
    }
}

void window(Picture& picture, float x, float y, float s) {
    radialGlow(picture, x, y, s * 3.0f, rgb(255, 150, 40, 140));
    fillRect(picture, x - s * 0.35f, y - s * 0.7f, x + s * 0.35f, y + s * 0.7f, rgb(255, 210, 110));
}

void tower(Picture& picture, float cx, float base, float width, float height, float s) {
    const Rgba stone = rgb(26, 20, 28);
    const float top = base - height;
    fillRect(picture, cx - width / 2, top, cx + width / 2, base, stone);
    // The sunset side of the tower.
    fillRect(picture, cx + width * 0.2f, top, cx + width / 2, base, rgb(70, 30, 30, 150));
    for (int i = 0; i < 3; ++i) {
        const float mx = cx - width / 2 + width * (i + 0.5f) / 3.0f;
        fillRect(picture, mx - width * 0.1f, top - s * 1.6f, mx + width * 0.1f, top, stone);
    }
    fillPolygon(picture,
                {{cx - width * 0.62f, top - s * 1.6f},
                 {cx, top - height * 0.55f},
                 {cx + width * 0.62f, top - s * 1.6f}},
                rgb(40, 12, 16));
    drawLine(picture, {cx, top - height * 0.55f}, {cx, top - height * 0.75f}, s * 0.4f, stone);
    fillPolygon(picture,
                {{cx, top - height * 0.75f},
                 {cx + s * 3.0f, top - height * 0.71f},
                 {cx, top - height * 0.67f}},
                rgb(160, 10, 10));
    for (float wy = top + s * 4.0f; wy < base - s * 3.0f; wy += s * 11.0f)
        window(picture, cx, wy, s);
}

// The crag's outline: a flat top for the citadel and two ragged flanks
// stepping down in ledges to the foothills.
std::vector<Point> cragOutline(float cx, float base, float s) {
    std::vector<Point> outline;
    const int steps = 16;
    for (int i = steps; i >= 0; --i) { // left flank, from the foot up
        const float t = static_cast<float>(i) / steps;
        const float jag = (fbm(t * 5.0f, 0.3f, 611, 3) - 0.5f) * 14.0f * s;
        const float ledge = (i % 4 == 1) ? -4.0f * s : 0.0f;
        outline.push_back(
            {cx - 40 * s - 42 * s * std::pow(t, 0.8f) + jag + ledge, base - 3 * s + 56 * s * t});
    }
    for (int i = 0; i <= 6; ++i) { // the top, a little uneven
        const float t = static_cast<float>(i) / 6;
        outline.push_back({cx - 40 * s + 78 * s * t, base - 4 * s + 3 * s * std::sin(t * 9.0f)});
    }
    for (int i = 0; i <= steps; ++i) { // right flank, down to the foot
        const float t = static_cast<float>(i) / steps;
        const float jag = (fbm(t * 5.0f, 0.7f, 612, 3) - 0.5f) * 14.0f * s;
        const float ledge = (i % 5 == 2) ? 5.0f * s : 0.0f;
        outline.push_back(
            {cx + 38 * s + 50 * s * std::pow(t, 0.9f) + jag + ledge, base - 1 * s + 54 * s * t});
    }
    return outline;
}

// Rough rock under the moon (upper left, where `moonX` lies): broken facets
// lit on the side facing it, cracks and strata, a rim of sunset on the far
// edges and mist gathering at the foot.
void paintCrag(Picture& picture, float cx, float base, float s, float moonX) {
    Picture mask = transparentPicture(picture.width(), picture.height());
    const std::vector<Point> outline = cragOutline(cx, base, s);
    fillPolygon(mask, outline, rgb(255, 255, 255), 1.2f);
    const float feature = 11.0f * s, top = base - 6 * s, foot = base + 54 * s;
    const Rgba shadow = rgb(20, 12, 20), moonlit = rgb(96, 78, 100), sunset = rgb(170, 62, 40);
    const int x0 = std::max(0, static_cast<int>(cx - 95 * s));
    const int x1 = std::min(picture.width(), static_cast<int>(cx + 100 * s));
    const int y0 = std::max(0, static_cast<int>(top - 2 * s));
    const int y1 = std::min(picture.height(), static_cast<int>(foot + 2 * s));
    const float fromMoon = moonX < cx ? -1.0f : 1.0f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float coverage = mask.at(x, y).a / 255.0f;
            if (coverage <= 0) continue;
            const float fx = x / feature, fy = y / feature;
            const float h = fbm(fx, fy, 620, 4);
            // Facets: the height falls away toward the moon on lit faces.
            const float towardMoon = fbm(fx + fromMoon * 0.35f, fy - 0.25f, 620, 4);
            const float facet = std::clamp((h - towardMoon) * 4.0f, -1.0f, 1.0f);
            // The whole crag turns from the moon toward the far side.
            const float across = (x - cx) / (80 * s) * fromMoon;
            float light = std::clamp(0.4f + 0.3f * facet + 0.5f * across, 0.0f, 1.0f);
            // Cracks where a ridged noise folds over, strata along the rows.
            const float ridge = 1.0f - std::abs(2.0f * fbm(fx * 2.2f, fy * 0.6f, 630, 3) - 1.0f);
            const float strata = std::sin(y / (2.3f * s) + 6.0f * h);
            light *= 1.0f - 0.45f * smoothstep(0.95f, 0.995f, ridge);
            light *= 0.9f + 0.1f * strata;
            Rgba colour = mix(shadow, moonlit, light * light);
            colour = scaled(colour, 0.92f + 0.16f * fbm(x / (2.5f * s), y / (2.5f * s), 640, 2));
            // The sunset behind catches the far edges of the rock.
            const float rim = std::clamp(-across, 0.0f, 1.0f) * smoothstep(0.3f, -0.6f, facet);
            colour = mix(colour, sunset, 0.35f * rim * rim);
            // Mist in the hollow at the foot.
            const float mist = smoothstep(base + 20 * s, foot, static_cast<float>(y));
            colour = mix(colour, rgb(40, 22, 34), 0.7f * mist);
            blend(picture, x, y, colour, coverage);
        }
    }
}

// The road from the foothills to the gate, climbing in switchbacks, with a
// torch burning at each turn.
void paintPath(Picture& picture, float cx, float base, float s) {
    const std::vector<Point> turns = {{cx - 62 * s, base + 52 * s},
                                      {cx + 30 * s, base + 36 * s},
                                      {cx - 30 * s, base + 20 * s},
                                      {cx + 14 * s, base + 8 * s},
                                      {cx, base - 2 * s}};
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        const Point a = turns[i], b = turns[i + 1];
        const float width = s * (1.8f - 0.25f * static_cast<float>(i));
        // Each leg sags a little across the face of the rock.
        Point previous = a;
        for (int step = 1; step <= 8; ++step) {
            const float t = static_cast<float>(step) / 8;
            const Point next{a.x + (b.x - a.x) * t,
                             a.y + (b.y - a.y) * t + 2.5f * s * std::sin(3.14159f * t)};
            // The cut in the rock below the road, then the beaten track.
            drawLine(picture, {previous.x, previous.y + width * 0.7f},
                     {next.x, next.y + width * 0.7f}, width, rgb(12, 6, 10, 110));
            drawLine(picture, previous, next, width, rgb(104, 82, 90, 110));
            previous = next;
        }
    }
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
        radialGlow(picture, turns[i].x, turns[i].y - 2 * s, 6 * s, rgb(255, 150, 50, 150));
        fillCircle(picture, turns[i].x, turns[i].y - 2 * s, 0.8f * s, rgb(255, 220, 140));
    }
}

void paintCitadel(Picture& picture, float cx, float base, float s, float moonX) {
    paintCrag(picture, cx, base, s, moonX);
    paintPath(picture, cx, base, s);
    // Curtain wall, then the towers from the back.
    fillRect(picture, cx - 34 * s, base - 16 * s, cx + 34 * s, base - 2 * s, rgb(30, 22, 30));
    for (float mx = cx - 34 * s; mx < cx + 34 * s; mx += 4 * s)
        fillRect(picture, mx, base - 18.5f * s, mx + 2 * s, base - 16 * s, rgb(30, 22, 30));
    tower(picture, cx - 26 * s, base - 4 * s, 10 * s, 38 * s, s);
    tower(picture, cx + 24 * s, base - 4 * s, 11 * s, 44 * s, s);
    tower(picture, cx, base - 6 * s, 16 * s, 68 * s, s);
    tower(picture, cx - 11 * s, base - 10 * s, 8 * s, 28 * s, s);
    tower(picture, cx + 12 * s, base - 10 * s, 8 * s, 32 * s, s);
    fillRect(picture, cx - 4 * s, base - 12 * s, cx + 4 * s, base - 2 * s, rgb(10, 6, 8));
}

Picture paintSplash(const Entry& entry, const PaintContext& context) {
    Picture picture(entry.width, entry.height);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const float s = w / 800.0f;
    paintSky(picture, h * 0.7f);
    const float moonX = w * 0.22f, moonY = h * 0.45f;
    radialGlow(picture, moonX, moonY, w * 0.12f, rgb(255, 220, 190, 120));
    fillCircle(picture, moonX, moonY, w * 0.035f, rgb(250, 232, 205), 1.5f);
    fillCircle(picture, moonX - w * 0.008f, moonY - h * 0.008f, w * 0.03f, rgb(255, 245, 225, 120),
               4.0f);
    paintRange(picture, h * 0.6f, h * 0.12f, w * 0.25f, rgb(70, 32, 52), rgb(200, 80, 60), 601);
    paintRange(picture, h * 0.72f, h * 0.1f, w * 0.18f, rgb(40, 20, 30), rgb(170, 60, 40), 602);
    paintCitadel(picture, w * 0.66f, h * 0.73f, s * 1.6f, moonX);
    paintRange(picture, h * 0.9f, h * 0.06f, w * 0.12f, rgb(16, 10, 14), rgb(90, 30, 25), 603);
    vignette(picture, 0.7f);

    const Typeface face = titleFace(context);
    LetterStyle title;
    title.top = rgb(255, 240, 180);
    title.bottom = rgb(200, 110, 30);
    title.outline = rgb(50, 0, 0);
    title.outlineWidth = static_cast<int>(3 * s);
    title.shadow = rgb(0, 0, 0, 220);
    title.shadowDx = title.shadowDy = static_cast<int>(4 * s);
    title.shadowBlur = static_cast<int>(3 * s);
    title.glow = rgb(255, 90, 20, 120);
    title.glowRadius = static_cast<int>(8 * s);
    TextMask name = face.render("ShadowLords", static_cast<int>(96 * s));
    for (int size = static_cast<int>(96 * s); name.width > w * 0.82f; size -= 2)
        name = face.render("ShadowLords", size);
    letterCentred(picture, name, static_cast<int>(w / 2), static_cast<int>(h * 0.17f), title);
    LetterStyle subtitle = title;
    subtitle.top = rgb(240, 225, 200);
    subtitle.bottom = rgb(190, 170, 140);
    subtitle.outlineWidth = 2;
    subtitle.glow.a = 0;
    subtitle.shadowDx = subtitle.shadowDy = 2;
    subtitle.shadowBlur = 1;
    letterCentred(picture, face.render("The War for Galanor", static_cast<int>(36 * s)),
                  static_cast<int>(w / 2), static_cast<int>(h * 0.3f), subtitle);
    return picture;
}

} // namespace

std::optional<Picture> paintSplashPicture(const Entry& entry, const PaintContext& context) {
    const std::string_view name = entry.name;
    if (name == "splash800x600.png" || name == "splash1024x768.png")
        return paintSplash(entry, context);
    return std::nullopt;
}

} // namespace assets
