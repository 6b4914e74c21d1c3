// A plains map with the pieces of small battles: units, fortresses and rune
// rings placed on tiles, and a presentation that records what the player
// would be shown.
#pragma once

#include "tests/rules/movement_fixture.h"
#include "tests/support/recording_presentation.h"

#include <string>
#include <vector>

namespace combat_testing {

// Sets up small battles on the plains map: SetUp names the two sides, gives each eight units with
// eight left, sets level 2 and seeds the game's random generator, and tests then build a battle
// piece by piece through the helpers. A stepped unit carries the hex it came from and three moves,
// and becomes the game's current unit or current enemy, while an On unit stands at a given z with
// no previous hex set. Fortresses and rune rings take an ownership flag, and firstLines returns
// the first line of each message recorded in show, in order.
struct CombatTest : movement_testing::MapTest {
    testing_support::RecordingPresentation show;

    void SetUp() override {
        MapTest::SetUp();
        TGameSetup& setup = game.gameSetup;
        setup.ourName = "Galanor";
        setup.enemyName = "ShadowLords";
        setup.gUnits = setup.gUnitsLeft = 8;
        setup.slUnits = setup.slUnitsLeft = 8;
        setup.level = 2;
        // A fixed seed makes every roll repeat from run to run, so tests can expect exact results.
        game.random.seed(7);
    }

    // The x takes both column and row, because hexgrid::tileX is given both.
    static TPoint hex(int column, int row) {
        return {hexgrid::tileX(column, row), hexgrid::tileY(row)};
    }

    // A Galanor unit that has stepped from `from` onto `to`.
    TGalanor& galanorStepped(TPoint from, TPoint to, int warriors, int riders) {
        TGalanor& unit = galanorAt(to.x, to.y);
        unit.previousX = from.x;
        unit.previousY = from.y;
        unit.warriors = warriors;
        unit.riders = riders;
        unit.moves = 3;
        // Makes this the unit the rules treat as the one moving; a later stepped Galanor unit
        // replaces it.
        game.currentUnit = unit.index;
        return unit;
    }

    TShadowRizu& shadowRizuStepped(TPoint from, TPoint to, int warriors, int riders) {
        TShadowRizu& unit = shadowRizuAt(to.x, to.y);
        unit.previousX = from.x;
        unit.previousY = from.y;
        unit.warriors = warriors;
        unit.riders = riders;
        unit.moves = 3;
        unit.tribe = "Dargoth";
        game.currentEnemy = unit.index;
        return unit;
    }

    // Unlike the stepped helper, this sets no previous hex, no moves and no current enemy.
    TShadowRizu& shadowRizuOn(TPoint at, int z, int warriors, int riders) {
        TShadowRizu& unit = shadowRizuAt(at.x, at.y, z);
        unit.warriors = warriors;
        unit.riders = riders;
        unit.tribe = "Dargoth";
        return unit;
    }

    TGalanor& galanorOn(TPoint at, int z, int warriors, int riders) {
        TGalanor& unit = galanorAt(at.x, at.y, z);
        unit.warriors = warriors;
        unit.riders = riders;
        return unit;
    }

    TFortress& fortressOn(TPoint at, int galanorOwned, int warriors, int riders, int citadel = 0) {
        TFortress& fortress = TFortress::Create(game);
        fortress.x = at.x;
        fortress.y = at.y;
        fortress.galanorOwned = galanorOwned;
        fortress.warriors = warriors;
        fortress.riders = riders;
        fortress.citadel = citadel;
        return fortress;
    }

    TRuneRing& ringOn(TPoint at, int galanorOwned) {
        TRuneRing& ring = TRuneRing::Create(game);
        ring.x = at.x;
        ring.y = at.y;
        ring.galanorOwned = galanorOwned;
        return ring;
    }

    std::vector<std::string> firstLines() const {
        std::vector<std::string> lines;
        for (const InfoMessage& message : show.messages)
            lines.push_back(message.line1);
        return lines;
    }
};

} // namespace combat_testing
