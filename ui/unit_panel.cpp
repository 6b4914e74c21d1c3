#include "ui/unit_panel.h"
#include "rules/piece_lookups.h"

#include "ui/game_screen.h"

#include <cstdlib>

namespace {

// "12 Warriors 40 Riders"; a count of 0 leaves its part out, and the warriors
// part keeps its trailing space.
std::string troopsText(int warriors, int riders) {
    std::string text;
    if (warriors > 0) text += std::to_string(warriors) + " Warriors ";
    if (riders > 0) text += std::to_string(riders) + " Riders";
    return text;
}

// The status word: the first that applies.
const char* statusWord(const TGalanor& unit) {
    if (unit.fighting == 1) return "Engaged";
    if (unit.activeThisTurn == 1 && unit.moves == 0) return "Halted";
    if (unit.activeThisTurn == 0) return "Ready";
    if (unit.forceMarch == 1) return "Forced";
    return "Normal";
}

// An enemy army's size is known once it has fought or while a Galanor army
// stands within one hex of it.
bool enemySizeKnown(const GameScreen& game, const TShadowRizu& enemy) {
    if (enemy.foughtGalanors == 1) return true;
    const TGameSetup& setup = game.gameSetup;
    for (const TGalanor& unit : game.galanors) {
        if (unit.alive == 1 && unit.visible == 1 && std::abs(unit.x - enemy.x) <= setup.xIconSize &&
            std::abs(unit.y - enemy.y) <= setup.yIconSize) {
            return true;
        }
    }
    return false;
}

// The ShadowRizu army on top of the hex: the one on stack place `index`, else
// the first in the list. Sets `currentEnemy`.
int findEnemyOnTop(GameScreen& game, int x, int y, int index) {
    for (const TShadowRizu& enemy : game.shadowRizus) {
        if (enemy.x == x && enemy.y == y && enemy.z == index && enemy.alive == 1 &&
            enemy.visible == 1) {
            game.currentEnemy = enemy.index;
            return enemy.index;
        }
    }
    return findShadowRizu(game, x, y);
}

void showEnemyPanel(GameScreen& game, int x, int y, bool stackCount) {
    const TShadowRizu& enemy = game.shadowRizus[static_cast<std::size_t>(game.currentEnemy)];
    TGameText& text = game.gameText;
    text.txt1 = "Legion of the " + enemy.tribe;
    if (!enemySizeKnown(game, enemy)) return;
    text.txt2 = "Army: " + troopsText(enemy.warriors, enemy.riders);
    if (stackCount) {
        const int count = shadowLordsAt(game, x, y, 0);
        if (count > 1) text.txt3 = "Units in Stack: " + std::to_string(count);
    }
}

void showOwnPanel(GameScreen& game, int x, int y, bool stackCount) {
    const TGalanor& unit = game.galanors[static_cast<std::size_t>(game.currentUnit)];
    TGameText& text = game.gameText;
    text.txt1 = "Leader: " + unit.name + " of " + unit.tribe;
    text.txt2 = "Army: " + troopsText(unit.warriors, unit.riders);
    text.txt3 = "Ldr: " + std::to_string(unit.leadership) +
                " Sor: " + std::to_string(unit.sorcery) + " Ftg: " + std::to_string(unit.fatigue) +
                " Exp: " + std::to_string(unit.experience) + " Move: " + std::to_string(unit.moves);
    text.txt4 = statusWord(unit);
    if (stackCount) {
        const int count = galanorsAt(game, x, y, 0);
        if (count > 1) text.txt5 = "Units in Stack: " + std::to_string(count);
    }
}

bool validIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

void showUnitPanel(GameScreen& game, int x, int y, const UnitPanelOptions& options) {
    game.gameText.clearTxt(game.media);
    const int index = options.stackPlace;
    bool ownUnit = options.currentUnit;
    if (!options.currentUnit) {
        // The unit on top, whether or not it is the one picked up.
        ownUnit = findGalanor(game, x, y, index, 0, 1) != -1 ||
                  findGalanor(game, x, y, index, 1, 1) != -1;
        if (!ownUnit) {
            // An enemy on a tile out of sight is not drawn, so it is not
            // described either.
            const TMap* tile = game.mapTiles.findAt(x, y);
            if (tile != nullptr && tile->canBeSeen == 1 &&
                findEnemyOnTop(game, x, y, index) != -1) {
                showEnemyPanel(game, x, y, options.stackCount);
            }
            return;
        }
    }
    if (validIndex(game.currentUnit, game.galanors.size()))
        showOwnPanel(game, x, y, options.stackCount);
}

void showGarrison(GameScreen& game, const std::string& prompt) {
    TGameText& text = game.gameText;
    text.clearTxt(game.media);
    text.txt5 = prompt;
    if (!validIndex(game.currentFortress, game.fortresses.size())) return;
    const TFortress& fortress = game.fortresses[static_cast<std::size_t>(game.currentFortress)];
    text.txt1 = "Garrison";
    text.txt2 = troopsText(fortress.warriors, fortress.riders);
}
