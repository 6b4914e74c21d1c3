// The combat phase: losses taken off garrisons and stacks, eliminations,
// beaten attackers thrown back, places changing hands, and every open battle
// fought once and closed.
#include "rules/apply_losses.h"
#include "rules/battle_resolution.h"
#include "tests/rules/combat_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using combat_testing::CombatTest;

const TPoint from = CombatTest::hex(10, 10);
const TPoint contested = CombatTest::hex(11, 10);

struct ApplyLosses : CombatTest {};

// The 60 warriors and 12 riders go to the garrison of 50 and 5 first, which leaves 10 warriors and
// 7 riders for the top unit of the stack: 30 and 10 become 20 and 3. The unit beneath it takes
// nothing.
TEST_F(ApplyLosses, TheGarrisonTakesLossesFirstThenTheTopOfTheStack) {
    // The second argument is read back as galanorOwned, so 0 leaves this fortress with the
    // ShadowLords, the side taking the losses.
    fortressOn(contested, 0, 50, 5);
    // The second argument is the height in the stack. z 0 is the top, which absorbs losses before
    // the unit at z 1.
    TShadowRizu& top = shadowRizuOn(contested, 0, 30, 10);
    top.fighting = 1;
    shadowRizuOn(contested, 1, 40, 10).fighting = 1;

    applyLosses(game, show,
                {.side = Side::ShadowLords,
                 .defender = Side::ShadowLords,
                 .x = contested.x,
                 .y = contested.y,
                 .losses = {.warriors = 60, .riders = 12},
                 .fortress = true,
                 .units = 2});

    EXPECT_EQ(game.fortresses[0].warriors, 0);
    EXPECT_EQ(game.fortresses[0].riders, 0);
    EXPECT_EQ(game.shadowRizus[0].warriors, 20); // the 10 the garrison could not take
    EXPECT_EQ(game.shadowRizus[0].riders, 3);
    EXPECT_EQ(game.shadowRizus[1].warriors, 40);
    EXPECT_EQ(game.shadowRizus[1].riders, 10);
    // Both units counted in .units have their fighting flag cleared, even the lower one that lost
    // nothing.
    EXPECT_EQ(game.shadowRizus[0].fighting, 0);
    EXPECT_EQ(game.shadowRizus[1].fighting, 0);
    EXPECT_EQ(game.fortresses[0].galanorOwned, 0); // not wiped out: still held
    // No unit was eliminated and the garrison still held, so nothing is shown.
    EXPECT_TRUE(show.messages.empty());
}

// Three units of 20 at z 0, 1 and 2 absorb 30 warriors. The top one loses all 20 and is
// eliminated, and the next loses the other 10. The dead unit is parked at z 100, and each survivor
// moves up one level.
TEST_F(ApplyLosses, AnEliminatedDefenderLeavesItsStackClosedUp) {
    for (int z = 0; z < 3; ++z) {
        TGalanor& unit = galanorOn(contested, z, 20, 0);
        unit.fighting = 1;
        // The tribe is left as the fixture sets it, and the elimination message expects it to read
        // Imryth.
        unit.name = "Leader" + std::to_string(z);
    }
    applyLosses(game, show,
                {.side = Side::Galanor,
                 .defender = Side::Galanor,
                 .x = contested.x,
                 .y = contested.y,
                 .losses = {.warriors = 30, .riders = 0},
                 .units = 3});

    EXPECT_EQ(game.galanors[0].alive, 0);
    EXPECT_EQ(game.galanors[0].z, 100);
    EXPECT_EQ(game.galanors[1].warriors, 10);
    EXPECT_EQ(game.galanors[1].z, 0); // lifted to the top
    EXPECT_EQ(game.galanors[2].warriors, 20);
    EXPECT_EQ(game.galanors[2].z, 1);
    EXPECT_EQ(game.galanors[2].fighting, 0); // reached after the stack closed up
    // Each elimination takes one from gUnitsLeft, and these tests expect 7 after a single loss.
    EXPECT_EQ(game.gameSetup.gUnitsLeft, 7);
    ASSERT_EQ(show.messages.size(), 1u);
    EXPECT_EQ(show.messages[0].line1, "Leader0 of Imryth eliminated");
    // An elimination message stays up for 3250 ms, the same time used in the other elimination
    // tests.
    EXPECT_EQ(show.messageMs[0], 3250);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::GalanorDeath});
}

