// The player's unit stepping onto a hex the ShadowLords hold: places taken
// unopposed, battles opened and joined, and what each side commits.
#include "rules/galanor_attack.h"
#include "tests/rules/combat_fixture.h"

#include <gtest/gtest.h>

namespace {

using combat_testing::CombatTest;

const TPoint from = CombatTest::hex(4, 4);
const TPoint target = CombatTest::hex(5, 4);

// attack() always targets the hex next to from, and each test reads the result together with
// game.battles and the display record.
struct GalanorAttack : CombatTest {
    AttackResult attack() { return galanorAttack(game, show, target.x, target.y); }
};

// A hex holding no enemy and only Galanor's own ring gives NoBattle and no messages, and the ring
// stays Galanor's.
TEST_F(GalanorAttack, AnEmptyHexOpensNoBattle) {
    galanorStepped(from, target, 100, 0);
    ringOn(target, 1); // Galanor's own ring is nothing to fight over
    EXPECT_EQ(attack(), AttackResult::NoBattle);
    EXPECT_TRUE(game.battles.empty());
    EXPECT_TRUE(show.messages.empty());
    EXPECT_EQ(game.runeRings[0].galanorOwned, 1);
}

// An enemy ring with no unit on it is taken without a battle: runeRingsG goes from 2 to 3 and
// runeRingsSL from 3 to 2. length1 is the length of the line, 31 characters.
TEST_F(GalanorAttack, AnUnguardedRuneRingIsTakenAtOnce) {
    galanorStepped(from, target, 100, 0);
    ringOn(target, 0);
    game.gameSetup.runeRingsG = 2;
    game.gameSetup.runeRingsSL = 3;

    EXPECT_EQ(attack(), AttackResult::NoBattle);
    EXPECT_EQ(game.runeRings[0].galanorOwned, 1);
    EXPECT_EQ(game.gameSetup.runeRingsG, 3);
    EXPECT_EQ(game.gameSetup.runeRingsSL, 2);
    ASSERT_EQ(show.messages.size(), 1u);
    EXPECT_EQ(show.messages[0].line1, "ShadowLords RuneRing has fallen");
    EXPECT_EQ(show.messages[0].length1, 31);
    EXPECT_EQ(show.messages[0].line2, "");
    EXPECT_EQ(show.messageMs[0], 3500);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::PlaceTakenOver});
    EXPECT_TRUE(game.battles.empty());
}

// An empty enemy fortress falls at once, moving one from fortressesSL (4 to 3) to fortressesG (1
// to 2). The citadel flag only changes the word in the message.
TEST_F(GalanorAttack, AnEmptyFortressOrCitadelFallsWithoutAFight) {
    struct Case {
        int citadel;
        const char* message;
    };
    for (const Case& c :
         {Case{0, "ShadowLords Fortress has fallen"}, Case{1, "ShadowLords Citadel has fallen"}}) {
        SCOPED_TRACE(c.message);
        game.fortresses.clear();
        show = {};
        game.gameSetup.fortressesG = 1;
        game.gameSetup.fortressesSL = 4;
        galanorStepped(from, target, 100, 0);
        fortressOn(target, 0, 0, 0, c.citadel);

        EXPECT_EQ(attack(), AttackResult::NoBattle);
        EXPECT_EQ(game.fortresses[0].galanorOwned, 1);
        EXPECT_EQ(game.gameSetup.fortressesG, 2);
        EXPECT_EQ(game.gameSetup.fortressesSL, 3);
        ASSERT_EQ(show.messages.size(), 1u);
        EXPECT_EQ(show.messages[0].line1, c.message);
        EXPECT_EQ(show.messageMs[0], 3500);
        EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::PlaceTakenOver});
        EXPECT_TRUE(game.battles.empty());
    }
}

// With no enemy unit on the hex, SLUnits and SLLeadership stay 0 and only the garrison's 50 and 10
// are counted. Galanor's ground value comes from the hex it stepped from, and its moves are spent.
TEST_F(GalanorAttack, AGarrisonAloneDefendsItsFortress) {
    setTerrain(4, 4, 'm'); // the attacker comes down from the mountains
    TGalanor& unit = galanorStepped(from, target, 120, 30);
    unit.leadership = 7;
    unit.sorcery = 3;
    unit.experience = 2;
    unit.fatigue = 4;
    fortressOn(target, 0, 50, 10);

    EXPECT_EQ(attack(), AttackResult::Engaged);
    ASSERT_EQ(game.battles.size(), 1u);
    const TFighting& b = game.battles[0];
    EXPECT_EQ(b.x, target.x);
    EXPECT_EQ(b.y, target.y);
    EXPECT_EQ(b.GLDefender, 0);
    EXPECT_EQ(b.totalGLWarriors, 120);
    EXPECT_EQ(b.totalGLRiders, 30);
    EXPECT_EQ(b.GLUnits, 1);
    EXPECT_EQ(b.GLLeadership, 7);
    EXPECT_EQ(b.GLSorcery, 3);
    EXPECT_EQ(b.GLTerrain, 6);    // the mountain hex it attacked from
    EXPECT_EQ(b.GLRegion, 6);     // an Imryth unit fighting at home
    EXPECT_EQ(b.GLExperience, 2); // before the fight hardens it
    EXPECT_EQ(b.GLFatigue, 4);    // before the fight tires it
    EXPECT_EQ(b.GLFortress, 0);
    EXPECT_EQ(b.SLFortress, 1);
    EXPECT_EQ(b.SLUnits, 0);
    EXPECT_EQ(b.SLLeadership, 0);
    EXPECT_EQ(b.totalSLWarriors, 50);
    EXPECT_EQ(b.totalSLRiders, 10);
    EXPECT_EQ(game.galanors[0].fighting, 1);
    EXPECT_EQ(game.galanors[0].moves, 0);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::BattleEngaged});
}

