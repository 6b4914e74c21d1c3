// A ShadowRizu unit stepping onto a hex Galanor holds: places taken
// unopposed, the choice to attack or hold back, hidden defenders roused and
// the defence Galanor puts up.
#include "rules/attack_decision.h"
#include "rules/shadow_rizu_attack.h"
#include "tests/rules/combat_fixture.h"

#include <gtest/gtest.h>

namespace {

using combat_testing::CombatTest;

// The unit moves one column left, from (8, 6) onto (7, 6), within the same row.
const TPoint from = CombatTest::hex(8, 6);
const TPoint target = CombatTest::hex(7, 6);

// Answers with `attack` and remembers what it was asked.
class ScriptedDecision final : public AttackDecision {
  public:
    explicit ScriptedDecision(bool attack) : attack_(attack) {}
    // Records the fortress index it is asked about, so a test can tell whether the attack went to
    // the decision and for which place.
    bool decideAttack(GameModel&, int fortress) override {
        askedAbout.push_back(fortress);
        return attack_;
    }
    std::vector<int> askedAbout;

  private:
    bool attack_;
};

// Difficulty levels that settle the dice: a roll of 1 to 100 times the level
// is always within the headlong limit at 0 and never at 101.
constexpr int alwaysHeadlong = 0;
constexpr int alwaysWeighedUp = 101;

struct ShadowRizuAttack : CombatTest {
    // Every test attacks the same target hex with the fixture's shared game and show.
    AttackResult attack(AttackDecision& decision) {
        return shadowRizuAttack(game, show, decision, target.x, target.y);
    }
};

TEST_F(ShadowRizuAttack, UnguardedPlacesFallToTheShadowLords) {
    struct Case {
        bool ring;
        int citadel;
        const char* message;
    };
    // One case per kind of place: a rune ring, a fortress with citadel 0 and one with citadel 1,
    // each announced with its own message.
    for (const Case& c : {Case{true, 0, "Galanor RuneRing has fallen"},
                          Case{false, 0, "Galanor Fortress has fallen"},
                          Case{false, 1, "Galanor Citadel has fallen"}}) {
        SCOPED_TRACE(c.message);
        game.fortresses.clear();
        game.runeRings.clear();
        show = {};
        // Each side starts with three places of each kind, so the expected 2 and 4 show one place
        // moving from Galanor's count to the ShadowLords'.
        game.gameSetup.fortressesG = game.gameSetup.runeRingsG = 3;
        game.gameSetup.fortressesSL = game.gameSetup.runeRingsSL = 3;
        shadowRizuStepped(from, target, 100, 0);
        if (c.ring) {
            ringOn(target, 1);
        } else {
            fortressOn(target, 1, 0, 0, c.citadel);
        }
        ScriptedDecision decision(true);

        // With no defending unit on the hex there is no battle, and the decision is never
        // consulted.
        EXPECT_EQ(attack(decision), AttackResult::NoBattle);
        EXPECT_TRUE(game.battles.empty());
        EXPECT_TRUE(decision.askedAbout.empty());
        // galanorOwned drops from 1 to 0 on whichever place was put down.
        const int held = c.ring ? game.runeRings[0].galanorOwned : game.fortresses[0].galanorOwned;
        EXPECT_EQ(held, 0);
        EXPECT_EQ(c.ring ? game.gameSetup.runeRingsG : game.gameSetup.fortressesG, 2);
        EXPECT_EQ(c.ring ? game.gameSetup.runeRingsSL : game.gameSetup.fortressesSL, 4);
        ASSERT_EQ(show.messages.size(), 1u);
        EXPECT_EQ(show.messages[0].line1, c.message);
        // The message is held for 3500 ms and paired with the single take-over sound.
        EXPECT_EQ(show.messageMs[0], 3500);
        EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::PlaceTakenOver});
    }
}

TEST_F(ShadowRizuAttack, AnAttackCalledOffSendsTheUnitBack) {
    // At level 101 the dice never allow the headlong attack, so the decision is consulted, and its
    // refusal ends the step.
    game.gameSetup.level = alwaysWeighedUp;
    shadowRizuStepped(from, target, 100, 0);
    fortressOn(target, 1, 40, 0);
    ScriptedDecision decision(false);

    EXPECT_EQ(attack(decision), AttackResult::NoBattle);
    // The decision is asked about fortress 0, the only place on the hex.
    EXPECT_EQ(decision.askedAbout, std::vector<int>{0});
    EXPECT_TRUE(game.battles.empty());
    const TShadowRizu& unit = game.shadowRizus[0];
    // Once refused, the unit is put back on its starting hex with no moves left and not fighting.
    EXPECT_EQ(unit.x, from.x);
    EXPECT_EQ(unit.y, from.y);
    EXPECT_EQ(unit.moves, 0);
    EXPECT_EQ(unit.fighting, 0);
}

