// The ShadowLords' phases of a campaign on the shipped first scenario, played
// through the program's own game cycles with fixed dice.
#include "tests/flows/shipped_campaign.h"

#include <gtest/gtest.h>

using flows::answerOpeningScreens;
using flows::FlowScript;
using flows::ShippedCampaign;

namespace {

// Fixes the dice so the march and the battles come out the same on every run.
constexpr std::uint32_t fixedSeed = 2026;

TEST(OpponentFlow, TheShadowLordsMarchAndAttackInTheirOwnPhases) {
    FlowScript script;
    ShippedCampaign campaign(script, fixedSeed);
    Game& game = campaign.game();
    TurnRules& rules = game.turnRules;
    std::vector<TPoint> before;
    int marchPhase = 0;
    int moved = 0;
    // The wired-in opponent rule is kept before being replaced, so the wrapper can still run the
    // real march between its two looks at the armies.
    const auto march = rules.shadowRizuTurn;
    rules.shadowRizuTurn = [&](Game& g) {
        marchPhase = g.gameSetup.currentPhase;
        // Positions are pushed in the order of `shadowRizus`, so `before[i]` is army i's hex
        // before the march; only living armies that changed hex count as moved.
        for (const TShadowRizu& unit : g.shadowRizus)
            before.push_back({unit.x, unit.y});
        march(g);
        for (std::size_t i = 0; i < g.shadowRizus.size(); ++i) {
            const TShadowRizu& unit = g.shadowRizus[i];
            if (unit.alive == 1 && (unit.x != before[i].x || unit.y != before[i].y)) ++moved;
        }
    };
    std::size_t battlesFought = 0;
    int fightPhase = 0;
    const auto resolve = rules.resolveBattles;
    // The count is taken before `resolve` runs, while the ShadowLords' battles still stand; the
    // later check that `battles` is empty shows they were all closed.
    rules.resolveBattles = [&](Game& g, Side side) {
        if (side == Side::ShadowLords) {
            battlesFought = g.battles.size();
            fightPhase = g.gameSetup.currentPhase;
        }
        resolve(g, side);
    };
    answerOpeningScreens(script);

    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    EXPECT_EQ(marchPhase, 1);
    EXPECT_GT(moved, 0);
    EXPECT_EQ(fightPhase, 2);
    EXPECT_GT(battlesFought, 0u);
    EXPECT_TRUE(game.battles.empty());
    const TGameSetup& setup = game.gameSetup;
    EXPECT_GT(setup.totalGWarriorLosses + setup.totalGRiderLosses + setup.totalSLWarriorLosses +
                  setup.totalSLRiderLosses,
              0);
    // The ShadowLords' refresh gave every army its allowance back and cleared
    // the marks of armies counted as support.
    for (const TShadowRizu& unit : game.shadowRizus) {
        // Only living, visible armies are checked; at level 0 each must have 3 moves back.
        if (unit.alive == 1 && unit.visible == 1) {
            EXPECT_EQ(unit.fatigue, 0);
            EXPECT_EQ(unit.moves, setup.level + 3);
        }
    }
}

} // namespace
