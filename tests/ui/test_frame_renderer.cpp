/*
 * Tests the map-screen renderer by drawing frames on a headless screen and reading pixels back. It
 * checks each element's position and opacity: top bar, information box, move arrows, units, battle
 * markers, overview rectangle and title lines. It checks that hidden enemies leave the frame
 * unchanged, which tiles count as in view, and that drawing copies sight flags without recomputing
 * them. It also checks showMessage's text-keeping and presenting options. Most cases empty the
 * selector's picture so the drawn element lies on plain black.
 */
#include "tests/ui/screen_fixture.h"
#include "ui/title_lines.h"

#include <gtest/gtest.h>

using namespace screen_test;

namespace {

// Creates a living, visible enemy unit at a map position; the caller may adjust it further through
// the returned reference.
TShadowRizu& placeEnemy(Game& game, int x, int y) {
    TShadowRizu& unit = TShadowRizu::Create(game);
    unit.x = x;
    unit.y = y;
    unit.alive = unit.visible = 1;
    return unit;
}

TGalanor& placeGalanor(Game& game, int x, int y) {
    TGalanor& unit = TGalanor::Create(game);
    unit.tribe = "Imryth";
    unit.x = x;
    unit.y = y;
    unit.alive = unit.visible = 1;
    return unit;
}

// Leftmost column where two frames differ within rows [top, bottom), or -1.
int firstDifferingColumn(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                         int width, int top, int bottom) {
    // Scans column by column, so the first difference found lies in the leftmost differing column.
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            if (a[static_cast<std::size_t>(y * width + x)] !=
                b[static_cast<std::size_t>(y * width + x)])
                return x;
    return -1;
}

} // namespace

TEST(FrameRenderer, TopBarIsDrawnAtThreeQuartersOpacity) {
    Screen screen;
    drawFrame(screen.game(), {});
    // Left of the title lines, where no text or control lies over the bar.
    const media::Image& hud = screen.game().gameText.hud;
    // Compares each point against the hud picture's own pixel at 0.75 opacity over black.
    for (const Point p : {Point{100, 10}, Point{200, 40}}) {
        EXPECT_RGB_NEAR(screen.at(p.x, p.y), overBlack(imagePixel(hud, p.x, p.y), 0.75f), 2);
    }
}

TEST(FrameRenderer, InformationBoxSitsOnTheScreenCentre) {
    struct Case {
        int xRes, yRes, left, top;
    };
    // The box's corner is the screen centre less 200 across and 37 down: 400−200=200, 300−37=263;
    // 512−200=312, 384−37=347.
    for (const Case c : {Case{800, 600, 200, 263}, Case{1024, 768, 312, 347}}) {
        SCOPED_TRACE(c.xRes);
        Screen screen(c.xRes, c.yRes);
        drawFrame(screen.game(), {.infoBox = true});
        const media::Image& box = screen.game().gameText.infoBox;
        // The box is drawn at 0.95 opacity.
        EXPECT_RGB_NEAR(screen.at(c.left + 5, c.top + 5), overBlack(imagePixel(box, 5, 5), 0.95f),
                        2);
        EXPECT_RGB_NEAR(screen.at(c.left + 200, c.top + 80),
                        overBlack(imagePixel(box, 200, 80), 0.95f), 2);
        // Nothing of the box one pixel outside its corner.
        EXPECT_RGB_NEAR(screen.at(c.left - 1, c.top + 5), (Rgba{0, 0, 0, 255}), 0);
        // A frame drawn without infoBox leaves that spot black again.
        drawFrame(screen.game(), {});
        EXPECT_RGB_NEAR(screen.at(c.left + 5, c.top + 5), (Rgba{0, 0, 0, 255}), 0);
    }
}

