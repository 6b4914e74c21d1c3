// The rating of a finished scenario: seven percentages, their average as the
// overall score, and whether that beats the best score kept for the scenario.
// Percentages are single-precision and shown cut toward zero; a count the
// ratio cannot be taken of (a total of 0) never yields anything but a number
// from 0 to 100.
#pragma once

#include <string>

// The counters of the game state record the rating reads.
struct ScoreCounters {
    int winGame = 0;
    int currentTurn = 0;
    int fortresses = 0;
    int fortressesG = 0;
    int runeRings = 0;
    int runeRingsG = 0;
    int gUnits = 0;
    int gUnitsLeft = 0;
    int slUnits = 0;
    int slUnitsLeft = 0;
    int totalGWarriorLosses = 0;
    int totalGRiderLosses = 0;
    int totalSLWarriorLosses = 0;
    int totalSLRiderLosses = 0;
};

struct ScoreCard {
    float scenarioCompleted = 0;
    float fortressesOwned = 0;
    float runeRingsOwned = 0;
    float shadowRizuUnitsDead = 0;
    float galanorUnitsLeft = 0;
    float lossesComparison = 0;
    float timeTaken = 0;
    float overall = 0; // the average of the seven, unrounded

    // A percentage as the score screen shows it.
    static int shown(float percent) { return static_cast<int>(percent); }
};

// `part` of `whole` in percent, 0 below 1 and at most 100; 0 when `whole` is
// 0 or less.
float share(int part, int whole);

// The rating of the losses ratio `galanorLosses` / `shadowLordsLosses`: 100 at
// a quarter or less, 10 less for every 0.08 more, 0 from 0.97 on. No losses
// at all rate 100; Galanor losses against none rate 0.
float lossesComparison(int galanorLosses, int shadowLordsLosses);

// The bonus for a quick victory by the turn it was won in; 0 for a lost
// scenario.
float timeTaken(bool won, int currentTurn);

ScoreCard scoreGame(const ScoreCounters& counters);

// The best scores kept for the two scenarios.
struct BestScores {
    int scenario1Score = 0;
    int scenario2Score = 0;

    // The one kept for `scenario` (0 the first, 1 the second).
    int& of(int scenario) { return scenario == 1 ? scenario2Score : scenario1Score; }
};

// What the score screen says about the best score of the scenario played.
struct BestScore {
    bool newBest = false; // the overall score equals or beats the stored best
    int best = 0;         // the best score after this game
};

BestScore bestScore(int storedBest, int overall);

// The line the score screen shows under the percentages.
std::string bestScoreLine(const BestScore& best);
