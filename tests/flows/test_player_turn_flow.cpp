// The player's movement phase on the shipped first scenario, played through
// the real command loop with keyboard, mouse and number pad.
#include "app/game.h"
#include "app/scenario_start.h"
#include "app/startup.h"
#include "app/turn_sequence.h"
#include "tests/flows/flow_script.h"
#include "tests/flows/shipped_campaign.h"

#include <gtest/gtest.h>

#include <tuple>

using flows::actUntil;
using flows::answerBetweenTurns;
using flows::answerOpeningScreens;
using flows::clickAt;
using flows::clickUntil;
using flows::Condition;
using flows::FlowScript;
using flows::pressUntil;
using flows::ShippedCampaign;
using flows::tap;
using flows::typeUntil;

namespace {

// Shipped pieces the flows use.
constexpr int olphid = 0; // in the citadel at (448, 684)
constexpr int tiriel = 3; // in the fortress at (252, 741)
constexpr int halvar = 2; // in the fortress at (1148, 513)
constexpr int halvarsFortress = 10;

bool cursorAt(const Game& game, int x, int y) {
    return game.selector.x == x && game.selector.y == y;
}

Condition cursorIsAt(int x, int y) {
    return [x, y](const Game& game) { return cursorAt(game, x, y); };
}

Condition promptShows(PromptButtons prompt) {
    return [prompt](const Game& game) { return game.promptButtons == prompt; };
}

// The screen pixel in the middle of the hex at map position (x, y).
TPoint screenOf(const Game& game, int x, int y) {
    return {x + game.selector.xOffset + 28, y + game.selector.yOffset + 30};
}

// The overview map point that makes the cursor jump to (column, row).
std::function<TPoint(const Game&)> overviewPoint(int column, int row) {
    return [column, row](const Game& game) {
        return TPoint{game.screenCentreX + 50 + (column + 1) * 4, 5 + (row + 1) * 2};
    };
}

std::function<TPoint(const Game&)> fixedPoint(int x, int y) {
    return [x, y](const Game&) { return TPoint{x, y}; };
}

// The first step the picked-up unit can pay for: its key (0 for none) and
// its direction.
struct AffordableStep {
    int key = 0;
    Direction direction = Direction::None;
};

AffordableStep firstAffordableStep(const Game& game) {
    const TSelector& s = game.selector;
    const TKeyHandler& k = game.keyHandler;
    const std::tuple<float, int, Direction> arrows[] = {
        {s.arrowRightHighlight, k.keyRight, Direction::Right},
        {s.arrowDownRightHighlight, k.keyDownRight, Direction::DownRight},
        {s.arrowDownLeftHighlight, k.keyDownLeft, Direction::DownLeft},
        {s.arrowLeftHighlight, k.keyLeft, Direction::Left},
        {s.arrowUpLeftHighlight, k.keyUpLeft, Direction::UpLeft},
        {s.arrowUpRightHighlight, k.keyUpRight, Direction::UpRight},
    };
    for (const auto& [highlight, key, direction] : arrows) {
        if (highlight > 0.0f) return {key, direction};
    }
    return {};
}

// The key of the first direction the picked-up unit can pay for, or 0.
int affordableDirectionKey(const Game& game) {
    return firstAffordableStep(game).key;
}

} // namespace

