/*
 * Draws the story panels over the map each frame, according to flags in the game setup. There are
 * two introduction pages that depend on the scenario, and defeat and victory pages that first fade
 * in a headline word. Each panel draws a backdrop, a portrait, a text box and an OK button at
 * reduced opacity, then seven lines of outlined white text. The fade keeps its progress in the
 * setup's alphaValue, so it advances one step per call to drawStoryPanels, and the speech appears
 * only once that value has reached 1.
 */
#include "ui/story_panels.h"

#include "ui/frame_renderer.h"
#include "ui/game_screen.h"

namespace {

constexpr float pictureOpacity = 0.85f;
constexpr float defeatFadeStep = 0.02f;
constexpr float victoryFadeStep = 0.025f;

// A portrait beside a speech of seven lines, centred on the screen, with an
// optional backdrop picture behind it.
struct Panel {
    // May be null to draw no backdrop; portrait, by contrast, is dereferenced without a check.
    const media::Image* backdrop;
    const media::Image* portrait;
    PanelLines lines;
};

void drawPanel(GameScreen& game, const Panel& panel) {
    media::Media& m = game.media;
    const float cx = static_cast<float>(game.screenCentreX);
    const float cy = static_cast<float>(game.screenCentreY);
    m.setAlpha(pictureOpacity);
    if (panel.backdrop != nullptr) m.drawImage(*panel.backdrop, cx - 375, cy - 200, 0);
    m.drawImage(*panel.portrait, cx - 250, cy - 100, 0);
    m.drawImage(game.gameText.infoBigBox, cx - 85, cy - 75, 0);
    m.drawImage(game.pictures.okIntroButton, cx + 240, cy + 95, 0);
    m.setAlpha(1.0f);
    const int x = game.screenCentreX - 60;
    int y = game.screenCentreY - 60;
    for (const std::string& line : panel.lines) {
        // Empty lines are skipped, but y still advances, so each line keeps its fixed slot.
        if (!line.empty()) {
            drawOutline(game, line, x, y, 255, 255, 255);
            m.drawText(line, static_cast<float>(x), static_cast<float>(y));
        }
        // With a 22-pixel step, the seventh line sits at centre + 72, since -60 + 6 * 22 = 72.
        y += 22;
    }
}

void drawSelectorHighlight(GameScreen& game) {
    const TSelector& selector = game.selector;
    selector.drawHighlight(game.media, selector.xOffset, selector.yOffset);
}

void drawIntroductionPart1(GameScreen& game) {
    const int scenario = game.gameSetup.scenario;
    // Only scenario 1 draws the selector highlight on this page. Scenarios other than 0 and 1 get
    // no panel.
    if (scenario == 1) drawSelectorHighlight(game);
    if (scenario != 0 && scenario != 1) return;
    drawPanel(game, {nullptr, &game.pictures.photo2, introductionPart1Lines(scenario)});
}

void drawIntroductionPart2(GameScreen& game) {
    // Unlike part 1, the highlight is drawn whatever the scenario, even when no panel follows.
    drawSelectorHighlight(game);
    const TGameSetup& setup = game.gameSetup;
    if (setup.scenario == 0) {
        drawPanel(game, {nullptr, &game.pictures.photo8, introductionPart2Lines(0)});
    } else if (setup.scenario == 1) {
        // Only scenario 1 puts a backdrop picture behind its portrait.
        drawPanel(game, {&game.pictures.photo7, &game.pictures.photo10, introductionPart2Lines(1)});
    }
}

// While the result word fades in, each frame draws it a step more opaque;
// the first frame that finds the fade complete shows the speech instead.
// Returns true once the fade is complete.
bool fadeResultWord(GameScreen& game, const char* word, float step) {
    TGameSetup& setup = game.gameSetup;
    // The value is clamped to 1 so that later frames keep finding the fade complete rather than
    // drifting past it.
    if (setup.alphaValue >= 1.0f) {
        setup.alphaValue = 1.0f;
        return true;
    }
    media::Media& m = game.media;
    m.setAlpha(setup.alphaValue);
    // The headline font is selected only for the word, and the body font is restored before
    // returning because panel text and later drawing expect it.
    selectFont(game, game.fonts.headline);
    const int x = game.screenCentreX - 150;
    const int y = game.screenCentreY;
    drawOutline(game, word, x, y, 255, 255, 255);
    m.drawText(word, static_cast<float>(x), static_cast<float>(y));
    selectFont(game, game.fonts.body);
    // Steps of 0.02 for defeat and 0.025 for victory take about 50 and 40 frames to go from 0 to
    // 1.
    setup.alphaValue += step;
    m.setAlpha(1.0f);
    return false;
}

} // namespace

