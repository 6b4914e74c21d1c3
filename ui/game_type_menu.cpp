/*
 * Holds the chooser's state as a cursor y measured from the screen centre cy, with Campaign's row
 * at cy - 100 and Scenario's at cy - 25. down and up move the cursor between those two rows.
 * highlighted turns the cursor back into an item, and updateFrames turns that item into the
 * caption frames that drawMenu draws. gameTypeItemAt maps a pointer y to an item using its own
 * bands, which do not depend on the cursor.
 */
#include "ui/game_type_menu.h"

namespace {

constexpr int campaignRow = -100;
constexpr int scenarioRow = -25;
constexpr int campaignPointerBottom = -30;
constexpr int scenarioPointerBottom = 10;

media::Image caption(media::Media& m, const char* name) {
    // Each caption is loaded as an animated image: frame 1 is drawn for the highlighted caption
    // and frame 0 otherwise.
    return m.loadAnimImage(std::string("incbin::") + name, 224, 40, 0, 2);
}

} // namespace

TGameTypeSelector TGameTypeSelector::Create(media::Media& m) {
    TGameTypeSelector menu;
    menu.background = m.loadImage("incbin::redBackground.png");
    menu.background1024 = m.loadImage("incbin::redBackground1024.png");
    menu.campaignText = caption(m, "campaign.png");
    menu.scenarioText = caption(m, "scenario.png");
    menu.scenarioBackground = m.loadImage("incbin::info-bigBox.png");
    return menu;
}

void TGameTypeSelector::drawBackground(media::Media& m, int, int, int xRes) const {
    // Only an exactly 800-pixel-wide screen gets the smaller backdrop. Every other width gets the
    // 1024 one, and cx and cy are not used.
    m.drawImage(xRes == 800 ? background : background1024, 0, 0, 0);
}

void TGameTypeSelector::drawMenu(media::Media& m, int cx, int cy) const {
    const float left = static_cast<float>(cx - 100);
    m.drawImage(campaignText, left, static_cast<float>(cy + campaignRow), campaignFrame);
    m.drawImage(scenarioText, left, static_cast<float>(cy + scenarioRow), scenarioFrame);
    // The two scenario boxes sit side by side below the captions, at cx - 390 and cx + 10, both
    // with their tops at cy + 75.
    if (drawScenarioBackGround == 1) {
        m.drawImage(scenarioBackground, static_cast<float>(cx - 390), static_cast<float>(cy + 75),
                    0);
        m.drawImage(scenarioBackground, static_cast<float>(cx + 10), static_cast<float>(cy + 75),
                    0);
    }
}

void TGameTypeSelector::down(int cy) {
    // The cursor steps down by the 75-pixel gap only from Campaign's row or above, so Scenario
    // acts as a floor. With cy = 300, 200 becomes 275 and 275 stays.
    if (cursorY <= cy + campaignRow) cursorY += scenarioRow - campaignRow;
}

void TGameTypeSelector::up(int cy) {
    // With cy = 300, 275 goes back to 200, and 200 stays because it is above Scenario's row.
    if (cursorY >= cy + scenarioRow) cursorY -= scenarioRow - campaignRow;
}

std::optional<GameTypeItem> TGameTypeSelector::highlighted(int cy) const {
    if (cursorY == cy + campaignRow) return GameTypeItem::Campaign;
    if (cursorY == cy + scenarioRow) return GameTypeItem::Scenario;
    // A cursor that is on neither row, for example after cy has changed, highlights nothing.
    return std::nullopt;
}

void TGameTypeSelector::highlight(GameTypeItem item, int cy) {
    cursorY = cy + (item == GameTypeItem::Campaign ? campaignRow : scenarioRow);
}

void TGameTypeSelector::updateFrames(int cy) {
    const std::optional<GameTypeItem> current = highlighted(cy);
    campaignFrame = current == GameTypeItem::Campaign ? 1 : 0;
    scenarioFrame = current == GameTypeItem::Scenario ? 1 : 0;
}

std::optional<GameTypeItem> gameTypeItemAt(int pointerY, int cy) {
    // Any y at or above cy - 30 counts as Campaign, even far above the caption. With cy = 300, y
    // 270 is Campaign, 271 to 310 is Scenario, and 311 is nothing.
    if (pointerY <= cy + campaignPointerBottom) return GameTypeItem::Campaign;
    if (pointerY <= cy + scenarioPointerBottom) return GameTypeItem::Scenario;
    return std::nullopt;
}
