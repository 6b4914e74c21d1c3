/*
 * Implements the shared piece record's one-hex moves and its turn bookkeeping. Every move goes
 * through stepTo, so previousX/previousY always hold the position before the last successful move.
 * Allowances are built by checkForWarriors and then cut by checkFatigue. fight and mobiliseUnit
 * zero moves and set activeThisTurn, and reset reads that flag to decide whether the piece rests.
 */
#include "rules/sl_class.h"

#include "world/hex_geometry.h"

#include <algorithm>

namespace {

constexpr int maxFatigue = 9;
constexpr int maxExperience = 9;

} // namespace

void TSLClass::stepTo(int newX, int newY) {
    previousX = x;
    previousY = y;
    x = newX;
    y = newY;
}

int TSLClass::moveLeft(int /*xSize*/) {
    if (x < hexgrid::tileWidth) return -1;
    stepTo(x - hexgrid::tileWidth, y);
    return 0;
}

int TSLClass::moveRight(int /*xRes*/, int xSize) {
    // A move is refused once x lies within half a tile of xSize, so the piece stays inside the
    // last column.
    if (x >= xSize - hexgrid::halfWidth) return -1;
    stepTo(x + hexgrid::tileWidth, y);
    return 0;
}

int TSLClass::moveUpLeft(int /*hudTop*/, int /*xSize*/) {
    if (y < hexgrid::rowHeight || x < hexgrid::halfWidth) return -1;
    stepTo(x - hexgrid::halfWidth, y - hexgrid::rowHeight);
    return 0;
}

int TSLClass::moveUpRight(int /*xRes*/, int xSize, int /*hudTop*/) {
    if (y < hexgrid::rowHeight || x > xSize - hexgrid::halfWidth) return -1;
    stepTo(x + hexgrid::halfWidth, y - hexgrid::rowHeight);
    return 0;
}

int TSLClass::moveDownLeft(int /*yRes*/, int ySize, int /*xSize*/) {
    if (y >= ySize || x < hexgrid::halfWidth) return -1;
    stepTo(x - hexgrid::halfWidth, y + hexgrid::rowHeight);
    return 0;
}

int TSLClass::moveDownRight(int /*xRes*/, int xSize, int /*yRes*/, int ySize) {
    if (y >= ySize || x > xSize - hexgrid::halfWidth) return -1;
    stepTo(x + hexgrid::halfWidth, y + hexgrid::rowHeight);
    return 0;
}

// The level argument is ignored: only whether any warriors remain sets the base allowance.
void TSLClass::checkForWarriors(int /*level*/) {
    moves = warriors > 0 ? 4 : 6;
}

void TSLClass::Fatigued() {
    fatigue = std::min(fatigue + 1, maxFatigue);
}

void TSLClass::checkFatigue() {
    // Example: fatigue 7 on an army with warriors gives 4 - 2 = 2 points, and fatigue 9 on riders
    // only gives 6 - 3 = 3 points.
    if (fatigue >= 8) {
        moves -= 3;
    } else if (fatigue >= 6) {
        moves -= 2;
    } else if (fatigue >= 3) {
        moves -= 1;
    }
    moves = std::max(moves, 0);
}

void TSLClass::fight() {
    fighting = 1;
    moves = 0;
    activeThisTurn = 1;
    experience = std::min(experience + 1, maxExperience);
    Fatigued();
    foughtGalanors = 1;
}

void TSLClass::reset(int /*level*/) {
    // An idle piece rests before its flags clear. The rest sets a fresh allowance, but the next
    // lines zero moves, so only the drop in fatigue lasts.
    if (activeThisTurn == 0) noMoveOrFight();
    fighting = 0;
    moves = 0;
    active = 0;
    activeThisTurn = 0;
    moved = 0;
    forceMarch = 0;
    mobilisedThisTurn = 0;
}

void TSLClass::march() {
    checkForWarriors(0);
    checkFatigue();
    forceMarch = 0;
}

void TSLClass::forcedMarch() {
    checkForWarriors(0);
    checkFatigue();
    // Example: riders only at fatigue 4 get 6 - 1 = 5 points, and integer division makes 5 * 3 / 2
    // = 7. Fatigued runs after this, so the new fatigue only counts from the next allowance.
    moves = moves * 3 / 2;
    Fatigued();
    forceMarch = 1;
}

void TSLClass::noMoveOrFight() {
    // Fatigue drops before checkFatigue runs, so the rest already eases this allowance.
    if (fatigue > 0) --fatigue;
    checkForWarriors(0);
    checkFatigue();
}

void TSLClass::unitDead(Presentation& show) {
    alive = 0;
    visible = 0;
    active = 0;
    moves = 0;
    if (const std::optional<SoundCue> cue = deathCue()) show.playSound(*cue);
}

void TSLClass::mobiliseUnit() {
    visible = 1;
    moved = 1;
    moves = 0;
    activeThisTurn = 1;
    active = 0;
    mobilised = 1;
    mobilisedThisTurn = 1;
}
