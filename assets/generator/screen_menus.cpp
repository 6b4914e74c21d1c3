// The front end's pictures: the red velvet backdrops, the lettered title,
// the menu captions and the translucent highlight bars.
#include "assets/generator/screen_materials.h"
#include "assets/generator/screen_painters.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace assets {

namespace {

// How a caption strip is used: menu items show a normal and a highlighted
// cell; choice strips show one cell per option, the current one drawn.
enum class Strip { Item, Choice };

struct Caption {
    Strip strip;
    std::vector<std::string> cells;
    int centreX; // where the words are centred inside each 224-pixel cell
};

// Items are drawn at cx − 100 and centred under the title (cx + 12). Choices
// are drawn at cx + 175 and centred in the highlight bar laid over them: the
// wide bar spans cells 0 … 190, the small one (full screen) 0 … 65.
const std::map<std::string, Caption, std::less<>>& captions() {
    static const std::map<std::string, Caption, std::less<>> table = {
        {"startGameText.png", {Strip::Item, {"Start Game"}, 112}},
        {"loadGameText.png", {Strip::Item, {"Load Game"}, 112}},
        {"difficultyText.png", {Strip::Item, {"Difficulty"}, 112}},
        {"graphicOptionsText.png", {Strip::Item, {"Video Options"}, 112}},
        {"defineKeysText.png", {Strip::Item, {"Define Keys"}, 112}},
        {"instructionsText.png", {Strip::Item, {"Instructions"}, 112}},
        {"introduction.png", {Strip::Item, {"About"}, 112}},
        {"quitText.png", {Strip::Item, {"Quit"}, 112}},
        {"fullScreenText.png", {Strip::Item, {"Full Screen"}, 112}},
        {"resolutionText.png", {Strip::Item, {"Resolution"}, 112}},
        {"graphicsText.png", {Strip::Item, {"Tile Set"}, 112}},
        {"exit.png", {Strip::Item, {"Back"}, 112}},
        {"campaign.png", {Strip::Item, {"Campaign"}, 112}},
        {"scenario.png", {Strip::Item, {"Scenario"}, 112}},
        {"FSLevel.png", {Strip::Choice, {"Off", "On"}, 28}},
        {"resLevelText.png", {Strip::Choice, {"800 x 600", "1024 x 768"}, 90}},
        {"graphicsLevelText.png", {Strip::Choice, {"New", "Old"}, 90}},
        {"diffLevelText.png", {Strip::Choice, {"Beginner", "Advanced", "Expert"}, 90}},
    };
    return table;
}

LetterStyle restingStyle() {
    LetterStyle style;
    style.top = rgb(255, 246, 226);
    style.bottom = rgb(214, 190, 150);
    style.outline = rgb(38, 6, 6);
    style.outlineWidth = 2;
    style.shadow = rgb(0, 0, 0, 170);
    style.shadowDx = 2, style.shadowDy = 2, style.shadowBlur = 1;
    return style;
}

LetterStyle litStyle() {
    LetterStyle style = restingStyle();
    style.top = rgb(255, 244, 170);
    style.bottom = rgb(235, 160, 40);
    style.glow = rgb(255, 190, 60, 150);
    style.glowRadius = 5;
    return style;
}

LetterStyle choiceStyle() {
    LetterStyle style = restingStyle();
    style.top = rgb(255, 226, 150);
    style.bottom = rgb(210, 140, 50);
    return style;
}

// The largest size up to `size` at which the words fit in `width`.
TextMask fitted(const Typeface& face, const std::string& words, int size, int width) {
    TextMask mask = face.render(words, size);
    while (mask.width > width && size > 10)
        mask = face.render(words, --size);
    return mask;
}

Picture paintCaption(const Entry& entry, const Caption& caption, const PaintContext& context) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const Typeface face = titleFace(context);
    const int maxWidth =
        caption.strip == Strip::Item ? 200 : 2 * std::min(caption.centreX, 112) - 6;
    for (int cell = 0; cell < entry.cells; ++cell) {
        const bool lit = caption.strip == Strip::Item && cell == 1;
        const std::string& words =
            caption.cells[std::min<std::size_t>(cell, caption.cells.size() - 1)];
        const LetterStyle style = caption.strip == Strip::Choice ? choiceStyle()
                                  : lit                          ? litStyle()
                                                                 : restingStyle();
        const int cellX = cell * entry.cellWidth;
        const int size = caption.strip == Strip::Choice ? 24 : 28;
        const int width = caption.strip == Strip::Choice ? std::max(maxWidth, 56) : maxWidth;
        letterCentred(picture, fitted(face, words, size, width), cellX + caption.centreX,
                      entry.height / 2, style);
    }
    return picture;
}

