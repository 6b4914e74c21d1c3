// The on-screen controls: the bronze direction pad, the lettered buttons of
// the top bar, the number pad keys, the OK button and the gauntlet pointer.
// Each strip holds the button up (cell 0) and pressed (cell 1).
#include "assets/generator/screen_materials.h"
#include "assets/generator/screen_painters.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace assets {

namespace {

const Rgba kBronze = rgb(150, 100, 45);
const Rgba kInk = rgb(250, 236, 200);
const Rgba kPressedInk = rgb(255, 210, 90);

// A round bronze boss; pressed, it sinks and its light flips.
void boss(Picture& picture, float cx, float cy, float radius, bool pressed) {
    fillCircle(picture, cx + 1, cy + 1.5f, radius, rgb(0, 0, 0, 120), 1.5f);
    fillCircle(picture, cx, cy, radius, rgb(50, 30, 10));
    const Rgba face = pressed ? scaled(kBronze, 0.7f) : kBronze;
    fillCircle(picture, cx, cy, radius - 1.2f, face);
    const float shift = pressed ? 0.3f : -0.3f;
    fillCircle(picture, cx + radius * shift, cy + radius * shift, radius * 0.6f,
               withAlpha(rgb(255, 225, 150), pressed ? 0.25f : 0.45f), radius * 0.5f);
    fillCircle(picture, cx - radius * shift, cy - radius * shift, radius * 0.7f, rgb(40, 20, 0, 70),
               radius * 0.5f);
}

// An arrowhead with a short shaft pointing along (dx, dy).
void arrow(Picture& picture, float cx, float cy, float dx, float dy, float size, Rgba colour) {
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length, px = -uy, py = ux;
    auto at = [&](float along, float across) {
        return Point{cx + ux * along * size + px * across * size,
                     cy + uy * along * size + py * across * size};
    };
    const std::vector<Point> shape = {at(1.0f, 0.0f),    at(0.05f, 0.85f),   at(0.05f, 0.35f),
                                      at(-0.85f, 0.35f), at(-0.85f, -0.35f), at(0.05f, -0.35f),
                                      at(0.05f, -0.85f)};
    std::vector<Point> shadow;
    for (const Point& p : shape)
        shadow.push_back({p.x + 0.8f, p.y + 1.0f});
    fillPolygon(picture, shadow, rgb(30, 15, 0, 180));
    fillPolygon(picture, shape, colour);
}

Picture paintPadButton(const Entry& entry, float dx, float dy) {
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int cell = 0; cell < entry.cells; ++cell) {
        const bool pressed = cell == 1;
        const float cx = cell * entry.cellWidth + entry.cellWidth / 2.0f - 0.5f;
        const float cy = entry.height / 2.0f - 0.5f;
        const float radius = std::min(entry.cellWidth, entry.height) / 2.0f - 1.5f;
        boss(picture, cx, cy, radius, pressed);
        const float nudge = pressed ? 0.7f : 0.0f;
        if (dx == 0 && dy == 0) {
            // The pick-up button: a cut ruby in a gold setting.
            fillCircle(picture, cx + nudge, cy + nudge, radius * 0.55f, rgb(230, 190, 90));
            shadedEllipse(picture, cx + nudge, cy + nudge, radius * 0.42f, radius * 0.42f,
                          pressed ? rgb(255, 60, 50) : rgb(190, 20, 25));
            fillCircle(picture, cx + nudge - radius * 0.15f, cy + nudge - radius * 0.18f, 1.3f,
                       rgb(255, 235, 230));
        } else {
            arrow(picture, cx + nudge, cy + nudge, dx, dy, radius * 0.62f,
                  pressed ? kPressedInk : kInk);
        }
    }
    return picture;
}

