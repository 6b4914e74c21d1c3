/*
 * Checks the scoring rules on hand-built counters. share turns a part of a whole into a capped
 * percentage, and lossesComparison and timeTaken map a ratio or a turn to fixed bands. scoreGame
 * fills a ScoreCard whose overall is the sum of its seven percentages divided by 7, and
 * ScoreCard::shown drops the fraction. bestScore weighs a stored best against a new overall, and
 * bestScoreLine picks the sentence for the result.
 */
#include "app/scoring.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A lost game with every fortress and rune ring held, nobody lost on either
// side and every unit alive.
ScoreCounters heldEverything() {
    // Each part equals its whole and no losses are set, so every ownership share is 100, losses
    // compare as 0 to 0 and no ShadowRizu unit is dead.
    ScoreCounters c;
    c.currentTurn = 20;
    c.fortresses = c.fortressesG = 31;
    c.runeRings = c.runeRingsG = 9;
    c.gUnits = c.gUnitsLeft = 23;
    c.slUnits = c.slUnitsLeft = 20;
    return c;
}

} // namespace

TEST(Scoring, ALostGameHoldingEverything) {
    // The game is lost, so completion and time score 0; four 100s and the 0 dead-enemy share sum
    // to 400, and 400 / 7 = 57.14 shows as 57.
    const ScoreCard card = scoreGame(heldEverything());
    EXPECT_EQ(card.scenarioCompleted, 0);
    EXPECT_EQ(card.timeTaken, 0);
    EXPECT_EQ(card.fortressesOwned, 100);
    EXPECT_EQ(card.runeRingsOwned, 100);
    EXPECT_EQ(card.galanorUnitsLeft, 100);
    EXPECT_EQ(card.lossesComparison, 100);
    EXPECT_EQ(card.shadowRizuUnitsDead, 0);
    EXPECT_EQ(ScoreCard::shown(card.overall), 57); // 400 / 7
}

TEST(Scoring, TheOverallScoreIsCutOnlyOnceAtTheEnd) {
    ScoreCounters c = heldEverything();
    c.slUnitsLeft = 15; // a quarter of the enemy dead: (400 + 25) / 7 = 60.7
    // shown drops the fraction rather than rounding, so 60.71 shows as 60, not 61.
    EXPECT_EQ(ScoreCard::shown(scoreGame(c).overall), 60);
}

TEST(Scoring, AWonGame) {
    ScoreCounters c;
    c.winGame = 1;
    c.currentTurn = 33;
    c.fortresses = 31;
    c.fortressesG = 20;
    c.runeRings = 9;
    c.runeRingsG = 6;
    c.gUnits = 23;
    c.gUnitsLeft = 18;
    c.slUnits = 20;
    c.slUnitsLeft = 5;
    c.totalGWarriorLosses = 1000;
    c.totalGRiderLosses = 200;
    c.totalSLWarriorLosses = 3000;
    c.totalSLRiderLosses = 500;
    // Worked total: 100 + 64.52 + 66.67 + 75 (15 of 20 dead) + 78.26 (18 of 23 left) + 80 + 90
    // (turn 33) = 554.44, and / 7 = 79.2 shows as 79.
    const ScoreCard card = scoreGame(c);
    EXPECT_EQ(ScoreCard::shown(card.scenarioCompleted), 100);
    EXPECT_EQ(ScoreCard::shown(card.fortressesOwned), 64);     // 64.5
    EXPECT_EQ(ScoreCard::shown(card.runeRingsOwned), 66);      // 66.7
    EXPECT_EQ(ScoreCard::shown(card.shadowRizuUnitsDead), 75); //
    EXPECT_EQ(ScoreCard::shown(card.galanorUnitsLeft), 78);    // 78.3
    EXPECT_EQ(ScoreCard::shown(card.lossesComparison), 80);    // 1200 / 3500 = 0.34
    EXPECT_EQ(ScoreCard::shown(card.timeTaken), 90);
    EXPECT_EQ(ScoreCard::shown(card.overall), 79); // 554.4 / 7
}