// Both passes take 25 warriors from a ShadowLords attacker of 100. If the Galanor defence held,
// the attacker returns to from at z 0 above the unit already there, with a glide recorded at each
// hex and 2200 ms waited. If the defence was wiped out, it keeps the contested hex and nothing
// moves.
TEST_F(ApplyLosses, ABeatenAttackerFallsBackOnTopOfItsStackUnlessTheDefenceIsWipedOut) {
    for (const bool defenceWipedOut : {false, true}) {
        SCOPED_TRACE(defenceWipedOut);
        // Units and the display record are reset, so each pass starts from the same two units and
        // an empty record.
        game.shadowRizus.clear();
        show = {};
        TShadowRizu& waiting = shadowRizuOn(from, 0, 10, 0);
        waiting.tribe = "Waiting";
        TShadowRizu& attacker = shadowRizuStepped(from, contested, 100, 0);
        attacker.fighting = 1;

        applyLosses(game, show,
                    {.side = Side::ShadowLords,
                     .defender = Side::Galanor,
                     .otherWipedOut = defenceWipedOut,
                     .x = contested.x,
                     .y = contested.y,
                     .losses = {.warriors = 25, .riders = 0},
                     .units = 1});

        // The attacker is index 1 because the waiting unit was created before it.
        const TShadowRizu& beaten = game.shadowRizus[1];
        EXPECT_EQ(beaten.warriors, 75);
        if (defenceWipedOut) {
            EXPECT_EQ(beaten.x, contested.x);
            EXPECT_TRUE(show.glides.empty());
            EXPECT_EQ(game.shadowRizus[0].z, 0);
        } else {
            EXPECT_EQ(beaten.x, from.x);
            EXPECT_EQ(beaten.y, from.y);
            EXPECT_EQ(beaten.z, 0);
            EXPECT_EQ(game.shadowRizus[0].z, 1); // pushed under the returning unit
            ASSERT_EQ(show.glides.size(), 2u);
            EXPECT_EQ(show.glides[0].x, from.x);
            EXPECT_EQ(show.glides[1].x, contested.x);
            EXPECT_EQ(show.waitedMs, 2200);
        }
    }
}

// A wiped-out garrison hands its fortress to the other side, galanorOwned becomes 1 - heldBefore,
// and one fortress moves between the two counts. Only the ShadowLords' loss plays PlaceTakenOver.
TEST_F(ApplyLosses, AWipedOutGarrisonLosesItsFortress) {
    struct Case {
        Side beaten;
        int heldBefore;
        const char* message;
        std::vector<SoundCue> sounds;
    };
    const Case cases[] = {
        {Side::ShadowLords, 0, "ShadowLords Citadel has fallen", {SoundCue::PlaceTakenOver}},
        {Side::Galanor, 1, "Galanor Citadel has fallen", {}}, // taken without a sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        game.fortresses.clear();
        show = {};
        // Both counts start at 5, so the checks below expect 5 plus or minus one.
        game.gameSetup.fortressesG = game.gameSetup.fortressesSL = 5;
        // The fifth argument marks a citadel, which is why the messages say Citadel.
        fortressOn(contested, c.heldBefore, 80, 20, 1);

        applyLosses(game, show,
                    {.side = c.beaten,
                     .defender = c.beaten,
                     .wipedOut = true,
                     .x = contested.x,
                     .y = contested.y,
                     .losses = {.warriors = 80, .riders = 20},
                     .fortress = true});

        EXPECT_EQ(game.fortresses[0].warriors, 0);
        EXPECT_EQ(game.fortresses[0].galanorOwned, 1 - c.heldBefore);
        // The Galanor count drops by one when Galanor loses the place and rises by one when the
        // ShadowLords do. The ShadowLords count moves the opposite way.
        const int galanorChange = c.beaten == Side::Galanor ? -1 : 1;
        EXPECT_EQ(game.gameSetup.fortressesG, 5 + galanorChange);
        EXPECT_EQ(game.gameSetup.fortressesSL, 5 - galanorChange);
        ASSERT_EQ(show.messages.size(), 1u);
        EXPECT_EQ(show.messages[0].line1, c.message);
        EXPECT_EQ(show.sounds, c.sounds);
    }
}

// The losses name the contested hex, but the only fortress stands at hex(2, 2). Its garrison,
// owner and the fortress counts therefore stay as they were, because a fortress is matched to the
// losses by its position.
TEST_F(ApplyLosses, OnlyAFortressOnTheContestedHexCanChangeHands) {
    fortressOn(hex(2, 2), 0, 80, 20); // elsewhere on the map
    game.gameSetup.fortressesG = game.gameSetup.fortressesSL = 5;
    applyLosses(game, show,
                {.side = Side::ShadowLords,
                 .defender = Side::ShadowLords,
                 .wipedOut = true,
                 .x = contested.x,
                 .y = contested.y,
                 .losses = {.warriors = 80, .riders = 20},
                 .fortress = true});

    EXPECT_EQ(game.fortresses[0].warriors, 80);
    EXPECT_EQ(game.fortresses[0].galanorOwned, 0);
    EXPECT_EQ(game.gameSetup.fortressesG, 5);
    EXPECT_TRUE(show.messages.empty());
}

