/*
 * Tests the piece lookups. Counting units on a hex also lifts negative stack places. Each find
 * returns the first matching piece of its kind and writes its index into the game's currentUnit,
 * currentEnemy, currentFortress or currentRuneRing. On a miss in a non-empty list that field ends
 * at the list's last index; an empty list leaves it unchanged. mobiliseAt wakes the hidden unit on
 * top of a hex, announces it through the presentation, and leaves currentUnit at the active unit
 * there.
 */
#include "rules/piece_lookups.h"
#include "tests/support/recording_presentation.h"
#include "tests/world/world_fixture.h"

using LookupTest = world_testing::PiecesTest;

TEST_F(LookupTest, CountingUnitsOnAHex) {
    for (int i = 0; i < 5; ++i)
        galanor(448, 684, i - 2); // z -2 .. 2
    galanor(448, 684, 0, 0);      // hidden
    galanor(448, 684, 0, 1, 0);   // dead
    galanor(504, 684, 0);         // elsewhere
    // Only the five live, seen units at 448,684 qualify; with last argument 1 the count stops at
    // two, and only those two, at z -2 and -1, are lifted to 0.
    EXPECT_EQ(galanorsAt(game, 448, 684, 1), 2);
    // Stopping at two fixes only the units it counted.
    EXPECT_EQ(game.galanors[0].z, 0);
    EXPECT_EQ(game.galanors[1].z, 0);
    EXPECT_EQ(galanorsAt(game, 448, 684, 0), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(game.galanors[i].z, 0);
    // Unit 3 started at z 1 and keeps it, so negatives are raised to 0, not renumbered.
    EXPECT_EQ(game.galanors[3].z, 1);

    enemy(0, 0, -1);
    enemy(0, 0, 1);
    enemy(0, 0, 0, 1, 0);
    // The third enemy is made with the same flags as the dead galanor above and is not counted;
    // the one at z -1 is lifted to 0.
    EXPECT_EQ(shadowLordsAt(game, 0, 0, 0), 2);
    EXPECT_EQ(game.shadowRizus[0].z, 0);
    EXPECT_EQ(shadowLordsAt(game, 56, 0, 1), 0);
}

TEST_F(LookupTest, FindGalanorMatchesEveryFlagAndLeavesTheGlobal) {
    galanor(56, 0, 0);
    galanor(112, 0, 0, 1, 1, 1);
    galanor(112, 0, 0, 1, 1, 1); // a later match never wins
    galanor(112, 0, 1);
    galanor(112, 0, 0, 0, 1, 0);
    galanor(168, 0, 0);
    // Units 1 and 2 match alike, so the first in list order wins.
    EXPECT_EQ(findGalanor(game, 112, 0, 0, 1, 1), 1);
    EXPECT_EQ(game.currentUnit, 1);
    EXPECT_EQ(findGalanor(game, 112, 0, 1, 0, 1), 3);
    EXPECT_EQ(findGalanor(game, 112, 0, 0, 0, 0), 4);
    // A miss leaves the last unit of the list in the global.
    EXPECT_EQ(findGalanor(game, 999, 0, 0, 0, 1), -1);
    EXPECT_EQ(game.currentUnit, 5);
    // With the first match dead, the same search falls through to the identical unit at index 2.
    game.galanors[1].alive = 0;
    EXPECT_EQ(findGalanor(game, 112, 0, 0, 1, 1), 2);
}

TEST_F(LookupTest, AnEmptyListLeavesTheGlobalsAlone) {
    // Every global starts at 7, so a sum of 28 shows that no lookup on an empty list wrote any of
    // them.
    game.currentUnit = game.currentEnemy = game.currentFortress = game.currentRuneRing = 7;
    EXPECT_EQ(findGalanor(game, 0, 0, 0, 0, 1), -1);
    EXPECT_EQ(findShadowRizu(game, 0, 0), -1);
    EXPECT_EQ(findFortress(game, 0, 0, 1), -1);
    EXPECT_EQ(findRuneRing(game, 0, 0, 1), -1);
    EXPECT_EQ(game.currentUnit + game.currentEnemy + game.currentFortress + game.currentRuneRing,
              28);
}

TEST_F(LookupTest, FindShadowRizuFortressAndRuneRing) {
    enemy(56, 0, 0, 0);
    enemy(56, 0, 1);
    enemy(56, 0, 0);
    // Enemy 0 does not match, so the result is enemy 1 even though enemy 2 sits lower at z 0.
    EXPECT_EQ(findShadowRizu(game, 56, 0), 1);
    EXPECT_EQ(game.currentEnemy, 1);
    EXPECT_EQ(findShadowRizu(game, 0, 0), -1);
    EXPECT_EQ(game.currentEnemy, 2);

    // Owners 0, 1, 1 give each list one enemy-owned piece at index 0 and two Galanor-owned ones,
    // so an owner-1 search finds index 1.
    for (int owner : {0, 1, 1}) {
        TFortress& fortress = TFortress::Create(game);
        fortress.x = 168;
        fortress.galanorOwned = owner;
        TRuneRing& ring = TRuneRing::Create(game);
        ring.x = 280;
        ring.galanorOwned = owner;
    }
    EXPECT_EQ(findFortress(game, 168, 0, 1), 1);
    EXPECT_EQ(game.currentFortress, 1);
    EXPECT_EQ(findFortress(game, 168, 0, 0), 0);
    EXPECT_EQ(findFortress(game, 280, 0, 1), -1);
    EXPECT_EQ(game.currentFortress, 2);
    EXPECT_EQ(findRuneRing(game, 280, 0, 1), 1);
    EXPECT_EQ(findRuneRing(game, 280, 0, 0), 0);
    // The last ring lookup that succeeded was the owner-0 search, which found index 0.
    EXPECT_EQ(game.currentRuneRing, 0);
    EXPECT_EQ(findRuneRing(game, 168, 0, 0), -1);
    EXPECT_EQ(game.currentRuneRing, 2);
}

TEST_F(LookupTest, MobiliseAtWakesTheHiddenUnitOnTop) {
    testing_support::RecordingPresentation show;
    const std::vector<MobilisationNotice>& shown = show.mobilisations;
    galanor(224, 114, 0, 1, 1, 1); // already active on the hex
    TGalanor& waiting = galanor(224, 114, 0, 0, 1, 0);
    waiting.warriors = 300;
    galanor(224, 114, 1, 0, 1, 0); // hidden, but not on top
    galanor(280, 114, 0);

    EXPECT_EQ(mobiliseAt(game, show, 224, 114), 0);
    // Only the waiting unit at index 1 is woken, set mobilised and marked for this turn.
    EXPECT_EQ(game.galanors[1].visible, 1);
    EXPECT_EQ(game.galanors[1].mobilised, 1);
    EXPECT_EQ(game.galanors[1].mobilisedThisTurn, 1);
    EXPECT_EQ(game.galanors[2].visible, 0);
    ASSERT_EQ(shown.size(), 1u);
    // The text names only warriors, so this unit's rider count is zero.
    EXPECT_EQ(shown[0].title, "Unit1 of Imryth mobilised");
    EXPECT_EQ(shown[0].text, "300 warriors");
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::Reinforcements});
    // currentUnit ends at the active visible unit on top.
    EXPECT_EQ(game.currentUnit, 0);

    // Nothing waiting: nothing shown, currentUnit still found.
    EXPECT_EQ(mobiliseAt(game, show, 224, 114), 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(show.sounds.size(), 1u);
    EXPECT_EQ(game.currentUnit, 0);
    mobiliseAt(game, show, 280, 114);
    EXPECT_EQ(game.currentUnit, 3); // a miss: the last unit of the list
}

// This presentation shows nothing, yet the unit on the hex is still woken.
TEST_F(LookupTest, MobiliseWorksWithoutAScreen) {
    galanor(0, 0, 0, 0, 1, 0);
    QuietPresentation quiet;
    mobiliseAt(game, quiet, 0, 0);
    EXPECT_EQ(game.galanors[0].visible, 1);
}
