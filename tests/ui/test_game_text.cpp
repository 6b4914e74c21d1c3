/*
 * Renders frames through the screen fixture and compares pixel buffers to check where in-game
 * text, prompt plates and story portraits land, and tests the game hooks that set HUD text, move
 * arrows, sounds and mobilisation notices. Most drawing tests first capture a frame with nothing
 * set, then change one field, redraw, and take the bounding box of the pixels that differ. That
 * box locates the drawn text without knowing the font. Tests that use the Discard raster check
 * only state, the presented-frame count or the media clock, never pixels.
 */
#include "rules/mobilisation_notice.h"
#include "rules/piece_lookups.h"
#include "tests/ui/screen_fixture.h"
#include "ui/prompt_buttons.h"
#include "ui/sound_bank.h"
#include "ui/story_panels.h"
#include "world/terrain_description.h"

#include <gtest/gtest.h>

using namespace screen_test;

namespace {

// Bounding box of the pixels that differ between two frames, or none.
struct Box {
    // The box starts inverted so the first differing pixel sets all four edges; a single change at
    // (5,7) gives left = right = 5 and top = bottom = 7. right staying -1 is what empty() reports
    // as no difference.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Only rows firstRow..lastRow are compared.
Box differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width,
                int firstRow = 0, int lastRow = 1 << 30) {
    Box box;
    // Both frames are row-major pixel buffers of the same screen; the loop walks a's length and
    // reads b at the same index.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        // Worked example: with width 800, index 1605 is x = 5, y = 2.
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        // The row band is checked after the comparison, so differing pixels outside
        // firstRow..lastRow are dropped, not counted.
        if (y < firstRow || y > lastRow) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    }
    return box;
}

} // namespace

TEST(GameText, InfoLinesStartLeftOfTheCentreByTheirLength) {
    Screen screen;
    Game& game = screen.game();
    drawFrame(game, {.infoBox = true});
    const auto blank = screen.frame();
    // The text and its length are set separately so a test can pass a length that does not match
    // the text.
    const auto drawnLine = [&](const std::string& text, int length) {
        game.gameText.infoBoxTxt = text;
        game.gameText.infoBoxTxtLength = length;
        drawFrame(game, {.infoBox = true});
        return differences(blank, screen.frame(), 800);
    };
    // Given its own character count, a line is centred on the box.
    const Box centred = drawnLine("WWWWWWWWWW", 10);
    ASSERT_FALSE(centred.empty());
    // 400 is the centre of the 800-wide screen; a centred line reaches as far right of it as it
    // starts left, within 3 pixels.
    EXPECT_NEAR(centred.right - 400, 400 - centred.left, 3);
    EXPECT_GE(centred.top, 300 - 12 - 1);
    // The drawn width of ten characters, used as the expected shift for a length of 20.
    const int width = centred.right - centred.left;
    // Any other length moves its start by half a character per character.
    struct Case {
        int length;
        int start;
    };
    // Length 0 starts the line at the centre. Length 20 starts it a full line width left: if ten
    // characters span 100 pixels, length 10 starts at 350 and length 20 at 300.
    for (const Case c : {Case{0, 400}, Case{20, 400 - width}}) {
        SCOPED_TRACE(c.length);
        const Box box = drawnLine("WWWWWWWWWW", c.length);
        ASSERT_FALSE(box.empty());
        EXPECT_NEAR(box.left, c.start, 3);
    }
    // Emptying the first line leaves only the second line's pixels in the difference, so its box
    // shows whether it is centred and drawn below the first.
    game.gameText.infoBoxTxt.clear();
    game.gameText.infoBoxTxt2 = "WWWW";
    game.gameText.infoBoxTxt2Length = 4;
    drawFrame(game, {.infoBox = true});
    const Box second = differences(blank, screen.frame(), 800);
    EXPECT_NEAR(second.right - 400, 400 - second.left, 3);
    EXPECT_GE(second.top, 300 + 6);
}