// A soft gold bar; the game draws it at 30 % (40 % on the keys screen), so
// it is painted strong here.
Picture paintHighlight(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    fillRoundedRect(picture, 0.5f, 0.5f, w - 0.5f, h - 0.5f, 9.0f, rgb(120, 70, 10, 200));
    fillRoundedRect(picture, 2.5f, 2.5f, w - 2.5f, h - 2.5f, 7.0f, rgb(255, 200, 90, 230));
    for (int y = 0; y < entry.height; ++y) {
        const float t = std::abs(y + 0.5f - h / 2) / (h / 2);
        for (int x = 0; x < entry.width; ++x)
            if (picture.at(x, y).a > 0)
                blend(picture, x, y, rgb(255, 250, 220), 0.55f * (1.0f - t) * (1.0f - t));
    }
    return picture;
}

Picture paintTitle(const Entry& entry, const PaintContext& context) {
    Picture picture = transparentPicture(entry.width, entry.height);
    const Typeface face = titleFace(context);
    LetterStyle style;
    style.top = rgb(255, 236, 170);
    style.bottom = rgb(190, 110, 30);
    style.outline = rgb(60, 0, 0);
    style.outlineWidth = 3;
    style.shadow = rgb(0, 0, 0, 200);
    style.shadowDx = 3, style.shadowDy = 3, style.shadowBlur = 2;
    style.glow = rgb(255, 120, 30, 110);
    style.glowRadius = 6;
    letterCentred(picture, fitted(face, "ShadowLords", 64, entry.width - 30), entry.width / 2,
                  entry.height / 2 - 2, style);
    return picture;
}

// Deep red velvet: mottled pile, soft folds, a dark vignette and a thin
// gilt rule inside the edge.
Picture paintVelvet(const Entry& entry) {
    Picture picture(entry.width, entry.height);
    for (int y = 0; y < entry.height; ++y) {
        for (int x = 0; x < entry.width; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float mottle = fbm(fx / 160.0f, fy / 160.0f, 41, 4);
            const float fold = std::sin(fx / 37.0f + 6.0f * fbm(fx / 300.0f, fy / 220.0f, 42, 3));
            const float pile = valueNoise(fx / 1.7f, fy / 1.7f, 43);
            const float light = 0.55f + 0.5f * mottle + 0.12f * fold + 0.08f * (pile - 0.5f);
            picture.at(x, y) = scaled(rgb(128, 14, 18), light);
        }
    }
    vignette(picture, 0.85f);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    for (float inset : {14.0f, 19.0f}) {
        const float width = inset < 15.0f ? 2.0f : 1.0f;
        giltLine(picture, {inset, inset}, {w - inset, inset}, width);
        giltLine(picture, {inset, h - inset}, {w - inset, h - inset}, width);
        giltLine(picture, {inset, inset}, {inset, h - inset}, width);
        giltLine(picture, {w - inset, inset}, {w - inset, h - inset}, width);
    }
    return picture;
}

} // namespace

std::optional<Picture> paintMenuPicture(const Entry& entry, const PaintContext& context) {
    const std::string_view name = entry.name;
    if (auto caption = captions().find(name); caption != captions().end())
        return paintCaption(entry, caption->second, context);
    if (name == "mainMenuHighlight.png" || name == "menuHighlightSmall.png" ||
        name == "defineHighlight.png")
        return paintHighlight(entry);
    if (name == "TWardenTitle.png") return paintTitle(entry, context);
    if (name == "redBackground.png" || name == "redBackground1024.png") return paintVelvet(entry);
    return std::nullopt;
}

} // namespace assets