// Builds a one-against-one battle by hand: a Galanor unit stepped in from from, a ShadowRizu at z
// 0 on contested, both marked fighting, and a TFighting record holding the totals and unit counts
// that resolveBattles reads.
struct ResolveBattles : CombatTest {
    // A battle Galanor's `warriors` open against a ShadowRizu unit of
    // `enemyWarriors` on the contested hex.
    void openBattle(int warriors, int enemyWarriors) {
        galanorStepped(from, contested, warriors, 0).fighting = 1;
        shadowRizuOn(contested, 0, enemyWarriors, 0).fighting = 1;
        TFighting& b = TFighting::Create(game);
        b.x = contested.x;
        b.y = contested.y;
        b.totalGLWarriors = warriors;
        b.totalSLWarriors = enemyWarriors;
        b.GLUnits = 1;
        b.SLUnits = 1;
    }
};

// At 1000 against 10, Galanor loses nothing and the defender loses all 10 warriors, which matches
// the last row of the loss table (0% and 100%). The sole defender is eliminated, and the
// ShadowLords ring on the hex changes hands.
TEST_F(ResolveBattles, AnOverwhelmedDefenceIsWipedOutAndItsRingTaken) {
    ringOn(contested, 0);
    game.gameSetup.runeRingsSL = 2;
    openBattle(1000, 10);
    // SLRuneRing marks the battle as fought over a ShadowLords ring. Its fall moves one ring from
    // runeRingsSL (2 to 1) to runeRingsG (which ends at 1).
    game.battles[0].SLRuneRing = 1;

    resolveBattles(game, show);

    EXPECT_TRUE(game.battles.empty());
    EXPECT_EQ(game.shadowRizus[0].alive, 0);
    EXPECT_EQ(game.gameSetup.slUnitsLeft, 7);
    EXPECT_EQ(game.galanors[0].warriors, 1000);
    EXPECT_EQ(game.galanors[0].x, contested.x); // the winner stays on the hex
    EXPECT_EQ(game.galanors[0].fighting, 1);    // no losses: left for its refresh
    EXPECT_EQ(game.runeRings[0].galanorOwned, 1);
    EXPECT_EQ(game.gameSetup.runeRingsG, 1);
    EXPECT_EQ(game.gameSetup.runeRingsSL, 1);
    EXPECT_EQ(game.gameSetup.totalSLWarriorLosses, 10);
    EXPECT_EQ(game.gameSetup.totalGWarriorLosses, 0);
    // The ring on the hex lends its holder two levels of sorcery even with a
    // leader who has none.
    const std::vector<std::string> expected = {
        "Galanor: 1000 Warriors", "ShadowLords summons mild levels of sorcery",
        "Galanor Losses: 0 Warriors", "Dargoth unit eliminated", "ShadowLords RuneRing has fallen"};
    EXPECT_EQ(firstLines(), expected);
    EXPECT_EQ(show.messages[0].line2, "ShadowLords: 10 Warriors");
    EXPECT_EQ(show.messages[2].line2, "ShadowLords Losses: 10 Warriors");
    // Troop lines, loss lines and a fallen place stay up 3500 ms. Sorcery stays up 3000 ms and an
    // elimination 3250 ms.
    EXPECT_EQ(show.messageMs, (std::vector<int>{3500, 3000, 3500, 3250, 3500}));
    ASSERT_FALSE(show.glides.empty());
    EXPECT_EQ(show.glides[0].x, contested.x);
}

// The battle still carries SLRuneRing, but the only ring stands at hex(12, 10). A ring is taken
// only where it stands, so ownership and runeRingsSL do not change.
TEST_F(ResolveBattles, ARingNoLongerOnTheHexIsNotTakenWithTheHex) {
    ringOn(hex(12, 10), 0); // a ring away from the battle
    game.gameSetup.runeRingsSL = 2;
    openBattle(1000, 10);
    game.battles[0].SLRuneRing = 1;

    resolveBattles(game, show);

    EXPECT_EQ(game.shadowRizus[0].alive, 0);
    EXPECT_EQ(game.runeRings[0].galanorOwned, 0);
    EXPECT_EQ(game.gameSetup.runeRingsSL, 2);
}

// With Galanor outnumbered 10 to 1000, the attacker dies on the hex. The only glide is to the
// battle, because a dead unit has nothing to fall back with.
TEST_F(ResolveBattles, AnOverwhelmedAttackerIsWipedOutAndNothingFallsBack) {
    openBattle(10, 1000);
    resolveBattles(game, show);

    EXPECT_EQ(game.galanors[0].alive, 0);
    EXPECT_EQ(game.gameSetup.gUnitsLeft, 7);
    EXPECT_EQ(game.shadowRizus[0].warriors, 1000);
    EXPECT_EQ(game.gameSetup.totalGWarriorLosses, 10);
    EXPECT_EQ(show.glides.size(), 1u); // only to the battle
}