TEST(GameText, HudLinesSitInTheTopLeftCornerWithTheStatusWordRightOfTheFifth) {
    struct Case {
        // A pointer to a member lets one loop set each HUD line in turn.
        std::string TGameText::*line;
        int x, y;
    };
    const Case cases[] = {{&TGameText::txt1, 3, 2},
                          {&TGameText::txt2, 3, 18},
                          {&TGameText::txt3, 3, 34},
                          {&TGameText::txt5, 3, 50},
                          {&TGameText::txt4, 218, 50}};
    Screen screen;
    Game& game = screen.game();
    drawFrame(game, {});
    const auto blank = screen.frame();
    for (const Case& c : cases) {
        // Packs x and y into one trace number, e.g. x 218, y 50 gives 218050.
        SCOPED_TRACE(c.x * 1000 + c.y);
        game.gameText.*c.line = "HHHH";
        drawFrame(game, {});
        const Box box = differences(blank, screen.frame(), 800);
        // Cleared before the next case so each comparison against the blank frame shows one line
        // only.
        game.gameText.*c.line = "";
        ASSERT_FALSE(box.empty());
        // The box's left edge may fall from one pixel before to two pixels after the expected x,
        // because glyphs start at slightly different offsets.
        EXPECT_GE(box.left, c.x - 1);
        EXPECT_LE(box.left, c.x + 2);
        EXPECT_GE(box.top, c.y - 1);
        EXPECT_LE(box.bottom, c.y + 20);
    }
}

TEST(GameText, ClearTxtEmptiesTheHudLinesAndPresentsButKeepsTheMessage) {
    Screen screen(800, 600, false, media::Raster::Discard);
    TGameText& text = screen.game().gameText;
    text.txt1 = text.txt2 = text.txt3 = text.txt4 = text.txt5 = "line";
    text.infoBoxTxt = "kept";
    text.infoBoxTxtLength = 4;
    const auto frames = screen.media().framesPresented();
    // clearTxt takes the media object so it can present the emptied lines at once; the test
    // expects exactly one presented frame.
    text.clearTxt(screen.media());
    EXPECT_EQ(text.txt1 + text.txt2 + text.txt3 + text.txt4 + text.txt5, "");
    EXPECT_EQ(text.infoBoxTxt, "kept");
    EXPECT_EQ(text.infoBoxTxtLength, 4);
    EXPECT_EQ(screen.media().framesPresented(), frames + 1);
}

TEST(PromptButtons, CoverExactlyTheClickAreasAndTheirLabelsFit) {
    for (const PromptButtons prompt : {PromptButtons::march, PromptButtons::garrison}) {
        Screen screen;
        Game& game = screen.game();
        game.promptButtons = prompt;
        drawFrame(game, {});
        const auto shown = screen.frame();
        game.promptButtons = PromptButtons::none;
        drawFrame(game, {});
        const auto hidden = screen.frame();
        // Indexes the 800-wide buffers at (x, y) and reports whether the plate changed that pixel.
        const auto differs = [&](int x, int y) {
            const std::size_t i = static_cast<std::size_t>(y * 800 + x);
            return shown[i] != hidden[i];
        };
        // The title font is selected so that textWidth measures the labels in that font.
        selectFont(game, game.fonts.title);
        for (const PromptButton& button : promptButtonsOf(prompt)) {
            SCOPED_TRACE(button.label);
            // The corners of each plate are drawn...
            EXPECT_TRUE(differs(button.left, promptButtonTop));
            EXPECT_TRUE(differs(button.right, promptButtonBottom));
            // ...and the label stays inside it.
            EXPECT_LE(screen.media().textWidth(button.label), button.right - button.left - 1);
        }
        EXPECT_EQ(std::string(promptButtonsOf(prompt)[0].label).empty(), false);
    }
    // A click answers the label's first character, in the prompts' order.
    std::string answers;
    for (const PromptButton& button : promptButtonsOf(PromptButtons::march))
        answers += button.label[0];
    for (const PromptButton& button : promptButtonsOf(PromptButtons::garrison))
        answers += button.label[0];
    // The march plates answer 1, 0, 2 and the garrison plates 0, 1, 2, the same order as the
    // prompt lines in the next test.
    EXPECT_EQ(answers, "102012");
    const auto march = promptButtonsOf(PromptButtons::march);
    // March plates are 60, 60 and 55 pixels wide, with 5-pixel gaps between them.
    EXPECT_EQ(march[0].left, 10);
    EXPECT_EQ(march[0].right, 70);
    EXPECT_EQ(march[1].left, 75);
    EXPECT_EQ(march[1].right, 135);
    EXPECT_EQ(march[2].left, 140);
    EXPECT_EQ(march[2].right, 195);
}