TEST(FrameRenderer, MoveArrowsShowAtTheirOwnOpacityAndOffset) {
    struct Case {
        const char* name;
        float TSelector::*highlight;
        media::Image TSelector::*arrow;
        int dx, dy;
    };
    // dx, dy place each arrow relative to the cursor's position plus its xOffset and yOffset.
    const Case cases[] = {
        {"left", &TSelector::arrowLeftHighlight, &TSelector::arrowLeft, -32, 23},
        {"right", &TSelector::arrowRightHighlight, &TSelector::arrowRight, 60, 23},
        {"down-left", &TSelector::arrowDownLeftHighlight, &TSelector::arrowDownLeft, -9, 65},
        {"down-right", &TSelector::arrowDownRightHighlight, &TSelector::arrowDownRight, 36, 66},
        {"up-left", &TSelector::arrowUpLeftHighlight, &TSelector::arrowTopLeft, -9, -22},
        {"up-right", &TSelector::arrowUpRightHighlight, &TSelector::arrowTopRight, 36, -22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        TSelector& cursor = screen.game().selector;
        // Only the arrow itself on a black map.
        cursor.picture = media::Image{};
        cursor.alphaHighlight = media::Image{};
        cursor.x = 280;
        cursor.y = 228;
        const media::Image& arrow = cursor.*c.arrow;
        const auto p = opaquePixel(arrow);
        ASSERT_TRUE(p);
        const int sx = cursor.x + cursor.xOffset + c.dx + p->x;
        const int sy = cursor.y + cursor.yOffset + c.dy + p->y;

        // The highlight value acts as the arrow's opacity; at 0 nothing is drawn, as the next
        // check shows.
        cursor.*c.highlight = 0.3f;
        drawFrame(screen.game(), {});
        EXPECT_RGB_NEAR(screen.at(sx, sy), overBlack(imagePixel(arrow, p->x, p->y), 0.3f), 2);

        cursor.*c.highlight = 0.0f;
        drawFrame(screen.game(), {});
        EXPECT_RGB_NEAR(screen.at(sx, sy), (Rgba{0, 0, 0, 255}), 0);
    }
}

TEST(FrameRenderer, EnemyOutOfSightIsNotDrawnNorItsStackOrShield) {
    Screen screen;
    Game& game = screen.game();
    game.selector.picture = media::Image{};
    // Two enemies stacked in a fortress, so marker and shield would show.
    TFortress& fortress = TFortress::Create(game);
    fortress.x = 280;
    fortress.y = 228;
    placeEnemy(game, 280, 228);
    // A second enemy one higher in the stack, so the stack marker would be drawn.
    placeEnemy(game, 280, 228).z = 1;
    TMap* tile = game.mapTiles.findAt(280, 228);
    ASSERT_NE(tile, nullptr);

    // Returns whether a frame looks the same with the enemies alive and dead, and leaves them
    // alive afterwards.
    const auto framesWithAndWithoutEnemies = [&] {
        drawFrame(game, {});
        const auto with = screen.frame();
        for (TShadowRizu& unit : game.shadowRizus)
            unit.alive = 0;
        drawFrame(game, {});
        const auto without = screen.frame();
        for (TShadowRizu& unit : game.shadowRizus)
            unit.alive = 1;
        return with == without;
    };
    // In sight, the enemies change the frame.
    tile->canBeSeen = 1;
    EXPECT_FALSE(framesWithAndWithoutEnemies());
    // Visited but out of sight, the enemies leave the frame unchanged, so their stack marker and
    // shield are not drawn either.
    tile->canBeSeen = 0;
    tile->visited = 1;
    EXPECT_TRUE(framesWithAndWithoutEnemies());
}

TEST(FrameRenderer, GalanorUnitsAreDrawnWhateverTheSightOfTheirTile) {
    Screen screen;
    Game& game = screen.game();
    game.selector.picture = media::Image{};
    const TGalanor& unit = placeGalanor(game, 280, 228);
    const media::Image picture = game.mapPictures.unit(unit, game.gameSetup);
    const auto p = opaquePixel(picture);
    ASSERT_TRUE(p);
    for (int canBeSeen : {1, 0}) {
        SCOPED_TRACE(canBeSeen);
        game.mapTiles.findAt(280, 228)->canBeSeen = canBeSeen;
        drawFrame(game, {});
        // Units appear 70 pixels below their map y, the same shift the battle markers use below.
        EXPECT_RGB_NEAR(screen.at(280 + p->x, 228 + 70 + p->y),
                        overBlack(imagePixel(picture, p->x, p->y), 1.0f), 2);
    }
}

TEST(FrameRenderer, DrawnTilesMarkTheViewWithOneTileOfMargin) {
    struct Case {
        const char* name;
        int xOffset, yOffset;
        TPoint low, high;
    };
    // Columns are 56 map pixels apart and rows 57; column 10 is at x 560 and row 10 at y 570. With
    // yOffset 87, row 10 starts at 657 = 600 + 57, one tile past the bottom, so it stays in view;
    // at 88 it drops out. Likewise −56 keeps column 0 and −57 drops it.
    const Case cases[] = {
        {"top left", 0, 70, {0, 0}, {15, 10}},
        {"right edge", -896, 70, {15, 0}, {29, 10}},
        {"scrolled down", 0, 70 - 570, {0, 8}, {15, 20}},
        // Exactly one tile beyond the bottom edge is still drawn...
        {"bottom margin", 0, 87, {0, 0}, {15, 10}},
        // ...one pixel further it is not.
        {"past bottom margin", 0, 88, {0, 0}, {15, 9}},
        {"left margin", -56, 70, {0, 0}, {16, 10}},
        {"past left margin", -57, 70, {1, 0}, {16, 10}},
    };
    // Discard raster: only the view bounds are checked, not pixels.
    Screen screen(800, 600, true, media::Raster::Discard);
    Game& game = screen.game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawMapTiles(game, 800, c.xOffset, 600, c.yOffset);
        EXPECT_EQ(game.viewLow.x, c.low.x);
        EXPECT_EQ(game.viewLow.y, c.low.y);
        EXPECT_EQ(game.viewHigh.x, c.high.x);
        EXPECT_EQ(game.viewHigh.y, c.high.y);
    }
}