TEST(PlayerTurnFlow, KeyboardMouseOverviewAndNumberPad) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    // The ShadowLords stay where the scenario puts them, so the places the
    // player works with are as shipped.
    game.turnRules.shadowRizuTurn = {};
    TGalanor& first = game.galanors[olphid];
    TGalanor& second = game.galanors[tiriel];
    int forcedMoves = 0;
    TPoint secondStart{};
    // Every step of a picked-up unit asks the battle rules about its new hex.
    int attacks = 0;
    bool attacksAtTheUnit = true;
    game.turnRules.galanorAttack = [&](Game& g, TPoint hex) {
        ++attacks;
        const TGalanor& unit = g.galanors[static_cast<std::size_t>(g.currentUnit)];
        attacksAtTheUnit = attacksAtTheUnit && unit.x == hex.x && unit.y == hex.y;
        return false;
    };

    answerOpeningScreens(script);
    // The garrison as the player's movement phase finds it, after the
    // opening's reinforcements.
    int halvarWarriors = 0;
    int garrisonWarriors = 0;
    script.add("note Halvar's troops", [&](Game& g, media::Media&) {
        halvarWarriors = g.galanors[halvar].warriors;
        garrisonWarriors = g.fortresses[halvarsFortress].warriors;
        return true;
    });

    // Keyboard: the next-unit command brings the cursor to Olphid; pick him up
    // with the select key and choose a forced march.
    script.add("next unit", pressUntil('N', cursorIsAt(448, 684)));
    script.add("select key",
               pressUntil(game.keyHandler.keySelect, promptShows(PromptButtons::march)));
    script.add("forced march", typeUntil('0', [&](const Game& g) {
                   forcedMoves = first.moves;
                   return g.selector.unitSelected == 1;
               }));
    // Step him with the keys until his points are spent and he is put down.
    script.add("step until spent", [&](Game& g, media::Media& m) {
        if (g.selector.unitSelected == 0) return true;
        const int key = affordableDirectionKey(g);
        if (key == 0) return true; // nothing affordable: the checks below fail
        tap(m, key);
        return false;
    });

    // Overview: jump two hexes right of Tiriel, then pick him with the mouse:
    // a click on his hex moves the cursor there, a second one selects him.
    script.add("overview jump", clickUntil(overviewPoint(7, 13), cursorIsAt(420, 741)));
    script.add("click Tiriel's hex",
               clickUntil([&](const Game& g) { return screenOf(g, second.x, second.y); },
                          cursorIsAt(second.x, second.y)));
    script.add("click to select",
               clickUntil([](const Game& g) { return screenOf(g, g.selector.x, g.selector.y); },
                          promptShows(PromptButtons::march)));
    script.add("click Normal", clickUntil(fixedPoint(40, 56), [&](const Game& g) {
                   secondStart = {second.x, second.y};
                   return g.selector.unitSelected == 1;
               }));
    // A click two hexes away does nothing; one on a neighbour steps there.
    script.add("click two hexes away", [&](Game& g, media::Media& m) {
        const TPoint p = screenOf(g, second.x + 112, second.y);
        clickAt(m, p.x, p.y);
        return true;
    });
    script.add("click a neighbour",
               clickUntil(
                   [&](const Game& g) {
                       const bool right = g.selector.arrowRightHighlight > 0;
                       return right ? screenOf(g, secondStart.x + 56, secondStart.y)
                                    : screenOf(g, secondStart.x + 28, secondStart.y + 57);
                   },
                   [&](const Game&) { return second.x != secondStart.x; }));
    script.add("put Tiriel down", pressUntil(game.keyHandler.keySelect, [](const Game& g) {
                   return g.selector.unitSelected == 0;
               }));

    // Number pad: jump to Halvar's fortress and recruit 50 warriors.
    script.add("overview to Halvar", clickUntil(overviewPoint(20, 9), cursorIsAt(1148, 513)));
    script.add("garrison key", pressUntil('G', promptShows(PromptButtons::garrison)));
    script.add("click Recruit", clickUntil(fixedPoint(100, 56), [](const Game& g) {
                   return g.calculator.drawCalculator == 1;
               }));
    auto echoEndsWith = [](std::string digits) {
        return [digits](const Game& g) { return g.gameText.txt5.ends_with("): " + digits); };
    };
    script.add("pad 5", clickUntil(fixedPoint(124, 113), echoEndsWith("5")));
    script.add("pad 0", clickUntil(fixedPoint(94, 157), echoEndsWith("50")));
    script.add("pad OK", clickUntil(fixedPoint(154, 157), [](const Game& g) {
                   return g.calculator.drawCalculator == 0;
               }));

    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    // Forced march of a rested foot army: 4 points and a half again.
    EXPECT_EQ(forcedMoves, 6);
    EXPECT_EQ(first.forceMarch, 1);
    EXPECT_EQ(first.activeThisTurn, 1);
    EXPECT_EQ(first.moves, 0);
    EXPECT_EQ(first.active, 0);
    EXPECT_FALSE(first.x == 448 && first.y == 684);

    EXPECT_EQ(second.forceMarch, 0);
    EXPECT_EQ(second.activeThisTurn, 1);
    EXPECT_EQ(second.y == secondStart.y ? second.x - secondStart.x : second.y - secondStart.y,
              second.y == secondStart.y ? 56 : 57);

    EXPECT_GE(attacks, 3); // Olphid's steps and Tiriel's one
    EXPECT_TRUE(attacksAtTheUnit);
    EXPECT_EQ(game.galanors[halvar].warriors, halvarWarriors + 50);
    EXPECT_EQ(game.fortresses[halvarsFortress].warriors, garrisonWarriors - 50);
    EXPECT_EQ(game.gameSetup.currentPhase, 4);
    EXPECT_EQ(game.gameSetup.currentTurn, 1);
}