// The totals add up both units, 100 warriors and 20 riders. Leadership 8 and sorcery 5 come from
// the top unit at z 0, and the ground is the contested forest, worth 4. Every defender is marked
// fighting.
TEST_F(GalanorAttack, AStackOnARuneRingDefendsUnderItsTopLeader) {
    setTerrain(5, 4, 'w');
    galanorStepped(from, target, 100, 0);
    ringOn(target, 0);
    TShadowRizu& lower = shadowRizuOn(target, 1, 40, 5);
    lower.leadership = 2;
    lower.experience = 6;
    TShadowRizu& top = shadowRizuOn(target, 0, 60, 15);
    top.leadership = 8;
    top.sorcery = 5;
    top.experience = 1;

    EXPECT_EQ(attack(), AttackResult::Engaged);
    ASSERT_EQ(game.battles.size(), 1u);
    const TFighting& b = game.battles[0];
    EXPECT_EQ(b.SLRuneRing, 1);
    EXPECT_EQ(b.SLFortress, 0);
    EXPECT_EQ(b.SLUnits, 2);
    EXPECT_EQ(b.totalSLWarriors, 100);
    EXPECT_EQ(b.totalSLRiders, 20);
    EXPECT_EQ(b.SLLeadership, 8);
    EXPECT_EQ(b.SLSorcery, 5);
    EXPECT_EQ(b.SLTerrain, 4);                    // the forest of the contested hex
    EXPECT_EQ(b.SLExperience, 1);                 // the last unit added, before it fought
    EXPECT_EQ(game.runeRings[0].galanorOwned, 0); // guarded: not taken
    for (const TShadowRizu& unit : game.shadowRizus)
        EXPECT_EQ(unit.fighting, 1);
}

// The joining unit adds its 50 warriors and 5 riders to the totals and the unit count. Leadership,
// ground (4 for 'h') and fatigue are replaced by its own values, and currentBattle stays at the
// existing battle.
TEST_F(GalanorAttack, ALaterUnitJoinsTheOpenBattle) {
    shadowRizuOn(target, 0, 200, 0);
    galanorStepped(from, target, 100, 20);
    ASSERT_EQ(attack(), AttackResult::Engaged);
    setTerrain(6, 4, 'h');
    TGalanor& second = galanorStepped(hex(6, 4), target, 50, 5);
    second.leadership = 9;
    second.fatigue = 2;
    // The record is cleared so that only the joining attack's sounds are checked.
    show = {};

    EXPECT_EQ(attack(), AttackResult::Engaged);
    ASSERT_EQ(game.battles.size(), 1u);
    const TFighting& b = game.battles[0];
    EXPECT_EQ(b.totalGLWarriors, 150);
    EXPECT_EQ(b.totalGLRiders, 25);
    EXPECT_EQ(b.GLUnits, 2);
    EXPECT_EQ(b.GLLeadership, 9);
    EXPECT_EQ(b.GLTerrain, 4);
    EXPECT_EQ(b.GLFatigue, 2);
    EXPECT_EQ(b.totalSLWarriors, 200);
    EXPECT_EQ(game.currentBattle, 0);
    EXPECT_EQ(game.galanors[1].fighting, 1);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::BattleEngaged});
}

// A unit with no troops is eliminated on the enemy hex and opens no battle.
TEST_F(GalanorAttack, AUnitWithNoTroopsIsLostInsteadOfOpeningABattle) {
    TGalanor& unit = galanorStepped(from, target, 0, 0);
    unit.name = "Halvar";
    unit.tribe = "Rovanium";
    shadowRizuOn(target, 0, 200, 0);

    EXPECT_EQ(attack(), AttackResult::NoBattle);
    EXPECT_TRUE(game.battles.empty());
    EXPECT_EQ(game.galanors[0].alive, 0);
    EXPECT_EQ(game.gameSetup.gUnitsLeft, 7);
    ASSERT_EQ(show.messages.size(), 1u);
    EXPECT_EQ(show.messages[0].line1, "Halvar of Rovanium eliminated");
    EXPECT_EQ(show.messageMs[0], 3250);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::GalanorDeath});
}

} // namespace