// Under 1 percent gives 0, the result is capped at 100, and a whole of zero or less gives 0
// instead of dividing by it.
TEST(Scoring, SharesBelowOnePercentCountNothingAndNeverPassAll) {
    struct Case {
        int part, whole;
        float share;
    };
    const Case cases[] = {
        {1, 200, 0},    // half a percent
        {2, 200, 1},    // exactly one
        {3, 200, 1.5f}, //
        {2, 3, 200.0f / 3.0f},
        {40, 31, 100}, // more than there are
        {0, 31, 0},
        {5, 0, 0}, // nothing to own
        {0, 0, 0},
        {3, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(share(c.part, c.whole), c.share) << c.part << " of " << c.whole;
}

// Up to 0.25 rates 100, and each later band of about 0.08 takes 10 off; 0.90 to 0.96 rate 10 and
// 0.97 up rate 0. Losses against none rate 0, but none on either side rate 100.
TEST(Scoring, LossesComparedBand) {
    struct Case {
        int galanor, shadowLords;
        float rating;
    };
    const Case cases[] = {
        {0, 0, 100},    // nobody lost anyone
        {0, 500, 100},  //
        {25, 100, 100}, // exactly a quarter
        {26, 100, 90},  //
        {33, 100, 90},  //
        {34, 100, 80},  //
        {41, 100, 80},  //
        {49, 100, 70},  //
        {57, 100, 60},  //
        {65, 100, 50},  //
        {73, 100, 40},  //
        {81, 100, 30},  //
        {89, 100, 20},  //
        {90, 100, 10},  //
        {96, 100, 10},  //
        {97, 100, 0},   // 0.97 itself is out
        {100, 100, 0},  //
        {300, 100, 0},  //
        {5, 0, 0},      // Galanor lost some, the ShadowLords none
    };
    for (const Case& c : cases)
        EXPECT_EQ(lossesComparison(c.galanor, c.shadowLords), c.rating)
            << c.galanor << " to " << c.shadowLords;
}

// A win before turn 30 scores 100, then 90, 85 and 80 from turns 30, 35 and 40, and 75 from turn
// 45 on; a loss scores 0.
TEST(Scoring, TimeTakenRewardsAQuickVictory) {
    struct Case {
        bool won;
        int turn;
        float rating;
    };
    const Case cases[] = {
        {true, 1, 100}, {true, 29, 100}, {true, 30, 90}, {true, 34, 90},
        {true, 35, 85}, {true, 39, 85},  {true, 40, 80}, {true, 44, 80},
        {true, 45, 75}, {true, 51, 75},  {false, 10, 0}, {false, 45, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeTaken(c.won, c.turn), c.rating) << (c.won ? "won" : "lost") << c.turn;
}

// With every counter zero only the 0-to-0 losses comparison scores, so the overall is 100 / 7 =
// 14.29, shown as 14.
TEST(Scoring, EmptyCountersGiveNumbersNotNaN) {
    const ScoreCard card = scoreGame(ScoreCounters{});
    for (float percent : {card.scenarioCompleted, card.fortressesOwned, card.runeRingsOwned,
                          card.shadowRizuUnitsDead, card.galanorUnitsLeft, card.lossesComparison,
                          card.timeTaken, card.overall}) {
        EXPECT_FALSE(std::isnan(percent));
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    EXPECT_EQ(card.shadowRizuUnitsDead, 0);
    EXPECT_EQ(card.lossesComparison, 100);
    EXPECT_EQ(ScoreCard::shown(card.overall), 14); // 100 / 7
}

// More units left than there were counts as none dead instead of a negative share.
TEST(Scoring, MoreEnemiesLeftThanThereWereCountsNoneDead) {
    ScoreCounters c = heldEverything();
    c.slUnitsLeft = 25;
    EXPECT_EQ(scoreGame(c).shadowRizuUnitsDead, 0);
    c.slUnitsLeft = 0;
    EXPECT_EQ(scoreGame(c).shadowRizuUnitsDead, 100);
}

// An equal score counts as new, and rerunning with the returned best keeps the same verdict, so
// storing a score does not flip its line.
TEST(BestScore, AnEqualScoreIsANewBest) {
    struct Case {
        int stored, overall;
        bool newBest;
        int best;
        const char* line;
    };
    const Case cases[] = {
        {60, 57, false, 60, "Play again to try and beat the best score for this scenario (60%)"},
        {57, 57, true, 57,
         "This is a new high score for this scenario!  Play this scenario again to try and beat "
         "your score"},
        {0, 14, true, 14,
         "This is a new high score for this scenario!  Play this scenario again to try and beat "
         "your score"},
    };
    for (const Case& c : cases) {
        const BestScore best = bestScore(c.stored, c.overall);
        EXPECT_EQ(best.newBest, c.newBest) << c.stored << " against " << c.overall;
        EXPECT_EQ(best.best, c.best) << c.stored << " against " << c.overall;
        EXPECT_EQ(bestScoreLine(best), c.line);
        // Once stored, the same score keeps choosing the same line.
        EXPECT_EQ(bestScore(best.best, c.overall).newBest, c.newBest);
    }
}

TEST(BestScore, EachScenarioKeepsItsOwn) {
    // of gives a reference, so assigning best.best writes back; 57 beats 40 but not 70.
    BestScores scores{40, 70};
    for (int scenario : {0, 1}) {
        const BestScore best = bestScore(scores.of(scenario), 57);
        scores.of(scenario) = best.best;
    }
    EXPECT_EQ(scores.scenario1Score, 57); // beaten
    EXPECT_EQ(scores.scenario2Score, 70); // kept
}