TEST(PlayerTurnFlow, EndingThePhasePlaysOnToTheNextMovementPhase) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    TGalanor& first = game.galanors[olphid];
    int fatigueAfterMarch = 0;
    bool nextTrackPlays = false;

    answerOpeningScreens(script);
    // Olphid marches (forced, so he tires) and is put down at once.
    script.add("next unit", pressUntil('N', cursorIsAt(448, 684)));
    script.add("select", pressUntil(game.keyHandler.keySelect, promptShows(PromptButtons::march)));
    script.add("forced",
               typeUntil('0', [](const Game& g) { return g.selector.unitSelected == 1; }));
    script.add("end phase", pressUntil('O', [&](const Game& g) {
                   fatigueAfterMarch = first.fatigue;
                   return g.gameSetup.currentPhase != 4;
               }));
    // The status screen after the Options phase waits for a key.
    script.add("next movement phase", [&](Game& g, media::Media& m) {
        if (g.gameSetup.currentTurn == 2 && g.gameSetup.currentPhase == 4 &&
            g.music.musicChoice == 1) {
            // The new turn plays the next track.
            nextTrackPlays =
                m.channelPlaying(g.musicChannels[1]) && !m.channelPlaying(g.musicChannels[0]);
            return true;
        }
        answerBetweenTurns(g, m);
        return false;
    });

    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    // Ending the phase put the unit down; the refresh cleared its turn.
    EXPECT_EQ(game.selector.unitSelected, 0);
    EXPECT_EQ(first.active, 0);
    EXPECT_EQ(first.activeThisTurn, 0);
    EXPECT_EQ(first.moves, 0);
    EXPECT_EQ(first.fatigue, fatigueAfterMarch);
    EXPECT_EQ(game.gameSetup.nextUnitMarker, 0);
    EXPECT_EQ(game.gameText.txt2, "Turn: 2, Phase: Galanor Movement");
    // The cursor rests on the middle hex.
    EXPECT_TRUE(cursorAt(game, 840, 798));
    EXPECT_TRUE(nextTrackPlays);
}

// Ends the player's first movement phase and answers the screens until the
// second turn's movement phase begins.
void playOneTurn(FlowScript& script) {
    answerOpeningScreens(script);
    script.add("end phase",
               pressUntil('O', [](const Game& g) { return g.gameSetup.currentPhase != 4; }));
    script.add("next movement phase", [](Game& g, media::Media& m) {
        if (g.gameSetup.currentTurn == 2 && g.gameSetup.currentPhase == 4) return true;
        answerBetweenTurns(g, m);
        return false;
    });
}

TEST(TurnSequenceFlow, EachRuleComesInAtItsPhase) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    std::vector<std::string> calls;
    const auto log = [&](const Game& g, const std::string& what) {
        calls.push_back(what + " " + std::to_string(g.gameSetup.currentTurn) + "." +
                        std::to_string(g.gameSetup.currentPhase));
    };
    TurnRules& rules = game.turnRules;
    rules.shadowRizuTurn = [&](Game& g) { log(g, "opponent"); };
    rules.resolveBattles = [&](Game& g, Side side) {
        log(g, side == Side::Galanor ? "Galanor battles" : "ShadowLords battles");
    };
    rules.mobiliseReinforcements = [&](Game& g) { log(g, "reinforcements"); };
    rules.checkDefeat = [&](Game& g) -> std::optional<GameExit> {
        log(g, "defeat?");
        return std::nullopt;
    };
    rules.checkVictory = [&](Game& g) -> std::optional<GameExit> {
        log(g, "victory?");
        return std::nullopt;
    };
    rules.optionsMenu = [&](Game& g, bool) -> std::optional<GameExit> {
        log(g, "options");
        return std::nullopt;
    };
    playOneTurn(script);
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    const std::vector<std::string> expected = {
        // The opening of the game, from the computer's movement.
        "defeat? 1.1", "victory? 1.1", "opponent 1.1", "ShadowLords battles 1.2",
        "reinforcements 1.3",
        // The turn played through from the player's combat.
        "Galanor battles 1.5", "options 1.6", "defeat? 1.6", "victory? 1.6", "opponent 2.1",
        "ShadowLords battles 2.2", "defeat? 2.2", "victory? 2.2", "reinforcements 2.3"};
    EXPECT_EQ(calls, expected);
}