TEST(PromptButtons, LeaveTheUnitLinesWholeAndCarryThePromptLineAlone) {
    const std::string thirdLine = "Ldr: 7 Sor: 3 Ftg: 2 Exp: 1 Move: 8"; // with descenders
    struct Case {
        int xRes, yRes;
        PromptButtons prompt;
        const char* promptLine;
    };
    const Case cases[] = {
        {800, 600, PromptButtons::march, "1:Normal 0:Forced 2:Cancel"},
        {1024, 768, PromptButtons::march, "1:Normal 0:Forced 2:Cancel"},
        {800, 600, PromptButtons::garrison, "0:Return  1:Recruit  2:Station"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xRes << " " << c.promptLine);
        Screen screen(c.xRes, c.yRes);
        Game& game = screen.game();
        const auto frameWith = [&](PromptButtons prompt, const std::string& third,
                                   const std::string& fifth) {
            game.promptButtons = prompt;
            game.gameText.txt3 = third;
            game.gameText.txt5 = fifth;
            drawFrame(game, {});
            return screen.frame();
        };
        // Five frames, each varying the prompt, the third HUD line or the fifth line, so the
        // comparisons below can tell which pixels belong to each.
        const auto plainText = frameWith(PromptButtons::none, thirdLine, "");
        const auto plainEmpty = frameWith(PromptButtons::none, "", "");
        const auto promptText = frameWith(c.prompt, thirdLine, c.promptLine);
        const auto promptNoLine = frameWith(c.prompt, thirdLine, "");
        const auto promptNoThird = frameWith(c.prompt, "", c.promptLine);

        // The third line, outline included, is drawn as it is without the
        // buttons above their row and over the plates within it.
        int lowestRow = -1;
        int changed = 0;
        int hidden = 0;
        for (std::size_t i = 0; i < plainText.size(); ++i) {
            // Only the third line's own pixels are examined: those that differ between the text
            // and no-text frames without buttons.
            if (plainText[i] == plainEmpty[i]) continue;
            const int row = static_cast<int>(i) / c.xRes;
            lowestRow = std::max(lowestRow, row);
            // Above the buttons' top row, any pixel the prompt changes counts as damage to the
            // third line.
            if (row < promptButtonTop && promptText[i] != plainText[i]) ++changed;
            // From the buttons' top row down, a pixel that matches the frame without the third
            // line means a plate covered it. The expected count is zero.
            if (row >= promptButtonTop && promptText[i] == promptNoThird[i]) ++hidden;
        }
        // Without this check the line might never reach the plates, and the covering test below
        // would pass trivially.
        EXPECT_GE(lowestRow, promptButtonTop) << "the line reaches the buttons' row";
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(hidden, 0);
        // The prompt's own line is not written under or beside the buttons.
        EXPECT_TRUE(differences(promptText, promptNoLine, c.xRes).empty());
    }
}

TEST(StoryPanels, SpeechesByScenario) {
    EXPECT_EQ(introductionPart1Lines(0)[0], "Zaressth: Now my Generals, unleash the hordes on");
    EXPECT_EQ(introductionPart1Lines(1)[4], "forces of Galanor to catch us!");
    // Scenario index 2 yields an empty first line for the first introduction part.
    EXPECT_EQ(introductionPart1Lines(2)[0], "");
    EXPECT_EQ(introductionPart2Lines(0)[5], "forces if we hope to withstand this onslaught!");
    EXPECT_EQ(introductionPart2Lines(1)[6], "Our scouts have indicated he has headed North.");
    EXPECT_EQ(defeatLines()[5], "Thronewarden!!");
    EXPECT_EQ(victoryLines(0, 1)[5], "he has a chance to regroup.");
    EXPECT_EQ(victoryLines(0, 0)[6], "peoples of Galanor!");
    EXPECT_EQ(victoryLines(1, 1)[0], "Yarthros: Victory is ours!!  The ShadowLords");
}

TEST(StoryPanels, ResultWordFadesInByItsStepThenStaysAtExactlyOne) {
    struct Case {
        const char* name;
        // Points at whichever flag starts the panel, so one loop covers defeat and victory.
        int TGameSetup::*flag;
        float step;
    };
    for (const Case& c : {Case{"defeat", &TGameSetup::showSLVictory, 0.02f},
                          Case{"victory", &TGameSetup::showGLVictory, 0.025f}}) {
        SCOPED_TRACE(c.name);
        Screen screen(800, 600, false, media::Raster::Discard);
        Game& game = screen.game();
        TGameSetup& setup = game.gameSetup;
        setup.*c.flag = 1;
        setup.alphaValue = 0.0f;
        float previous = setup.alphaValue;
        int frames = 0;
        // The 100-frame cap ends the loop even if the fade never reaches 1.
        while (setup.alphaValue < 1.0f && frames < 100) {
            drawFrame(game, {.present = false});
            EXPECT_NEAR(setup.alphaValue - previous, c.step, 1e-5f);
            previous = setup.alphaValue;
            ++frames;
        }
        // 1/0.02 gives 50 frames and 1/0.025 gives 40; the ±1 allows for float accumulation.
        EXPECT_NEAR(frames, static_cast<int>(1.0f / c.step + 0.5f), 1);
        // The first frame that finds the fade done shows the speech and pins
        // the value to exactly 1.
        drawFrame(game, {.present = false});
        EXPECT_EQ(setup.alphaValue, 1.0f);
        drawFrame(game, {.present = false});
        EXPECT_EQ(setup.alphaValue, 1.0f);
    }
}