PanelLines introductionPart1Lines(int scenario) {
    if (scenario == 0) {
        return {"Zaressth: Now my Generals, unleash the hordes on",
                "the poor unsuspecting Galanors.  We must make",
                "haste though, we need to strike swiftly and hard!",
                "If we give them the chance to re-group and fortify",
                "they may prove a more difficult proposition.",
                "",
                ""};
    }
    if (scenario == 1) {
        return {"Zaressth:  We must flee North, back to our",
                "Homeland.  If I can get back to the safety of",
                "my Citadel I can rest and regroup.  Push the",
                "Wolves as hard as you can, we cannot allow the",
                "forces of Galanor to catch us!",
                "",
                ""};
    }
    // Any other scenario gets seven empty lines, so drawPanel writes no text.
    return {};
}

PanelLines introductionPart2Lines(int scenario) {
    if (scenario == 0) {
        return {"Olphid: The ShadowLords have attacked, and our",
                "scouts have revealed that there are huge armies",
                "moving South from the ShadowRizu homeland.",
                "we will be overrun if we stay in our stronghold.",
                "We must alert all the Galanor fortresses and join",
                "forces if we hope to withstand this onslaught!",
                ""};
    }
    if (scenario == 1) {
        return {"Oberdon: Welcome to my icy homeland my Rizu.",
                "You may find it a touch cold here, but this is",
                "normal for us hardy Northern Dwarves! If you",
                "want to rest and recuperate you will be made",
                "most welcome at my Citadel to the North East.",
                "Of course you may want to try and track Zaressth?",
                "Our scouts have indicated he has headed North."};
    }
    return {};
}

PanelLines defeatLines() {
    return {"Zaressth: Victory is mine!!  The forces of Galanor",
            "were no match for my ShadowLords.  The people",
            "of Galanor will now pay a heavy price for resisting",
            "us.  We shall capture all the remaining RuneRings,",
            "and I shall then claim my rightful place as",
            "Thronewarden!!",
            ""};
}

PanelLines victoryLines(int scenario, int campaignMode) {
    // The campaign goes on to the second scenario.
    if (scenario == 0 && campaignMode == 1) {
        return {"Yarthros: Victory is ours!!  We have captured",
                "the ShadowRizu Citadel and forced Zaressth to",
                "Flee North to the ShadowRizu homeland.",
                "We can't rest on this victory though, we",
                "must follow Zaressth and defeat him before",
                "he has a chance to regroup.",
                ""};
    }
    return {"Yarthros: Victory is ours!!  The ShadowLords",
            "will long remember this day.  However, we",
            "will not enslave their peoples, but rather",
            "we will look for a long term peaceful",
            "solution that will benefit both peoples.",
            "Enjoy this day and this victory though",
            "peoples of Galanor!"};
}

void drawStoryPanels(GameScreen& game) {
    const TGameSetup& setup = game.gameSetup;
    if (setup.introductionPrt1 == 1) drawIntroductionPart1(game);
    if (setup.introductionPrt2 == 1) drawIntroductionPart2(game);
    // Because of the &&, the fade advances only while its flag is set. If both result flags were
    // set, the two fades would share and advance the same alphaValue.
    if (setup.showSLVictory == 1 && fadeResultWord(game, "DEFEATED!", defeatFadeStep)) {
        drawPanel(game, {nullptr, &game.pictures.photo2, defeatLines()});
    }
    if (setup.showGLVictory == 1 && fadeResultWord(game, "VICTORY!", victoryFadeStep)) {
        drawPanel(game, {nullptr, &game.pictures.photo9,
                         victoryLines(setup.scenario, setup.campaignMode)});
    }
}