TEST(TurnSequenceFlow, AWonGameIsLeftAfterTheOptionsPhase) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    int checks = 0;
    TGameSetup atVictory;
    game.turnRules.checkVictory = [&](Game& g) -> std::optional<GameExit> {
        ++checks;
        if (g.gameSetup.currentPhase != 6) return std::nullopt;
        atVictory = g.gameSetup;
        // A single scenario: the won game goes back to the main menu.
        g.gameSetup.campaignMode = 0;
        return GameExit::Victory;
    };
    answerOpeningScreens(script);
    script.add("end phase",
               pressUntil('O', [](const Game& g) { return g.gameSetup.currentPhase != 4; }));
    // The options menu and the status screen of the Options phase; after
    // them the game is over and the front end quits, which ends the script's
    // wait.
    script.add("status screen", [](Game& g, media::Media& m) {
        answerBetweenTurns(g, m);
        return false;
    });
    campaign.play();

    EXPECT_EQ(checks, 2); // the opening's and the Options phase's
    EXPECT_EQ(atVictory.currentTurn, 1);
    EXPECT_EQ(atVictory.currentPhase, 6);
}

// Olphid attacks a ShadowRizu army next to his citadel, Tiriel joins the
// battle from the same hex, and the combat phase fights it out.
TEST(PlayerTurnFlow, AnAttackIsOpenedJoinedAndFoughtInTheCombatPhase) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    // The ShadowLords stay where the scenario puts them, so the places the
    // player works with are as shipped.
    game.turnRules.shadowRizuTurn = {};
    const TPoint citadel{448, 684};
    constexpr int enemy = 0;
    AffordableStep step;
    TPoint target{};
    TFighting joined;
    bool foughtInCombatPhase = false;
    const int olphidWarriors = game.galanors[olphid].warriors;

    answerOpeningScreens(script);
    // Tiriel waits under Olphid in the citadel; the dice are fixed.
    script.add("arrange", [&](Game& g, media::Media&) {
        g.random.seed(2026);
        TGalanor& second = g.galanors[tiriel];
        second.x = citadel.x;
        second.y = citadel.y;
        second.z = 1;
        return true;
    });
    script.add("next unit", pressUntil('N', cursorIsAt(citadel.x, citadel.y)));
    script.add("select Olphid",
               pressUntil(game.keyHandler.keySelect, promptShows(PromptButtons::march)));
    script.add("forced march",
               typeUntil('0', [](const Game& g) { return g.selector.unitSelected == 1; }));
    // A weak ShadowRizu army stands where Olphid can step.
    script.add("enemy in reach", [&](Game& g, media::Media&) {
        step = firstAffordableStep(g);
        const TPoint offset = hexgrid::neighbourOffset(step.direction);
        target = {citadel.x + offset.x, citadel.y + offset.y};
        TShadowRizu& unit = g.shadowRizus[enemy];
        unit.x = target.x;
        unit.y = target.y;
        unit.z = 0;
        unit.visible = unit.alive = 1;
        unit.warriors = 5;
        unit.riders = 0;
        unit.fighting = 0;
        return step.key != 0;
    });
    script.add("Olphid attacks", actUntil([&](const Game&, media::Media& m) { tap(m, step.key); },
                                          [&](const Game& g) {
                                              return g.galanors[olphid].x == target.x &&
                                                     g.selector.unitSelected == 0;
                                          }));
    script.add("back to the citadel",
               clickUntil([&](const Game& g) { return screenOf(g, citadel.x, citadel.y); },
                          cursorIsAt(citadel.x, citadel.y)));
    script.add("select Tiriel",
               pressUntil(game.keyHandler.keySelect, promptShows(PromptButtons::march)));
    script.add("Tiriel forced",
               typeUntil('0', [](const Game& g) { return g.selector.unitSelected == 1; }));
    script.add("Tiriel joins", [&](Game& g, media::Media& m) {
        if (g.galanors[tiriel].x == target.x && g.selector.unitSelected == 0) {
            if (!g.battles.empty()) joined = g.battles[0];
            return true;
        }
        tap(m, step.key);
        return false;
    });
    script.add("end phase", pressUntil('O', [&](const Game& g) {
                   foughtInCombatPhase = g.battles.empty() && g.gameSetup.currentPhase != 4;
                   return g.gameSetup.currentPhase != 4;
               }));
    script.add("status screen", [](Game& g, media::Media& m) {
        if (g.gameSetup.currentPhase != 5) return true;
        m.scriptType(media::key::enter);
        return false;
    });

    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    // One battle, opened by Olphid and joined by Tiriel.
    EXPECT_EQ(joined.x, target.x);
    EXPECT_EQ(joined.GLUnits, 2);
    EXPECT_EQ(joined.SLUnits, 1);
    EXPECT_EQ(joined.totalSLWarriors, 5);
    EXPECT_EQ(joined.totalGLWarriors, olphidWarriors + game.galanors[tiriel].warriors);
    // Fought and closed in the combat phase: the weak army is gone, the
    // winners stand on its hex with nothing lost.
    EXPECT_TRUE(foughtInCombatPhase);
    EXPECT_TRUE(game.battles.empty());
    EXPECT_EQ(game.shadowRizus[enemy].alive, 0);
    EXPECT_EQ(game.gameSetup.totalSLWarriorLosses, 5);
    EXPECT_EQ(game.galanors[olphid].warriors, olphidWarriors);
    EXPECT_EQ(game.galanors[olphid].x, target.x);
    EXPECT_EQ(game.galanors[tiriel].x, target.x);
}