TEST(StoryPanels, IntroductionAndVictoryBothShowWithVictoryOnTop) {
    Screen screen;
    Game& game = screen.game();
    game.gameSetup.alphaValue = 1.0f;
    game.gameSetup.introductionPrt1 = 1;
    game.gameSetup.showGLVictory = 1;
    drawFrame(game, {});
    // The victory portrait at 0.85 over the introduction's at 0.85.
    const Rgba under = overBlack(imagePixel(game.pictures.photo2, 20, 20), 0.85f);
    const Rgba over = imagePixel(game.pictures.photo9, 20, 20);
    const float a = static_cast<float>(over.a) / 255.0f * 0.85f;
    // Rounds the blend per channel to the nearest integer, the same way it is drawn.
    const auto mix = [a](int top, int bottom) {
        return static_cast<int>(static_cast<float>(top) * a +
                                static_cast<float>(bottom) * (1.0f - a) + 0.5f);
    };
    // Portraits sit 250 left and 100 above the centre, so this is portrait pixel (20,20) on an 800
    // x 600 screen.
    EXPECT_RGB_NEAR(screen.at(400 - 250 + 20, 300 - 100 + 20),
                    (Rgba{mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255}),
                    3);
}

TEST(StoryPanels, PortraitIsDrawnAtItsPlaceAtPictureOpacity) {
    for (const Point size : {Point{800, 600}, Point{1024, 768}}) {
        Screen screen(size.x, size.y);
        Game& game = screen.game();
        game.gameSetup.introductionPrt1 = 1;
        drawFrame(game, {});
        const media::Image& portrait = game.pictures.photo2;
        // The offset from the centre is the same at both resolutions, so the portrait's place
        // moves with the screen size.
        const int left = size.x / 2 - 250;
        const int top = size.y / 2 - 100;
        EXPECT_RGB_NEAR(screen.at(left + 20, top + 20),
                        overBlack(imagePixel(portrait, 20, 20), 0.85f), 2);
    }
}

TEST(GameHooks, TerrainDescriptionFillsTheFirstTwoHudLines) {
    Screen screen(800, 600, true, media::Raster::Discard);
    Game& game = screen.game();
    // A stale fourth line checks that describing terrain clears it.
    game.gameText.txt4 = "stale";
    describeTerrain(game, game.screen, 112, 114, 0, 0);
    const TerrainDescription expected = terrainDescription(game, 112, 114);
    EXPECT_FALSE(expected.txt1.empty());
    EXPECT_EQ(game.gameText.txt1, expected.txt1);
    EXPECT_EQ(game.gameText.txt2, expected.txt2);
    EXPECT_EQ(game.gameText.txt4, "");
}

TEST(GameHooks, MoveArrowsShowAtAThirdOpacityWhereTheUnitCanStep) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    // Directions that are passed get opacity 0.3; the rest stay at 0.
    game.screen.showMoveArrows({.left = true, .upRight = true, .downRight = true});
    const TSelector& cursor = game.selector;
    EXPECT_FLOAT_EQ(cursor.arrowLeftHighlight, 0.3f);
    EXPECT_FLOAT_EQ(cursor.arrowRightHighlight, 0.0f);
    EXPECT_FLOAT_EQ(cursor.arrowUpLeftHighlight, 0.0f);
    EXPECT_FLOAT_EQ(cursor.arrowUpRightHighlight, 0.3f);
    EXPECT_FLOAT_EQ(cursor.arrowDownLeftHighlight, 0.0f);
    EXPECT_FLOAT_EQ(cursor.arrowDownRightHighlight, 0.3f);
    // An empty set resets the arrows that were lit.
    game.screen.showMoveArrows({});
    EXPECT_FLOAT_EQ(cursor.arrowLeftHighlight + cursor.arrowUpRightHighlight +
                        cursor.arrowDownRightHighlight,
                    0.0f);
}

