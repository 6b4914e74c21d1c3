/*
 * Turns the end-of-scenario counters into seven percentages and their plain average. Each
 * percentage is bounded by `limited`, by the loss band table or by the fixed turn steps of
 * `timeTaken`. `bestScore` and `bestScoreLine` then decide and word the best-score line.
 */
#include "app/scoring.h"

namespace {

// Limits of a percentage: below 1 counts as nothing, and nothing is more
// than all.
float limited(float percent) {
    if (percent < 1.0f) return 0.0f;
    if (percent > 100.0f) return 100.0f;
    return percent;
}

// Never guards against a zero `whole`: `share`, `lossesComparison` and `scoreGame` each check the
// total before calling.
float ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

struct LossesBand {
    float upTo; // highest ratio of the band
    float rating;
};

// Every band includes its upper bound except the last, 0.97, which the next
// band (rating 0) starts with.
constexpr LossesBand lossesBands[] = {
    {0.25f, 100}, {0.33f, 90}, {0.41f, 80}, {0.49f, 70}, {0.57f, 60},
    {0.65f, 50},  {0.73f, 40}, {0.81f, 30}, {0.89f, 20},
};
constexpr float lastBandBelow = 0.97f;
constexpr float lastBandRating = 10;

} // namespace

float share(int part, int whole) {
    if (whole <= 0) return 0.0f;
    return limited(ratio(part, whole) * 100.0f);
}

float lossesComparison(int galanorLosses, int shadowLordsLosses) {
    if (shadowLordsLosses <= 0) return galanorLosses <= 0 ? 100.0f : 0.0f;
    const float r = ratio(galanorLosses, shadowLordsLosses);
    // Bands are tried in rising order, so the first `upTo` at or above r decides: 0.30 rates 90
    // and 0.50 rates 60.
    for (const LossesBand& band : lossesBands)
        if (r <= band.upTo) return band.rating;
    // Above 0.89, a ratio below 0.97 rates 10 and anything from 0.97 on rates 0.
    return r < lastBandBelow ? lastBandRating : 0.0f;
}

float timeTaken(bool won, int currentTurn) {
    if (!won) return 0;
    // Turn 29 rates 100, turn 34 rates 90, and turn 45 or later rates 75.
    if (currentTurn < 30) return 100;
    if (currentTurn < 35) return 90;
    if (currentTurn < 40) return 85;
    if (currentTurn < 45) return 80;
    return 75;
}

ScoreCard scoreGame(const ScoreCounters& c) {
    const bool won = c.winGame == 1;
    ScoreCard card;
    card.scenarioCompleted = won ? 100.0f : 0.0f;
    card.fortressesOwned = share(c.fortressesG, c.fortresses);
    card.runeRingsOwned = share(c.runeRingsG, c.runeRings);
    // 3 of 12 units left gives 100 - 25 = 75; the result goes through `limited`, so anything under
    // 1 becomes 0.
    card.shadowRizuUnitsDead =
        c.slUnits > 0 ? limited(100.0f - ratio(c.slUnitsLeft, c.slUnits) * 100.0f) : 0.0f;
    card.galanorUnitsLeft = share(c.gUnitsLeft, c.gUnits);
    card.lossesComparison = lossesComparison(c.totalGWarriorLosses + c.totalGRiderLosses,
                                             c.totalSLWarriorLosses + c.totalSLRiderLosses);
    card.timeTaken = timeTaken(won, c.currentTurn);
    // For a won game with every rating 100 except a time of 75, the overall is 675 / 7 ≈ 96.43,
    // shown as 96.
    card.overall =
        (card.scenarioCompleted + card.timeTaken + card.lossesComparison + card.fortressesOwned +
         card.runeRingsOwned + card.shadowRizuUnitsDead + card.galanorUnitsLeft) /
        7.0f;
    return card;
}

BestScore bestScore(int storedBest, int overall) {
    // A tie keeps the same number but still counts as a new best.
    if (storedBest > overall) return {false, storedBest};
    return {true, overall};
}

std::string bestScoreLine(const BestScore& best) {
    if (best.newBest)
        return "This is a new high score for this scenario!  Play this scenario again to try and "
               "beat your score";
    return "Play again to try and beat the best score for this scenario (" +
           std::to_string(best.best) + "%)";
}