TEST(FrameRenderer, OverviewShowsTheViewAsAVeiledRectangleWithABlackBorder) {
    Screen screen(800, 600, true);
    Game& game = screen.game();
    drawFrame(game, {});
    const TMap& low = game.miniMapTiles(game.viewLow.x, game.viewLow.y);
    const TMap& high = game.miniMapTiles(game.viewHigh.x, game.viewHigh.y);
    // The border's far edges lie 4 and 3 pixels past the overview position of the last tile in
    // view.
    const int right = high.x + 4;
    const int bottom = high.y + 3;
    for (const Point p : {Point{low.x, low.y}, Point{right, low.y}, Point{right, bottom},
                          Point{low.x, bottom}, Point{(low.x + right) / 2, bottom}}) {
        SCOPED_TRACE(p.x * 1000 + p.y);
        EXPECT_RGB_NEAR(screen.at(p.x, p.y), (Rgba{0, 0, 0, 255}), 0);
    }
    // Inside: the overview tile under a white veil at 0.35.
    const TMap& inner = game.miniMapTiles(game.viewLow.x + 2, game.viewLow.y + 2);
    const Rgba tile = imagePixel(game.mapPictures.overviewCell(inner), 1, 1);
    // White at 0.35 over the tile: a channel of 100 becomes 100 × 0.65 + 89.25 = 154.
    const auto veiled = [](int c) { return static_cast<int>(c * 0.65f + 255 * 0.35f + 0.5f); };
    EXPECT_RGB_NEAR(screen.at(inner.x + 1, inner.y + 1),
                    (Rgba{veiled(tile.r), veiled(tile.g), veiled(tile.b), 255}), 2);
    // Just outside the border the tile shows plainly.
    const TMap& outside = game.miniMapTiles(game.viewHigh.x + 2, game.viewLow.y + 2);
    EXPECT_RGB_NEAR(screen.at(outside.x + 1, outside.y + 1),
                    overBlack(imagePixel(game.mapPictures.overviewCell(outside), 1, 1), 1.0f), 2);
}

TEST(FrameRenderer, OverviewTilesCopyTheSightFlagsOfTheMap) {
    Screen screen(800, 600, true, media::Raster::Discard);
    Game& game = screen.game();
    game.mapTiles(3, 4).canBeSeen = 0;
    game.mapTiles(3, 4).visited = 1;
    // Drawn without presenting, since only the copied flags are checked.
    drawFrame(game, {.present = false});
    EXPECT_EQ(game.miniMapTiles(3, 4).canBeSeen, 0);
    EXPECT_EQ(game.miniMapTiles(3, 4).visited, 1);
    EXPECT_EQ(game.miniMapTiles(4, 4).canBeSeen, 1);
}

TEST(FrameRenderer, DrawingLeavesSightAsTheRulesLeftIt) {
    Screen screen(800, 600, true, media::Raster::Discard);
    Game& game = screen.game();
    // Nothing of ours on the map: above Beginner level nothing is in sight
    // once the rules work it out, but a frame never does.
    game.gameSetup.level = 2;
    drawFrame(game, {.present = false});
    // Still 1 from the Beginner reveal the Screen constructor made, although the level is now 2.
    EXPECT_EQ(game.mapTiles(10, 10).canBeSeen, 1);
    // Only the rules' refresh recomputes sight; the next frame then shows the tile hidden.
    refreshVisibility(game);
    drawFrame(game, {.present = false});
    EXPECT_EQ(game.mapTiles(10, 10).canBeSeen, 0);
}

