// How the ShadowLords weigh an attack: the troop sums on each side, the walls
// and the nearest rune ring, and other armies counted in as support.
#include "rules/troop_odds.h"
#include "tests/rules/opponent_fixture.h"

#include <gtest/gtest.h>

namespace {

using opponent_testing::OpponentTest;

const TPoint contested = OpponentTest::hex(10, 10);
constexpr int noFortress = -1;

struct TroopOdds : OpponentTest {
    // The deciding army, standing on the contested hex.
    TShadowRizu& attacker(int warriors, int riders) {
        TShadowRizu& unit = marcher(contested, warriors, riders);
        game.currentEnemy = unit.index;
        return unit;
    }

    // A Galanor army on the contested hex, found as the defender.
    TGalanor& defender(int warriors, int riders) {
        TGalanor& unit = galanorOn(contested, 0, warriors, riders);
        game.currentUnit = unit.index;
        return unit;
    }
};

TEST_F(TroopOdds, InTheOpenRidersCountOneAndAHalfAndTheAttackersHalfOfThat) {
    struct Case {
        int attackerWarriors, attackerRiders, defenderWarriors, defenderRiders;
        bool attacks;
    };
    for (const Case& c : {Case{100, 40, 80, 20, true},  // 130 >= 110
                          Case{100, 40, 90, 30, false}, // 130 < 135
                          Case{0, 40, 0, 20, true},     // 30 >= 30
                          Case{0, 40, 0, 21, false}}) { // 30 < 31.5
        game.shadowRizus.clear();
        game.galanors.clear();
        attacker(c.attackerWarriors, c.attackerRiders);
        defender(c.defenderWarriors, c.defenderRiders);
        EXPECT_EQ(decideAttack(game, noFortress), c.attacks)
            << c.attackerWarriors << "+" << c.attackerRiders << " against " << c.defenderWarriors
            << "+" << c.defenderRiders;
    }
}

TEST_F(TroopOdds, WallsCountRidersAsWarriorsAndTheNearestRingSetsTheAttackersShare) {
    struct Case {
        int ringOwner; // 1 Galanor, 0 the ShadowLords
        int garrisonWarriors;
        bool attacks;
    };
    for (const Case& c : {Case{0, 70, true},  // 60 + 20 x 0.66 = 73.2
                          Case{1, 70, true},  // 60 + 20 x 0.85 = 77
                          Case{0, 74, false}, // 73.2 < 74
                          Case{1, 74, true},  // 77 >= 74
                          Case{0, 80, false}, Case{1, 80, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "ring " << c.ringOwner << ", garrison " << c.garrisonWarriors);
        game.shadowRizus.clear();
        game.galanors.clear();
        game.fortresses.clear();
        game.runeRings.clear();
        attacker(60, 20);
        fortressOn(contested, 1, c.garrisonWarriors, 0);
        ringOn(hex(14, 10), c.ringOwner);
        // A strong army elsewhere was the last piece a failed lookup visited.
        TGalanor& elsewhere = galanorOn(hex(3, 3), 0, 500, 500);
        game.currentUnit = elsewhere.index;

        EXPECT_EQ(decideAttack(game, 0), c.attacks);
    }
}

TEST_F(TroopOdds, AGarrisonWithoutRuneRingsAnywhereIsNotAttacked) {
    attacker(500, 0);
    fortressOn(contested, 1, 10, 0);
    EXPECT_FALSE(decideAttack(game, 0));
}

TEST_F(TroopOdds, SeveralDefendersAreSummedEachOnce) {
    struct Case {
        int attackerWarriors;
        bool attacks;
    };
    // 10 + 20 + 50 = 80; the first counted three times would be 30, the last 150.
    for (const Case& c : {Case{75, false}, Case{85, true}}) {
        game.shadowRizus.clear();
        game.galanors.clear();
        attacker(c.attackerWarriors, 0);
        // Placing a piece may move the list, so only the index is kept.
        const int first = defender(10, 0).index;
        galanorOn(contested, 1, 20, 0);
        galanorOn(contested, 2, 50, 0);
        game.currentUnit = first;
        EXPECT_EQ(decideAttack(game, noFortress), c.attacks) << c.attackerWarriors;
    }
}

TEST_F(TroopOdds, ASupporterIsCountedOnceUntilTheRefresh) {
    // Every piece is placed before any is held: placing one may move the list.
    marcher(hex(11, 10), 40, 0);
    marcher(hex(12, 10), 60, 0);
    galanorOn(hex(12, 10), 0, 90, 0);
    attacker(60, 0);
    defender(90, 0);
    TShadowRizu& supporter = game.shadowRizus[0];
    TShadowRizu& second = game.shadowRizus[1];
    TShadowRizu& first = game.shadowRizus[2];

    EXPECT_TRUE(decideAttack(game, noFortress)); // 60 + 40 >= 90
    EXPECT_EQ(supporter.fatigue, -1);
    EXPECT_EQ(second.fatigue, 0);

    // The second army weighs its own attack next door and finds the
    // supporter spent; the first attacker is committed to its battle.
    first.moves = 0;
    game.currentEnemy = second.index;
    game.currentUnit = game.galanors[0].index;
    EXPECT_FALSE(decideAttack(game, noFortress));

    supporter.reset(2);
    EXPECT_EQ(supporter.fatigue, 0);
}

TEST_F(TroopOdds, SupportIsPricedByTheDecidingArmysOwnCosts) {
    struct Case {
        const char* what;
        int deciderForestCost;
        int supporterForestCost;
        bool hunting;
        TPoint supporterAt;
        bool counted;
    };
    setTerrain(11, 10, 'w'); // the one forest hex, on the way from two hexes right
    for (const Case& c : {
             Case{"decider crosses the forest", 1, 99, false, hex(12, 10), true},
             Case{"decider cannot cross it", 99, 1, false, hex(12, 10), false},
             Case{"hunter two steps off", 1, 1, true, hex(12, 10), true},
             Case{"hunter three steps off", 1, 1, true, hex(13, 10), false},
             Case{"marcher three steps off", 1, 1, false, hex(13, 10), true},
         }) {
        SCOPED_TRACE(c.what);
        game.shadowRizus.clear();
        game.galanors.clear();
        marcher(c.supporterAt, 40, 0);
        TShadowRizu& decider = attacker(60, 0);
        decider.forestMoves = c.deciderForestCost;
        TShadowRizu& supporter = game.shadowRizus[0];
        supporter.forestMoves = c.supporterForestCost;
        if (c.hunting) completeAll(supporter);
        supporter.moves = 5;
        game.currentEnemy = decider.index;
        defender(90, 0);

        EXPECT_EQ(decideAttack(game, noFortress), c.counted);
        EXPECT_EQ(supporter.fatigue, c.counted ? -1 : 0);
    }
}

TEST_F(TroopOdds, SupportComesNearestFirstAndStopsOnceStrongEnough) {
    marcher(hex(13, 10), 40, 0);
    marcher(hex(11, 10), 40, 0);
    attacker(60, 0);
    defender(90, 0);
    const TShadowRizu& far = game.shadowRizus[0];
    const TShadowRizu& near = game.shadowRizus[1];

    EXPECT_TRUE(decideAttack(game, noFortress));
    EXPECT_EQ(near.fatigue, -1);
    EXPECT_EQ(far.fatigue, 0);
}

TEST_F(TroopOdds, OnlyLivingArmiesOnTheMapSupport) {
    struct Case {
        const char* what;
        int alive;
        int visible;
        bool counted;
    };
    for (const Case& c : {Case{"living", 1, 1, true}, Case{"dead", 0, 1, false},
                          Case{"not yet on the map", 1, 0, false}}) {
        SCOPED_TRACE(c.what);
        game.shadowRizus.clear();
        game.galanors.clear();
        marcher(hex(11, 10), 40, 0);
        attacker(60, 0);
        defender(90, 0);
        TShadowRizu& supporter = game.shadowRizus[0];
        supporter.alive = c.alive;
        supporter.visible = c.visible;

        EXPECT_EQ(decideAttack(game, noFortress), c.counted);
    }
}

} // namespace