// The copy with the same seed takes two draws from 1..6 and two from -2..2. The next draw of both
// generators must then agree, which proves resolveBattles takes exactly these four rolls even when
// the percentages are 0 and 100.
TEST_F(ResolveBattles, TheLossRollsAreDrawnEvenWhenNoPercentageUsesThem) {
    openBattle(1000, 10);
    game.random.seed(99);
    media::Random same;
    same.seed(99);
    for (int draw = 0; draw < 2; ++draw)
        same.range(1, 6);
    for (int draw = 0; draw < 2; ++draw)
        same.range(-2, 2);

    resolveBattles(game, show);
    EXPECT_EQ(game.random.range(1, 1000000), same.range(1, 1000000));
}

// The Galanor ring one hex away adds one level to GLSorcery.
TEST_F(ResolveBattles, SorceryOfTheNearestRingsHolderIsAnnounced) {
    ringOn(hex(11, 9), 1); // next to the battle
    openBattle(200, 200);
    game.battles[0].GLSorcery = 9; // +1 one ring away: 10, "devastating"
    resolveBattles(game, show);

    ASSERT_GE(show.messages.size(), 3u);
    EXPECT_EQ(show.messages[1].line1, "Galanor summons devastating levels of sorcery");
    EXPECT_EQ(show.messageMs[1], 3000);
    EXPECT_EQ(show.sounds[0], SoundCue::SorcerySummoned);
    // nearestRuneRing leaves the index of the ring it found, which is 0 here.
    EXPECT_EQ(game.currentRuneRing, 0);
}

// Three battles of 500 against 5 at separate hexes. The first glide goes to each hex in the order
// of game.battles, each defender is eliminated, and every record is closed. slUnitsLeft falls once
// per battle, to 5.
TEST_F(ResolveBattles, EveryBattleIsFoughtInOrderAndThenClosed) {
    const TPoint places[] = {hex(3, 3), hex(20, 20), hex(12, 25)};
    for (const TPoint& at : places) {
        galanorOn(at, 0, 500, 0).fighting = 1;
        shadowRizuOn(at, 0, 5, 0).fighting = 1;
        TFighting& b = TFighting::Create(game);
        b.x = at.x;
        b.y = at.y;
        b.totalGLWarriors = 500;
        b.totalSLWarriors = 5;
        b.GLUnits = b.SLUnits = 1;
    }
    resolveBattles(game, show);

    EXPECT_TRUE(game.battles.empty());
    ASSERT_EQ(show.glides.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(show.glides[i].x, places[i].x);
        EXPECT_EQ(show.glides[i].y, places[i].y);
        EXPECT_EQ(game.shadowRizus[i].alive, 0);
    }
    EXPECT_EQ(game.gameSetup.slUnitsLeft, 5);
}

// With zero troops and zero army sizes, the strength ratio cannot be worked out by a plain
// division.
TEST_F(ResolveBattles, ArmiesWithNoTroopsOrNoSizeStillFightSoundly) {
    game.gameSetup.gUnits = 0;
    game.gameSetup.slUnits = 0;
    galanorStepped(from, contested, 0, 0).fighting = 1; // joined with nothing left
    shadowRizuOn(contested, 0, 0, 0).fighting = 1;
    TFighting& b = TFighting::Create(game);
    b.x = contested.x;
    b.y = contested.y;
    b.GLUnits = b.SLUnits = 1;
    resolveBattles(game, show);

    // No troops on either side: Galanor counts as outnumbered and loses the
    // empty unit; nothing is divided by zero.
    EXPECT_EQ(game.galanors[0].alive, 0);
    EXPECT_TRUE(game.battles.empty());
    // No troop type has a count, so nothing follows the side name.
    EXPECT_EQ(show.messages[0].line1, "Galanor: ");
    EXPECT_EQ(show.messages[1].line1, "Galanor Losses: ");
}

// No ring exists anywhere, so even sorcery of 10 on each side is never summoned and the second
// message is not a sorcery line.
TEST_F(ResolveBattles, ABattleWithoutAnyRuneRingOnTheMapSummonsNoSorcery) {
    openBattle(300, 300);
    game.battles[0].GLSorcery = 10;
    game.battles[0].SLSorcery = 10;
    resolveBattles(game, show);
    for (const SoundCue cue : show.sounds)
        EXPECT_NE(cue, SoundCue::SorcerySummoned);
    EXPECT_EQ(show.messages[1].line1.find("summons"), std::string::npos);
}

} // namespace
