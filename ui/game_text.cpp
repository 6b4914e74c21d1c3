#include "ui/game_text.h"

#include <array>

namespace {

// Each line is drawn black one pixel left, right, below and above its place,
// then white on top.
void drawOutlinedLine(media::Media& media, const std::string& text, float x, float y) {
    if (text.empty()) return;
    media.setColour(0, 0, 0);
    media.drawText(text, x - 1, y);
    media.drawText(text, x + 1, y);
    media.drawText(text, x, y + 1);
    media.drawText(text, x, y - 1);
    media.setColour(255, 255, 255);
    media.drawText(text, x, y);
}

// Where a line given as `length` characters long starts when centred on
// `cx`: the characters are counted at this line's own mean advance in the
// font it is drawn in, so a line whose length is its character count is
// centred exactly, whatever the font.
float centredX(media::Media& media, int cx, const std::string& text, int length) {
    if (text.empty()) return static_cast<float>(cx);
    const float meanAdvance =
        static_cast<float>(media.textWidth(text)) / static_cast<float>(text.size());
    return static_cast<float>(cx) - static_cast<float>(length) * meanAdvance / 2.0f;
}

} // namespace

TGameText TGameText::Create(media::Media& media) {
    TGameText text;
    text.hud = media.loadImage("incbin::newHud.png");
    text.infoBox = media.loadImage("incbin::info-box.png");
    text.infoScreen = media.loadImage("incbin::info-screen.png");
    text.infoBigBox = media.loadImage("incbin::info-bigBox.png");
    text.verticalBar = media.loadImage("incbin::verticalBar.png");
    return text;
}

void TGameText::drawHud(media::Media& media) const {
    media.drawImage(hud, static_cast<float>(x), static_cast<float>(y), 0);
}

void TGameText::drawTxt(media::Media& media, PromptLine promptLine) const {
    struct Line {
        const std::string& text;
        int dx, dy;
    };
    static const std::string none;
    const std::string& fifth = promptLine == PromptLine::Shown ? txt5 : none;
    const std::array<Line, 5> lines = {
        {{txt1, 3, 2}, {txt2, 3, 18}, {txt3, 3, 34}, {fifth, 3, 50}, {txt4, 218, 50}}};
    for (const Line& line : lines) {
        drawOutlinedLine(media, line.text, static_cast<float>(x + line.dx),
                         static_cast<float>(y + line.dy));
    }
}

void TGameText::drawInfoBox(media::Media& media, int cx, int cy) const {
    media.drawImage(infoBox, static_cast<float>(cx - 200), static_cast<float>(cy - 37), 0);
    const float x1 = centredX(media, cx, infoBoxTxt, infoBoxTxtLength);
    const float x2 = centredX(media, cx, infoBoxTxt2, infoBoxTxt2Length);
    const float y1 = static_cast<float>(cy - 12);
    const float y2 = static_cast<float>(cy + 7);
    const auto outline = [&media](const std::string& text, float x, float y) {
        media.drawText(text, x - 1, y);
        media.drawText(text, x + 1, y);
        media.drawText(text, x, y + 1);
        media.drawText(text, x, y - 1);
    };
    // Both outlines first, then both lines in white.
    media.setColour(0, 0, 0);
    outline(infoBoxTxt, x1, y1);
    outline(infoBoxTxt2, x2, y2);
    media.setColour(255, 255, 255);
    media.drawText(infoBoxTxt, x1, y1);
    media.drawText(infoBoxTxt2, x2, y2);
}

void TGameText::clearInfoBox() {
    infoBoxTxt.clear();
    infoBoxTxt2.clear();
    infoBoxTxtLength = 0;
    infoBoxTxt2Length = 0;
}

void TGameText::clearTxt(media::Media& media) {
    txt1.clear();
    txt2.clear();
    txt3.clear();
    txt4.clear();
    txt5.clear();
    media.flip(-1);
}
