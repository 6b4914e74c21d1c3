/*
 * Paints the game screen back to front from the shared GameScreen state. drawFrame clears the
 * buffer, then draws tiles, fortresses and rune rings, ShadowLord and Galanor units, fog from
 * level 2 up, battles, cursor and arrows, the top bar, the info box, story panels, title lines,
 * prompt buttons and text, pointer controls, overview map, number pad, view rectangle and hand
 * pointer, each over the layers before it. Each translucent layer sets the alpha back to 1
 * afterwards. drawMapTiles also records which grid range is on screen, and showMessage fills the
 * info box and draws one frame with it.
 */
#include "ui/frame_renderer.h"
#include "rules/piece_lookups.h"

#include "ui/fog_layer.h"
#include "ui/game_screen.h"
#include "ui/overview_map.h"
#include "ui/piece_drawing.h"
#include "ui/story_panels.h"
#include "ui/tile_drawing.h"
#include "ui/title_lines.h"

#include <algorithm>

namespace {

constexpr float cursorGlowOpacity = 0.15f;
constexpr float hudOpacity = 0.75f;
constexpr float infoBoxOpacity = 0.95f;

float at(int value) {
    return static_cast<float>(value);
}

// A fortress or rune ring out of sight is veiled like the tile it stands on.
template <typename Place> void drawPlaces(GameScreen& game, const std::vector<Place>& places) {
    const TSelector& cursor = game.selector;
    for (const Place& place : places) {
        drawPiece(game, place, cursor.xOffset, cursor.yOffset);
        const TMap* tile = game.mapTiles.findAt(place.x, place.y);
        // Tiles in sight or off the grid get no veil; a visited value other than 0 or 1 gets none
        // either.
        if (tile == nullptr || tile->canBeSeen != 0) continue;
        const int x = place.x + cursor.xOffset;
        const int y = place.y + cursor.yOffset;
        if (tile->visited == 1) {
            drawFogPicture(game.media, game.pictures, FogImage::Visited, x, y);
        } else if (tile->visited == 0) {
            drawFogPicture(game.media, game.pictures, FogImage::NotVisited, x, y);
        }
    }
}

// Needs canBeSeen exactly 1 and a tile at the piece's position; otherwise the piece counts as out
// of sight.
bool inSight(const GameScreen& game, const TSLClass& piece) {
    const TMap* tile = game.mapTiles.findAt(piece.x, piece.y);
    return tile != nullptr && tile->canBeSeen == 1;
}

// Alive, visible and with z 0; only such units get a piece or a shield drawn here.
bool shownOnTop(const TSLClass& unit) {
    return unit.alive == 1 && unit.visible == 1 && unit.z == 0;
}

// A linear search on exact coordinates, so a unit only a pixel off a fortress gets no fortress
// shield.
template <typename Place> bool placeAt(const std::vector<Place>& places, int x, int y) {
    return std::any_of(places.begin(), places.end(),
                       [x, y](const Place& place) { return place.x == x && place.y == y; });
}

// The shield of the fortress, or else the rune ring, the unit stands in.
void drawShield(GameScreen& game, const TSLClass& unit, int runeRingDy) {
    // The shield offsets are fixed pixel distances from the unit's corner; runeRingDy is 8 for
    // ShadowLords and 9 for Galanors.
    const float x = at(unit.x + game.selector.xOffset);
    const float y = at(unit.y + game.selector.yOffset);
    if (placeAt(game.fortresses, unit.x, unit.y)) {
        game.media.drawImage(game.pictures.fortressShield, x + 23, y + 7, 0);
    } else if (placeAt(game.runeRings, unit.x, unit.y)) {
        game.media.drawImage(game.pictures.runeRingShield, x + 22, y + at(runeRingDy), 0);
    }
}

// The stack marker test: only the right and bottom screen edges count.
bool notPastBottomRight(const GameScreen& game, const TSLClass& unit) {
    // Units past the left or top edge still pass this test and get their marker.
    const TGameSetup& setup = game.gameSetup;
    return unit.x + game.selector.xOffset <= setup.xRes + setup.xIconSize &&
           unit.y + game.selector.yOffset <= setup.yRes + setup.yIconSize;
}

void drawShadowLords(GameScreen& game) {
    const TSelector& cursor = game.selector;
    // Shields are drawn only with the new tile set, when oldTileSet is 0.
    const bool shields = game.gameSetup.oldTileSet == 0;
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (!shownOnTop(unit) || !inSight(game, unit)) continue;
        drawPiece(game, unit, cursor.xOffset, cursor.yOffset);
        if (shields) drawShield(game, unit, 8);
    }
    // Markers come in a second pass, so no ShadowLord drawn later covers one; a marker needs more
    // than one ShadowLord counted at the spot.
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (unit.visible == 1 && unit.alive == 1 && notPastBottomRight(game, unit) &&
            inSight(game, unit) && shadowLordsAt(game, unit.x, unit.y, 1) > 1) {
            drawStackMarker(game, unit, cursor.xOffset, cursor.yOffset);
        }
    }
}

