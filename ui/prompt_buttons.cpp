/*
 * Gives the fixed bounds and labels of the march and garrison prompt buttons and draws them.
 * drawPromptButtons does nothing while no prompt waits. Otherwise it switches to the title font
 * and, for each button, draws a brown box with a light border and centres the label over it with a
 * white outline. It then restores whatever font was selected before.
 */
#include "ui/prompt_buttons.h"

#include "ui/frame_renderer.h"
#include "ui/game_screen.h"

namespace {

// Centres a label by its characters, at the title font's average width.
constexpr float halfCharacterWidth = 3.0f;

void drawButton(media::Media& media, const PromptButton& button) {
    const float left = static_cast<float>(button.left);
    // Bounds are inclusive, so right and bottom are one past the last pixel: the button 10..70 is
    // 61 pixels wide and 50..62 is 13 high.
    const float right = static_cast<float>(button.right + 1);
    const float top = static_cast<float>(promptButtonTop);
    const float bottom = static_cast<float>(promptButtonBottom + 1);
    media.setColour(70, 44, 24);
    media.drawRect(left, top, right - left, bottom - top);
    media.setColour(214, 178, 108);
    // The border runs along the last pixel row and column inside the filled box.
    media.drawLine(left, top, right - 1, top);
    media.drawLine(right - 1, top, right - 1, bottom - 1);
    media.drawLine(right - 1, bottom - 1, left, bottom - 1);
    media.drawLine(left, bottom - 1, left, top);
}

} // namespace

std::array<PromptButton, 3> promptButtonsOf(PromptButtons prompt) {
    switch (prompt) {
    case PromptButtons::march:
        return {{{10, 70, "1:Normal"}, {75, 135, "0:Forced"}, {140, 195, "2:Cancel"}}};
    case PromptButtons::garrison:
        return {{{10, 70, "0:Return"}, {75, 135, "1:Recruit"}, {140, 195, "2:Station"}}};
    case PromptButtons::none:
        break;
    }
    // none falls through to three empty labels at the same bounds.
    return {{{10, 70, ""}, {75, 135, ""}, {140, 195, ""}}};
}

void drawPromptButtons(GameScreen& game) {
    if (game.promptButtons == PromptButtons::none) return;
    media::Media& m = game.media;
    const media::Font previous = game.currentFont;
    selectFont(game, game.fonts.title);
    for (const PromptButton& button : promptButtonsOf(game.promptButtons)) {
        drawButton(m, button);
        const std::string label = button.label;
        // Centring example: the button 10..70 has centre 40.5, and "1:Normal" has 8 characters, so
        // x = 40.5 - 24 = 16.5, truncated to 16.
        const float centre = static_cast<float>(button.left + button.right + 1) / 2.0f;
        const int x =
            static_cast<int>(centre - static_cast<float>(label.size()) * halfCharacterWidth);
        // The outline goes down first and the text on top of it, both one pixel above the button's
        // top.
        drawOutline(game, label, x, promptButtonTop - 1, 255, 255, 255);
        m.drawText(label, static_cast<float>(x), static_cast<float>(promptButtonTop - 1));
    }
    selectFont(game, previous);
}
