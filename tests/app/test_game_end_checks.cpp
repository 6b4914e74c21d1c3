/*
 * Checks defeatReason and victoryReason on a small first-scenario position. Each case applies one
 * change to a fresh Position and compares both optional messages, where nullopt means that side
 * has not ended the game. The two functions are asked independently, so one position can yield
 * both a defeat and a victory. Where several causes hold at once, the expected message shows which
 * one each function reports first.
 */
#include "app/game_end_checks.h"

#include "world/game_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// A small first-scenario position that neither side has ended: Yarthros alive
// in his own citadel, Zaressth in his, one more ShadowRizu citadel, turn 10
// of 40.
struct Position {
    GameState game;

    // Turn 10 of a 40-turn limit with five Galanor units left; enemyName is the name the general
    // citadel message uses.
    Position() {
        TGameSetup& s = game.gameSetup;
        s.currentTurn = 10;
        s.turns = 40;
        s.gUnitsLeft = 5;
        s.scenario = 0;
        s.enemyName = "ShadowLords";
        // After the position come the citadel flag and whether the Galanor side owns the fortress.
        // Yarthros's citadel starts Galanor-owned, and both leader citadels start enemy-owned.
        fortress("Yarthros", {448, 684}, 1, 1);
        fortress("Zaressth", {168, 0}, 1, 0);    // the first scenario's leader citadel
        fortress("Tarkoth", {784, 0}, 1, 0);     // the second scenario's
        fortress("Undermere", {560, 342}, 0, 0); // a plain fortress counts for nothing
        // The prince is galanors[0] and the leader is shadowRizus[0], which the cases change by
        // index.
        TGalanor& prince = TGalanor::Create(game);
        prince.name = "Yarthros";
        prince.alive = 1;
        TShadowRizu& leader = TShadowRizu::Create(game);
        leader.name = "Zaressth";
        leader.alive = 1;
    }

    void fortress(const char* name, TPoint at, int citadel, int galanorOwned) {
        TFortress& f = TFortress::Create(game);
        f.name = name;
        f.x = at.x;
        f.y = at.y;
        f.citadel = citadel;
        f.galanorOwned = galanorOwned;
    }
    // Throws on an unknown name, so a case that misspells a fortress fails instead of changing
    // nothing.
    TFortress& fortressNamed(const std::string& name) {
        for (TFortress& f : game.fortresses)
            if (f.name == name) return f;
        throw std::logic_error("no fortress " + name);
    }
};

using Change = void (*)(Position&);

struct Case {
    const char* what;
    Change change;
    std::optional<std::string> defeat;
    std::optional<std::string> victory;
};

} // namespace

TEST(GameEndChecks, ReasonsInTheirOrder) {
    const std::string outOfTime = "You are out of time!";
    const std::string princeCitadel = "The Yarthros Citadel has fallen!";
    const std::string prince = "Prince Yarthros has fallen!!";
    const std::string leaderCitadel = "Zaressth's Citadel has fallen!";
    // The turn limit is inclusive: turn 40 of 40 plays on and turn 41 is out of time, which
    // outranks the army being gone. Among defeats, the army gone outranks the prince, and the
    // prince outranks his citadel.
    const Case cases[] = {
        {"nothing decided", [](Position&) {}, std::nullopt, std::nullopt},
        {"the last turn still counts", [](Position& p) { p.game.gameSetup.currentTurn = 40; },
         std::nullopt, std::nullopt},
        {"one turn past the limit", [](Position& p) { p.game.gameSetup.currentTurn = 41; },
         outOfTime, std::nullopt},
        {"out of time before the army gone",
         [](Position& p) {
             p.game.gameSetup.currentTurn = 41;
             p.game.gameSetup.gUnitsLeft = 0;
         },
         outOfTime, std::nullopt},
        {"out of time even with Zaressth's citadel taken",
         [](Position& p) {
             p.game.gameSetup.currentTurn = 41;
             p.fortressNamed("Zaressth").galanorOwned = 1;
         },
         outOfTime, leaderCitadel},
        {"the army gone before the prince",
         [](Position& p) {
             p.game.gameSetup.gUnitsLeft = 0;
             p.game.galanors[0].alive = 0;
         },
         "All Galanor Troops are Defeated!", std::nullopt},
        {"the prince's citadel", [](Position& p) { p.fortressNamed("Yarthros").galanorOwned = 0; },
         princeCitadel, std::nullopt},
        {"the prince", [](Position& p) { p.game.galanors[0].alive = 0; }, prince, std::nullopt},
        {"the prince and his citadel",
         [](Position& p) {
             p.fortressNamed("Yarthros").galanorOwned = 0;
             p.game.galanors[0].alive = 0;
         },
         prince, std::nullopt},
        {"Zaressth's citadel while another holds out",
         [](Position& p) { p.fortressNamed("Zaressth").galanorOwned = 1; }, std::nullopt,
         leaderCitadel},
        {"the second scenario's leader citadel counts only there",
         [](Position& p) { p.fortressNamed("Tarkoth").galanorOwned = 1; }, std::nullopt,
         std::nullopt},
        {"every citadel held",
         [](Position& p) {
             // In the first scenario, taking Tarkoth alone counts for nothing, but with Zaressth's
             // citadel also held the leader-citadel message is given.
             p.fortressNamed("Tarkoth").galanorOwned = 1;
             p.fortressNamed("Zaressth").galanorOwned = 1;
         },
         std::nullopt, leaderCitadel},
        {"every citadel but the leader's place held, in the second scenario",
         [](Position& p) {
             // In the second scenario the leader citadel stands at 784,0. Once Tarkoth no longer
             // stands there and every citadel is held, the message names enemyName rather than the
             // leader.
             p.game.gameSetup.scenario = 1;
             p.fortressNamed("Zaressth").galanorOwned = 1;
             p.fortressNamed("Tarkoth").x = 952; // the leader citadel stands elsewhere
             p.fortressNamed("Tarkoth").galanorOwned = 1;
         },
         std::nullopt, "The ShadowLords Citadel has fallen!"},
        {"a citadel off the map is not in play",
         [](Position& p) {
             // A citadel at x -1000 is left out, so holding the only other citadel still counts as
             // holding them all.
             p.fortressNamed("Zaressth").x = -1000;
             p.fortressNamed("Tarkoth").galanorOwned = 1;
             p.game.gameSetup.scenario = 1;
             p.fortressNamed("Tarkoth").x = 952;
         },
         std::nullopt, "The ShadowLords Citadel has fallen!"},
        {"Zaressth killed in the first scenario",
         [](Position& p) { p.game.shadowRizus[0].alive = 0; }, std::nullopt, std::nullopt},
        {"Zaressth killed in the second scenario",
         [](Position& p) {
             // Killing Zaressth wins only in the second scenario.
             p.game.gameSetup.scenario = 1;
             p.game.shadowRizus[0].alive = 0;
         },
         std::nullopt, "Zaressth has been killed!"},
        {"Zaressth killed and his citadel taken in the second scenario",
         [](Position& p) {
             // There, taking the leader citadel outranks killing the leader, and the message names
             // Zaressth even though the fortress is Tarkoth.
             p.game.gameSetup.scenario = 1;
             p.game.shadowRizus[0].alive = 0;
             p.fortressNamed("Tarkoth").galanorOwned = 1;
         },
         std::nullopt, leaderCitadel},
    };
    for (const Case& c : cases) {
        Position p;
        c.change(p);
        EXPECT_EQ(defeatReason(p.game), c.defeat) << c.what;
        EXPECT_EQ(victoryReason(p.game), c.victory) << c.what;
    }
}