// Galanor armies are drawn wherever they stand, in sight or not.
void drawGalanors(GameScreen& game) {
    const TSelector& cursor = game.selector;
    drawAllGalanors(game, cursor.xOffset, cursor.yOffset);
    // Unlike ShadowLords, the stack markers here do not depend on the tile being in sight.
    for (const TGalanor& unit : game.galanors) {
        if (unit.visible == 1 && unit.alive == 1 && notPastBottomRight(game, unit) &&
            galanorsAt(game, unit.x, unit.y, 1) > 1) {
            drawStackMarker(game, unit, cursor.xOffset, cursor.yOffset);
        }
    }
    // With the old tile set the Galanor pass ends before any shield.
    if (game.gameSetup.oldTileSet != 0) return;
    for (const TGalanor& unit : game.galanors) {
        if (shownOnTop(unit)) drawShield(game, unit, 9);
    }
}

// The cursor's glow and picture, then each move arrow with the glow on the
// hex it points to, at the arrow's own opacity.
void drawCursorAndArrows(GameScreen& game) {
    media::Media& m = game.media;
    const TSelector& cursor = game.selector;
    const int ox = cursor.xOffset;
    const int oy = cursor.yOffset;
    // The cursor's glow is drawn faint, then the cursor itself opaque over it.
    m.setAlpha(cursorGlowOpacity);
    cursor.drawAlphaHighlight(m, ox, oy);
    m.setAlpha(1.0f);
    cursor.draw(m, ox, oy);

    const int w = game.gameSetup.xIconSize;
    const int h = game.gameSetup.yIconSize;
    using Arrow = void (TSelector::*)(media::Media&, int, int, int, int) const;
    struct MoveArrow {
        float opacity;
        int shiftX, shiftY;
        Arrow draw;
        int dx, dy;
    };
    // shiftX and shiftY move the glow onto the neighbouring hex: with 64 x 48 icons the up-right
    // glow lands at (ox + 32, oy - 48); dx and dy place the arrow picture relative to the cursor.
    const MoveArrow arrows[] = {
        {cursor.arrowLeftHighlight, -w, 0, &TSelector::drawLeftArrow, -32, 23},
        {cursor.arrowRightHighlight, w, 0, &TSelector::drawRightArrow, 60, 23},
        {cursor.arrowDownLeftHighlight, -w / 2, h, &TSelector::drawDownLeftArrow, -9, 65},
        {cursor.arrowDownRightHighlight, w / 2, h, &TSelector::drawDownRightArrow, 36, 66},
        {cursor.arrowUpLeftHighlight, -w / 2, -h, &TSelector::drawUpLeftArrow, -9, -22},
        {cursor.arrowUpRightHighlight, w / 2, -h, &TSelector::drawUpRightArrow, 36, -22},
    };
    for (const MoveArrow& arrow : arrows) {
        // An arrow with opacity 0 or below is skipped, glow and picture alike.
        if (arrow.opacity <= 0.0f) continue;
        m.setAlpha(arrow.opacity);
        cursor.drawAlphaHighlight(m, ox + arrow.shiftX, oy + arrow.shiftY);
        (cursor.*arrow.draw)(m, ox, oy, arrow.dx, arrow.dy);
    }
    m.setAlpha(1.0f);
}

void drawTopBar(GameScreen& game) {
    media::Media& m = game.media;
    const TGameText& text = game.gameText;
    // The HUD and both vertical bars are drawn at 0.75 opacity.
    m.setAlpha(hudOpacity);
    text.drawHud(m);
    m.drawImage(text.verticalBar, 276, 3, 0);
    m.drawImage(text.verticalBar, 455, 3, 0);
    m.setAlpha(1.0f);
}

} // namespace

void selectFont(GameScreen& game, const media::Font& font) {
    // Kept in GameScreen too, so code that reads the current font sees what the media layer uses.
    game.currentFont = font;
    game.media.setFont(font);
}

void drawOutline(GameScreen& game, std::string_view text, int x, int y, int r, int g, int b) {
    media::Media& m = game.media;
    // Four black copies, one pixel off on each side, make the outline; the colour is left at (r,
    // g, b) for the caller's own draw.
    m.setColour(0, 0, 0);
    m.drawText(text, at(x - 1), at(y));
    m.drawText(text, at(x + 1), at(y));
    m.drawText(text, at(x), at(y - 1));
    m.drawText(text, at(x), at(y + 1));
    m.setColour(r, g, b);
}

