// All text the player reads on the map screen: the five lines in the top-left
// corner of the heads-up display (unit panel, garrison, prompts) and the two
// lines of the information box in the middle of the screen.
#pragma once

#include "media/media.h"

#include <string>

// Whether the fifth line is written or its prompt is on buttons instead.
enum class PromptLine { Shown, OnButtons };

struct TGameText {
    int x = 0; // top-left corner of the HUD and of the five lines
    int y = 0;
    std::string txt1, txt2, txt3, txt4, txt5;
    media::Image hud;
    media::Image infoBox;
    std::string infoBoxTxt, infoBoxTxt2;
    media::Image infoScreen; // background of the status screen
    // Character counts that centre the two message lines. Set by whoever sets
    // the lines; a wrong count only shifts its line.
    int infoBoxTxtLength = 0;
    int infoBoxTxt2Length = 0;
    media::Image infoBigBox;  // background of the story panels
    media::Image verticalBar; // the separators of the top bar

    static TGameText Create(media::Media& media);

    // The top bar picture at (x, y).
    void drawHud(media::Media& media) const;
    // The five lines in white with a one-pixel black outline; the status word
    // (txt4) sits to the right of the fifth line. A prompt answered on
    // buttons leaves its fifth line to them.
    void drawTxt(media::Media& media, PromptLine promptLine = PromptLine::Shown) const;
    // The box centred on (cx, cy) with its two lines centred by their
    // character counts at 3.5 pixels per character.
    void drawInfoBox(media::Media& media, int cx, int cy) const;
    // Empties the five lines and presents the back buffer. The message lines
    // stay.
    void clearTxt(media::Media& media);
    // Empties the two message lines.
    void clearInfoBox();
};