TEST_F(ShadowRizuAttack, TheDiceOrTheDecisionLetTheAttackGoAhead) {
    struct Case {
        int level;
        bool decision;
        std::size_t asked;
    };
    // At level 0 the headlong attack goes ahead even though the decision would refuse, and the
    // decision is never asked; at level 101 the decision is asked once and agrees.
    for (const Case& c : {Case{alwaysHeadlong, false, 0}, Case{alwaysWeighedUp, true, 1}}) {
        SCOPED_TRACE(c.level);
        game.shadowRizus.clear();
        game.galanors.clear();
        game.battles.clear();
        game.gameSetup.level = c.level;
        galanorOn(target, 0, 80, 0);
        shadowRizuStepped(from, target, 100, 0);
        ScriptedDecision decision(c.decision);

        EXPECT_EQ(attack(decision), AttackResult::Engaged);
        EXPECT_EQ(decision.askedAbout.size(), c.asked);
        ASSERT_EQ(game.battles.size(), 1u);
        // Either way the battle is the same: 80 Galanor warriors against the unit's 100.
        EXPECT_EQ(game.battles[0].GLDefender, 1);
        EXPECT_EQ(game.battles[0].totalGLWarriors, 80);
        EXPECT_EQ(game.battles[0].totalSLWarriors, 100);
    }
}

TEST_F(ShadowRizuAttack, AHiddenDefenderIsMobilisedToMeetTheAttack) {
    game.gameSetup.level = alwaysHeadlong;
    TGalanor& hidden = galanorOn(target, 0, 70, 10);
    // The unit starts hidden; being attacked makes it visible and fighting, and its name appears
    // in the mobilisation title.
    hidden.visible = 0;
    hidden.name = "Tiriel";
    shadowRizuStepped(from, target, 100, 0);
    ScriptedDecision decision(true);

    EXPECT_EQ(attack(decision), AttackResult::Engaged);
    EXPECT_EQ(game.galanors[0].visible, 1);
    EXPECT_EQ(game.galanors[0].fighting, 1);
    ASSERT_EQ(show.mobilisations.size(), 1u);
    EXPECT_EQ(show.mobilisations[0].title, "Tiriel of Imryth mobilised");
    ASSERT_EQ(game.battles.size(), 1u);
    // The roused unit's 70 warriors and 10 riders make up the whole defence.
    EXPECT_EQ(game.battles[0].GLUnits, 1);
    EXPECT_EQ(game.battles[0].totalGLWarriors, 70);
    EXPECT_EQ(game.battles[0].totalGLRiders, 10);
}

// The garrison and both stacked units pool their troops: warriors 30 + 40 + 60 = 130 and riders 20
// + 0 + 5 = 25, yet GLUnits counts only the two units.
TEST_F(ShadowRizuAttack, AGarrisonedFortressWithItsStackDefendsTogether) {
    game.gameSetup.level = alwaysHeadlong;
    setTerrain(8, 6, 'h');
    setTerrain(7, 6, 'f');
    fortressOn(target, 1, 30, 20);
    // A rune ring far off, owned by the ShadowLords (owner 0), for which GLRuneRing is expected to
    // be 0.
    ringOn(hex(1, 1), 0);
    galanorOn(target, 1, 40, 0).leadership = 3;
    TGalanor& top = galanorOn(target, 0, 60, 5);
    top.leadership = 8;
    top.tribe = "Savantor";
    game.mapTiles(7, 6).regionType = "v";
    // The attacker's 300 warriors, leadership 6 and fatigue 3 go straight into the ShadowLords'
    // side of the battle.
    TShadowRizu& unit = shadowRizuStepped(from, target, 300, 40);
    unit.leadership = 6;
    unit.fatigue = 3;
    ScriptedDecision decision(true);

    EXPECT_EQ(attack(decision), AttackResult::Engaged);
    ASSERT_EQ(game.battles.size(), 1u);
    const TFighting& b = game.battles[0];
    EXPECT_EQ(b.GLDefender, 1);
    EXPECT_EQ(b.GLFortress, 1);
    EXPECT_EQ(b.totalGLWarriors, 130);
    EXPECT_EQ(b.totalGLRiders, 25);
    EXPECT_EQ(b.GLUnits, 2);
    // 8 is the higher of the two leaderships set, 3 and 8.
    EXPECT_EQ(b.GLLeadership, 8);
    EXPECT_EQ(b.GLTerrain, 2); // the fortress hex
    EXPECT_EQ(b.GLRegion, 9);  // Savantor at home
    EXPECT_EQ(b.SLUnits, 1);
    EXPECT_EQ(b.SLLeadership, 6);
    EXPECT_EQ(b.SLTerrain, 4); // the hills it attacked from
    EXPECT_EQ(b.SLFatigue, 3);
    EXPECT_EQ(b.SLFortress, 0);
    EXPECT_EQ(b.totalSLWarriors, 300);
    EXPECT_EQ(b.GLRuneRing, 0);
    // The attacking unit is marked as fighting too.
    EXPECT_EQ(game.shadowRizus[0].fighting, 1);
}

} // namespace