void drawMapTiles(GameScreen& game, int xRes, int xOffset, int yRes, int yOffset) {
    TGameSetup& setup = game.gameSetup;
    media::Media& m = game.media;
    const int w = setup.xIconSize;
    const int h = setup.yIconSize;
    // The setup's tile counts are clamped so a larger value never indexes past the grid.
    const int rows = std::clamp(setup.yTiles, 0, hexgrid::rows);
    const int columns = std::clamp(setup.xTiles, 0, hexgrid::columns);
    TileGrid& tiles = game.mapTiles;
    // Starting lowest at the map size and highest at 0 lets the first drawn tile set both
    // extremes.
    TPoint lowest{setup.xSize, setup.ySize};
    TPoint highest{0, 0};
    // If no tile is in view, both stay at (0, 0).
    game.viewLow = {0, 0};
    game.viewHigh = {0, 0};
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const TMap& tile = tiles(j, i);
            const int sx = tile.x + xOffset;
            const int sy = tile.y + yOffset;
            // One tile of margin on every side.
            if (sx > xRes + w || sx < -w || sy > yRes + h || sy < -h) continue;
            drawTile(game, tile, xOffset, yOffset);
            // The edges of the tiles above and to the left lie over this one.
            if (i > 0) {
                // Even rows take the transitions of the tile straight above, odd rows those of the
                // tile up and to the left when one exists.
                if (i % 2 == 0) {
                    drawTileTransitions(game, tiles(j, i - 1), xOffset, yOffset);
                } else if (j > 0) {
                    drawTileTransitions(game, tiles(j - 1, i - 1), xOffset, yOffset);
                }
            }
            // Only the first and last rows also redraw the left neighbour's transitions over this
            // tile.
            if (j > 0 && (i == rows - 1 || i == 0)) {
                drawTileTransitions(game, tiles(j - 1, i), xOffset, yOffset);
            }
            // The hex grid and later layers are drawn at full opacity whatever the tile routines
            // left set.
            m.setAlpha(1.0f);
            if (setup.displayHex == 1) {
                m.drawImage(game.pictures.hexOverlay, at(tile.x + xOffset), at(tile.y + yOffset),
                            0);
            }
            // The tests are strict, so among tiles at the same extreme position the first one
            // visited is recorded.
            if (tile.x > highest.x) {
                highest.x = tile.x;
                game.viewHigh.x = j;
            }
            if (tile.x < lowest.x) {
                lowest.x = tile.x;
                game.viewLow.x = j;
            }
            if (tile.y > highest.y) {
                highest.y = tile.y;
                game.viewHigh.y = i;
            }
            if (tile.y < lowest.y) {
                lowest.y = tile.y;
                game.viewLow.y = i;
            }
        }
    }
}

void drawFrame(GameScreen& game, const FrameOptions& options) {
    media::Media& m = game.media;
    TGameSetup& setup = game.gameSetup;
    const TSelector& cursor = game.selector;
    const int ox = cursor.xOffset;
    const int oy = cursor.yOffset;

    m.cls();
    drawMapTiles(game, setup.xRes, ox, setup.yRes, oy);
    drawPlaces(game, game.fortresses);
    drawPlaces(game, game.runeRings);
    drawShadowLords(game);
    drawGalanors(game);
    // From level 2 up only; on level 1 no fog is drawn at all.
    if (setup.level > 1) drawFog(game, ox, oy, setup.xRes, setup.yRes);
    drawAllBattles(game, ox, oy);
    drawCursorAndArrows(game);
    if (options.highlightCursor) cursor.drawHighlight(m, ox, oy);
    drawTopBar(game);
    if (options.infoBox) {
        m.setAlpha(infoBoxOpacity);
        game.gameText.drawInfoBox(m, game.screenCentreX, game.screenCentreY);
        m.setAlpha(1.0f);
    }
    drawStoryPanels(game);

    selectFont(game, game.fonts.title);
    drawTitleLines(game);
    // The body font stays current for the speeches and messages of the next
    // frame.
    selectFont(game, game.fonts.body);
    // The buttons go under the lines: the descenders of the third line reach
    // into their top edge and stay readable there.
    drawPromptButtons(game);
    // With prompt buttons on screen the prompt line is drawn in its place on them, otherwise in
    // its ordinary place.
    game.gameText.drawTxt(m, game.promptButtons == PromptButtons::none ? PromptLine::Shown
                                                                       : PromptLine::OnButtons);

    game.mouseControls.draw(m, setup.xRes - 100, 0, game.screenCentreX, 0);
    drawOverviewMap(game);
    // The pad is drawn at (75, 75), the corner the calculator's hit table assumes.
    if (game.calculator.drawCalculator == 1) game.calculator.draw(m, 75, 75);
    drawViewRectangle(game);
    // The hand pointer is drawn last so it lies over every other layer.
    if (game.mouseControls.showMouseHand == 1) {
        game.mouseControls.drawCursor(m, m.mouseX(), m.mouseY());
    }
    // Without present the frame stays in the back buffer for the caller to add to.
    if (options.present) m.flip(-1);
}

void showMessage(GameScreen& game, const InfoMessage& message, int waitMs,
                 const MessageOptions& options) {
    TGameText& text = game.gameText;
    // The lines are copied into the game text, so the box keeps them until cleared.
    text.infoBoxTxt = message.line1;
    text.infoBoxTxt2 = message.line2;
    text.infoBoxTxtLength = message.length1;
    text.infoBoxTxt2Length = message.length2;
    drawFrame(
        game,
        {.present = options.present, .infoBox = true, .highlightCursor = options.highlightCursor});
    // The wait comes after the frame, whether or not it was presented.
    game.media.delay(waitMs);
    // Without clearing, the same lines stay in every later frame that shows the box.
    if (options.clearAfter) text.clearInfoBox();
}