TEST(GameHooks, EverySoundCueHasItsOwnRecording) {
    Screen screen(800, 600, false, media::Raster::Discard);
    const SoundBank bank = SoundBank::Load(screen.media());
    const SoundCue cues[] = {
        SoundCue::GalanorMovement, SoundCue::ShadowRizuMovement, SoundCue::GalanorDeath,
        SoundCue::ShadowRizuDeath, SoundCue::PlaceTakenOver,     SoundCue::Reinforcements,
        SoundCue::BattleEngaged,   SoundCue::SorcerySummoned,    SoundCue::Fighting};
    for (SoundCue cue : cues) {
        // Each cue must return a loaded sound; the cue's number is printed on failure.
        EXPECT_TRUE(bank.sound(cue)) << static_cast<int>(cue);
    }
    // Equal data pointers show the bank returns the same loaded sound that a direct load of that
    // file gives.
    EXPECT_EQ(bank.sound(SoundCue::Reinforcements).data(),
              screen.media().loadSound("incbin::reinforcements.ogg").data());
    EXPECT_NE(bank.sound(SoundCue::GalanorDeath).data(),
              bank.sound(SoundCue::ShadowRizuDeath).data());
}

TEST(GameHooks, MobilisationIsAnnouncedInTheBoxForTwoAndAHalfSeconds) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    TGalanor& hidden = TGalanor::Create(game);
    hidden.name = "Olphid";
    hidden.tribe = "Imryth";
    hidden.x = 112;
    hidden.y = 114;
    hidden.alive = 1;
    hidden.warriors = 120;
    hidden.riders = 40;
    game.selector.arrowLeftHighlight = 0.3f;
    const std::uint32_t before = screen.media().millisecs();
    // mobiliseAt blocks until the media clock has advanced at least 2500 ms. It also dims the move
    // arrows and makes the hidden unit visible.
    mobiliseAt(game, game.screen, 112, 114);
    EXPECT_GE(screen.media().millisecs() - before, 2500u);
    EXPECT_EQ(game.selector.arrowLeftHighlight, 0.0f);
    EXPECT_EQ(hidden.visible, 1);
    // Told once, then the box is free again.
    EXPECT_EQ(game.gameText.infoBoxTxt, "");
}

TEST(GameHooks, EachLineOfTheMobilisationNoticeIsCentredByItsOwnLength) {
    struct Case {
        int xRes, yRes;
    };
    for (const Case c : {Case{800, 600}, Case{1024, 768}}) {
        SCOPED_TRACE(c.xRes);
        Screen screen(c.xRes, c.yRes);
        Game& game = screen.game();
        drawFrame(game, {.infoBox = true});
        const auto blank = screen.frame();
        // A title of 29 characters over a troop line of 9.
        game.screen.showMobilisation(mobilisationNotice("Sithrin", "Heredach", 0, 40));
        const auto shown = screen.frame();
        const int cx = c.xRes / 2, cy = c.yRes / 2;
        // The title is drawn from cy - 12, the troop line from cy + 7.
        const Box title = differences(blank, shown, c.xRes, cy - 14, cy + 4);
        const Box troops = differences(blank, shown, c.xRes, cy + 5, cy + 30);
        ASSERT_FALSE(title.empty());
        ASSERT_FALSE(troops.empty());
        // Each line is centred: it ends about as far right of the centre as
        // it starts left of it (a line centred by the other's length would
        // start some 70 pixels off).
        EXPECT_NEAR(title.right - cx, cx - title.left, 12);
        EXPECT_NEAR(troops.right - cx, cx - troops.left, 12);
    }
}

TEST(GameHooks, AReinforcementNoticeRidesWithTheCursorToItsPlace) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    // The target is the pixel position of tile (12,12), in the same form as the selector's
    // coordinates.
    const TPoint place{hexgrid::tileX(12, 12), hexgrid::tileY(12)};
    MobilisationNotice notice = reinforcedNotice("Yarthros", 200, 0);
    game.screen.approachMobilisation(place, notice);
    // Still up for the notice that follows, centred by its own length.
    EXPECT_EQ(game.gameText.infoBoxTxt, "Yarthros reinforced");
    // 19 is the character count of "Yarthros reinforced": 8 letters, a space and 10 letters.
    EXPECT_EQ(game.gameText.infoBoxTxtLength, 19);
    EXPECT_EQ(game.gameText.infoBoxTxt2Length, 12);
    EXPECT_EQ(game.selector.x, place.x);
    EXPECT_EQ(game.selector.y, place.y);

    // A shorter duration on the notice shortens the wait, so the clock must advance by at least
    // 2000 ms but less than 2500 ms.
    notice.ms = 2000;
    const std::uint32_t before = screen.media().millisecs();
    game.screen.showMobilisation(notice);
    EXPECT_GE(screen.media().millisecs() - before, 2000u);
    EXPECT_LT(screen.media().millisecs() - before, 2500u);
    EXPECT_EQ(game.gameText.infoBoxTxt, "");
}