// A small plate with bevelled edges and a lettered face.
void plate(Picture& picture, const Typeface& face, int x0, int width, int height,
           const std::string& words, bool pressed) {
    const float left = static_cast<float>(x0), right = left + static_cast<float>(width);
    fillRoundedRect(picture, left, 0, right, static_cast<float>(height), 4, rgb(36, 20, 8));
    fillRoundedRect(picture, left + 1, 1, right - 1, height - 1.0f, 3,
                    pressed ? rgb(92, 26, 20) : rgb(118, 34, 26));
    bevel(picture, x0 + 1, 1, x0 + width - 2, height - 2, 2, pressed, 0.9f);
    LetterStyle style;
    style.top = pressed ? kPressedInk : kInk;
    style.bottom = pressed ? rgb(220, 150, 40) : rgb(215, 190, 150);
    style.outline = rgb(30, 6, 4);
    style.outlineWidth = 1;
    TextMask text = face.render(words, 15);
    for (int size = 14; text.width > width - 6; --size)
        text = face.render(words, size);
    const int nudge = pressed ? 1 : 0;
    letterCentred(picture, text, x0 + width / 2 + nudge, height / 2 + nudge, style);
}

Picture paintPlates(const Entry& entry, const std::string& words, const Typeface& face) {
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int cell = 0; cell < entry.cells; ++cell)
        plate(picture, face, cell * entry.cellWidth, entry.cellWidth, entry.height, words,
              cell == 1);
    return picture;
}

// The pointer: a steel gauntlet, fingertip at the top-left pixel.
// '#' outline, 'o' steel, '+' highlight, '-' shadow, '.' transparent.
Picture paintGauntlet(const Entry& entry) {
    static const char* const rows[] = {
        "##.................", "#+#................", "#+o#...............", "#+o#...............",
        "#+o#...............", "#+o####............", "#+o#+o####.........", "#+o#+o#+o####......",
        "#+o#+o#+o#+o#......", "#+oo+oo+oo+o-#.....", "#+ooooooooooo-#....", "#+ooooooooooo-#....",
        "#+oooooooooo--#....", ".#+ooooooooo--#....", ".#+oooooooo--#.....", "..#+ooooooo--#.....",
        "..#+oooooo--#......", "...#######-#.......", "...#+oooo--#.......", "...#+-oo-o-#.......",
        "...#########.......", "...................",
    };
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            switch (rows[y][x]) {
            case '#':
                picture.at(x, y) = rgb(20, 16, 14);
                break;
            case 'o':
                picture.at(x, y) = rgb(150, 156, 168);
                break;
            case '+':
                picture.at(x, y) = rgb(228, 232, 240);
                break;
            case '-':
                picture.at(x, y) = rgb(86, 90, 102);
                break;
            default:
                break;
            }
        }
    }
    return picture;
}

} // namespace

std::optional<Picture> paintControlPicture(const Entry& entry, const PaintContext& context) {
    const std::string_view name = entry.name;
    // Hex directions: a diagonal step is half a column (28) across and a row (57) down.
    static const std::map<std::string_view, Point> pad = {
        {"arrow-left.png", {-1, 0}},          {"arrow-right.png", {1, 0}},
        {"arrow-top-left.png", {-28, -57}},   {"arrow-top-right.png", {28, -57}},
        {"arrow-bottom-left.png", {-28, 57}}, {"arrow-bottom-right.png", {28, 57}},
        {"mouseSelect.png", {0, 0}},
    };
    if (auto direction = pad.find(name); direction != pad.end())
        return paintPadButton(entry, direction->second.x, direction->second.y);

    // Buttons name the key that does the same, so they are lettered in the
    // body face: the title face's uncial N reads as a D, its 0 as an O and
    // its K as an R.
    static const std::map<std::string_view, std::string> keys = {
        {"buttonN.png", "N"},     {"buttonH.png", "H"},   {"buttonG.png", "G"},
        {"buttonT.png", "T"},     {"buttonO.png", "O"},   {"buttonStack.png", "Stack"},
        {"delButton.png", "Del"}, {"OKButton.png", "OK"}, {"okIntroButton.png", "OK"}};
    if (auto words = keys.find(name); words != keys.end())
        return paintPlates(entry, words->second, bodyFace(context));
    // The number keys 0Button … 9Button.
    if (name.size() == 11 && name.substr(1) == "Button.png" && name[0] >= '0' && name[0] <= '9')
        return paintPlates(entry, std::string(1, name[0]), bodyFace(context));
    if (name == "cursorHand.png") return paintGauntlet(entry);
    return std::nullopt;
}

} // namespace assets