TEST(TitleLines, AreCentredOn380ByAFixedWidthPerCharacter) {
    struct Case {
        const char* text;
        int hundredths;
        int x;
    };
    const Case cases[] = {
        {"#2 Northern Wastes", 360, 315},        // 380 - 64.8 = 315.2
        {"#1 Resistance in Galanor", 360, 293},  // 380 - 86.4 = 293.6
        {"1234567890123456789012345", 360, 290}, // exactly 90: no rounding down past it
        {"Turn 12 of 50", 375, 331},             // 380 - 48.75
        {"Phase: Galanor Movement", 385, 291},   // 380 - 88.55
    };
    // Each x is 380 minus length × hundredths / 100, taken down to the whole pixel: 293.6 gives
    // 293.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(titleLineX(static_cast<int>(std::string(c.text).size()), c.hundredths), c.x);
    }
    // Titles are indexed from 0; an index past the last gives an empty title.
    EXPECT_EQ(scenarioTitle(0), "#1 Resistance in Galanor");
    EXPECT_EQ(scenarioTitle(1), "#2 Northern Wastes");
    EXPECT_EQ(scenarioTitle(2), "");
}

TEST(TitleLines, ScenarioTitleStartsWhereItsCentringPutsIt) {
    Screen screen;
    Game& game = screen.game();
    // Scenario 1 is titled "#2 Northern Wastes", centred at 315 by the table above.
    game.gameSetup.scenario = 1;
    drawFrame(game, {});
    const auto titled = screen.frame();
    game.gameSetup.scenario = 2; // no title
    drawFrame(game, {});
    // Rows 18 to 33 hold the title line. Scenario 2 has no title, so the first differing column is
    // where the title's drawing begins.
    const int first = firstDifferingColumn(titled, screen.frame(), 800, 18, 34);
    // The outline starts one pixel left of x = 315; the first glyph may have
    // a small side bearing.
    EXPECT_GE(first, 314);
    EXPECT_LE(first, 318);
}

TEST(ShowMessage, ClearDecidesWhetherTheLinesStayInTheBox) {
    Screen screen(800, 600, false, media::Raster::Discard);
    Game& game = screen.game();
    const std::uint32_t before = screen.media().millisecs();
    // With clearAfter false the lines and lengths stay in the box after the 750 ms wait.
    showMessage(game, {"First line", "Second", 10, 6}, 750, {.clearAfter = false});
    EXPECT_GE(screen.media().millisecs() - before, 750u);
    EXPECT_EQ(game.gameText.infoBoxTxt, "First line");
    EXPECT_EQ(game.gameText.infoBoxTxt2, "Second");
    EXPECT_EQ(game.gameText.infoBoxTxtLength, 10);
    EXPECT_EQ(game.gameText.infoBoxTxt2Length, 6);

    // Default options clear the box text and lengths once the message has been shown.
    showMessage(game, {"Gone", "Too", 4, 3}, 0, {});
    EXPECT_EQ(game.gameText.infoBoxTxt, "");
    EXPECT_EQ(game.gameText.infoBoxTxt2, "");
    EXPECT_EQ(game.gameText.infoBoxTxtLength, 0);
    EXPECT_EQ(game.gameText.infoBoxTxt2Length, 0);
}

TEST(ShowMessage, PresentsOnlyWhenAskedTo) {
    Screen screen(800, 600, false, media::Raster::Discard);
    const auto frames = screen.media().framesPresented();
    // With present false, no frame is presented; the default presents exactly one.
    showMessage(screen.game(), {"a", "", 1, 0}, 0, {.present = false});
    EXPECT_EQ(screen.media().framesPresented(), frames);
    showMessage(screen.game(), {"a", "", 1, 0}, 0, {});
    EXPECT_EQ(screen.media().framesPresented(), frames + 1);
}

TEST(Battles, MarkersAreDrawnOnTheirHexesUntilDestroyed) {
    Screen screen;
    Game& game = screen.game();
    game.selector.picture = media::Image{};
    TFighting& first = TFighting::Create(game);
    first.x = 280;
    first.y = 228;
    TFighting& second = TFighting::Create(game);
    second.x = 392;
    second.y = 228;
    // Battle indices follow creation order.
    EXPECT_EQ(game.battles[1].index, 1);
    const media::Image marker = game.mapPictures.battleMarker(game.gameSetup);
    const auto p = opaquePixel(marker);
    ASSERT_TRUE(p);
    // A marker counts as present when its pixel has any red or green on the black map.
    const auto markerAt = [&](int x, int y) {
        return screen.at(x + p->x, y + 70 + p->y).r != 0 ||
               screen.at(x + p->x, y + 70 + p->y).g != 0;
    };
    drawFrame(game, {});
    EXPECT_TRUE(markerAt(280, 228));
    EXPECT_TRUE(markerAt(392, 228));
    // Destroying battle 0 removes only the first marker; the second keeps being drawn.
    TFighting::destroy(game, 0);
    ASSERT_EQ(game.battles.size(), 1u);
    drawFrame(game, {});
    EXPECT_FALSE(markerAt(280, 228));
    EXPECT_TRUE(markerAt(392, 228));
    TFighting::destroyAll(game);
    EXPECT_TRUE(game.battles.empty());
}
