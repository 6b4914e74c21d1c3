/*
 * Takes one side's losses of a resolved battle off the troops on the contested hex. applyLosses
 * copies the losses, lets any garrison of a fortress there absorb its share, then applyToUnits
 * walks the committed units level by level, each passing on through takeLosses what it cannot
 * take. Empty units are eliminated, surviving attackers may fall back, and a wiped-out side loses
 * the place it held.
 */
#include "rules/apply_losses.h"

#include "rules/battle_messages.h"
#include "rules/captures.h"
#include "rules/stacking.h"
#include "world/game_state.h"

#include <vector>

namespace {

constexpr int pushDown = 0;
// The z an eliminated defender is given once its stack has been closed up over it.
constexpr int deadPlace = 100;
constexpr int fallBackGlideMs = 150;
constexpr int fallBackPauseMs = 2200;

// The first fortress or citadel on (x, y), whoever holds it, left in
// `currentFortress`; nullptr when there is none.
TFortress* fortressOn(GameState& game, int x, int y) {
    for (TFortress& fortress : game.fortresses) {
        if (fortress.x != x || fortress.y != y) continue;
        game.currentFortress = fortress.index;
        return &fortress;
    }
    return nullptr;
}

// A garrison or a unit takes what it can of the losses and passes the rest on.
void takeLosses(TSLClass& group, SideLosses& losses, bool wipedOut) {
    if (wipedOut) {
        group.warriors = 0;
        group.riders = 0;
        return;
    }
    // Otherwise each type absorbs separately: 30 warriors facing a loss of 50 end at 0 and pass 20
    // on, while the riders may still keep some.
    const AbsorbedLoss warriors = absorbLoss(group.warriors, losses.warriors);
    const AbsorbedLoss riders = absorbLoss(group.riders, losses.riders);
    group.warriors = warriors.count;
    group.riders = riders.count;
    losses.warriors = warriors.lossLeft;
    losses.riders = riders.lossLeft;
}

// The first committed, living, visible unit on the hex in list order, at stack level z unless
// anyPlace lets any level match.
template <typename Unit>
Unit* nextFighter(std::vector<Unit>& units, int x, int y, int z, bool anyPlace) {
    for (Unit& unit : units) {
        if (unit.fighting == 1 && unit.x == x && unit.y == y && unit.alive == 1 &&
            unit.visible == 1 && (anyPlace || unit.z == z)) {
            return &unit;
        }
    }
    return nullptr;
}

void eliminate(GameState& game, Presentation& show, TSLClass& unit, Side side) {
    unit.unitDead(show);
    if (side == Side::Galanor) {
        game.gameSetup.gUnitsLeft -= 1;
        show.showMessage(infoMessage(galanorEliminated(unit.name, unit.tribe)), eliminatedMs);
    } else {
        game.gameSetup.slUnitsLeft -= 1;
        show.showMessage(infoMessage(shadowRizuEliminated(unit.tribe)), eliminatedMs);
    }
}

// A beaten attacker goes back to the hex it attacked from, on top of its
// side's stack there, and the player is shown where it went.
void fallBack(GameState& game, Presentation& show, TSLClass& unit, Side side) {
    const TPoint battle{unit.x, unit.y};
    unit.x = unit.previousX;
    unit.y = unit.previousY;
    unit.z = 0;
    GlideOptions there{.stepDelayMs = fallBackGlideMs};
    if (side == Side::Galanor) {
        shiftGalanorStack(game, unit.x, unit.y, unit.index, pushDown);
        game.currentUnit = unit.index;
        there.panel = GlidePanel::CurrentUnit;
    } else {
        shiftShadowRizuStack(game, unit.x, unit.y, unit.index, pushDown);
        game.currentEnemy = unit.index;
        there.panel = GlidePanel::TargetHex;
    }
    show.glideCursorTo({unit.x, unit.y}, there);
    show.drawFrame({});
    show.wait(fallBackPauseMs);
    show.glideCursorTo(battle, {.stepDelayMs = fallBackGlideMs});
}

template <typename Unit>
void applyToUnits(GameState& game, Presentation& show, std::vector<Unit>& units,
                  const SideInBattle& fighting, SideLosses& losses) {
    const bool defending = fighting.side == fighting.defender;
    bool anyPlace = false;
    // One pass per committed unit, from level 0 down; a level where no fighter is found is skipped
    // but still counts as a pass.
    for (int level = 0; level < fighting.units; ++level) {
        Unit* unit = nextFighter(units, fighting.x, fighting.y, level, anyPlace);
        if (unit == nullptr) continue;
        // Cleared first so the unit is never found again, which matters once anyPlace lets a
        // search match any level.
        unit->fighting = 0;
        takeLosses(*unit, losses, fighting.wipedOut);
        if (unit->warriors == 0 && unit->riders == 0) {
            eliminate(game, show, *unit, fighting.side);
            // After a defending stack closes up over a dead unit, lookups stop going by z: the
            // dead unit moves to deadPlace and each later pass takes any fighter left on the hex.
            if (defending && fighting.units > 1) {
                closeStackGap(game, fighting.x, fighting.y, unit->z, unit->index, fighting.side);
                unit->z = deadPlace;
                anyPlace = true;
            }
        } else if (!defending && !fighting.otherWipedOut) {
            fallBack(game, show, *unit, fighting.side);
        }
    }
}

} // namespace

void applyLosses(GameState& game, Presentation& show, const SideInBattle& fighting) {
    // A copy, since the garrison and each unit take their share out of it in turn.
    SideLosses losses = fighting.losses;
    TFortress* fortress = fighting.fortress ? fortressOn(game, fighting.x, fighting.y) : nullptr;
    if (fortress != nullptr && (fortress->warriors != 0 || fortress->riders != 0)) {
        takeLosses(*fortress, losses, fighting.wipedOut);
    }
    if (fighting.side == Side::Galanor) {
        applyToUnits(game, show, game.galanors, fighting, losses);
    } else {
        applyToUnits(game, show, game.shadowRizus, fighting, losses);
    }
    // Only a place the beaten side holds can change hands, so the tallies
    // stay true.
    const int beatenHolds = fighting.side == Side::Galanor ? 1 : 0;
    if (fighting.wipedOut && fortress != nullptr && fortress->galanorOwned == beatenHolds) {
        const Side winner = opponentOf(fighting.side);
        // The takeover sound plays only when Galanor is the winner.
        captureFortress(game, show, *fortress, winner,
                        winner == Side::Galanor ? TakeOverSound::Play : TakeOverSound::Silent);
    }
}