// The game's own reinforcement rule, wired in at start-up, raises a dormant
// unit in the opening's Reinforcements phase: the first dormant unit waits a
// hex from Olphid's citadel and the phase's dice are fixed.
TEST(TurnSequenceFlow, TheReinforcementsPhaseRaisesADormantUnit) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    int dormant = -1;
    for (const TGalanor& unit : game.galanors) {
        if (unit.alive == 1 && unit.visible == 0) {
            dormant = unit.index;
            break;
        }
    }
    ASSERT_GE(dormant, 0);
    // A seed whose first percent roll is within any leader's chance beside a
    // friend (75, less Oberdon's 20).
    std::uint32_t seed = 0;
    for (;; ++seed) {
        media::Random probe;
        probe.seed(seed);
        if (probe.range(1, 100) <= 50) break;
    }
    const auto startCampaign = game.turnRules.frontEnd;
    game.turnRules.frontEnd = [&, startCampaign](Game& g) {
        const FrontEndChoice choice = startCampaign(g);
        TGalanor& unit = g.galanors[static_cast<std::size_t>(dormant)];
        unit.x = 448 + 56;
        unit.y = 684;
        return choice;
    };
    bool dormantBefore = false;
    bool raisedInPhase = false;
    const auto mobilise = game.turnRules.mobiliseReinforcements;
    ASSERT_TRUE(mobilise);
    game.turnRules.mobiliseReinforcements = [&, mobilise](Game& g) {
        const TGalanor& unit = g.galanors[static_cast<std::size_t>(dormant)];
        dormantBefore = unit.visible == 0;
        g.random.seed(seed);
        mobilise(g);
        raisedInPhase = g.gameSetup.currentPhase == 3 && unit.visible == 1 && unit.mobilised == 1;
    };
    answerOpeningScreens(script);
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    EXPECT_TRUE(dormantBefore);
    EXPECT_TRUE(raisedInPhase);
    const TGalanor& unit = game.galanors[static_cast<std::size_t>(dormant)];
    EXPECT_EQ(unit.visible, 1);
    EXPECT_EQ(unit.mobilised, 1);
    // The refresh after the phase has begun its next turn.
    EXPECT_EQ(unit.mobilisedThisTurn, 0);
}
