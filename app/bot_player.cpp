#include "app/bot_player.h"

#include "app/bot_walks.h"
#include "app/game.h"
#include "app/player_commands.h"
#include "app/turn_sequence.h"
#include "rules/movement.h"
#include "rules/ring_distance.h"
#include "world/scenario_facts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A target is attacked only by armies that outnumber its defenders this much:
// walls count for a great deal.
constexpr int fieldOddsPercent = 130;
constexpr int fortressOddsPercent = 250;
// When enemies come this close to the prince, the nearest armies march to him.
constexpr int threatRings = 3;
constexpr int princeGuards = 2;
// A sleeping army is worth a walk of up to this many turns.
constexpr int wakeTurns = 3;
constexpr int maxCursorSteps = 120;
// Armies this worn out rest a turn (or two, in a fortress of ours) rather
// than march and fight at half strength.
constexpr int restingFatigue = 6;
constexpr std::string_view prince = galanorPrince;
constexpr std::string_view enemyLeader = shadowLordsLeader;

int strength(const TSLClass& piece) {
    return piece.warriors + piece.riders;
}

bool standsOn(const TSLClass& piece, TPoint hex) {
    return piece.x == hex.x && piece.y == hex.y;
}

// Everything that fights for the ShadowLords on `hex`.
int defenceOf(const GameState& game, TPoint hex) {
    int total = 0;
    for (const TShadowRizu& unit : game.shadowRizus) {
        if (unit.alive == 1 && unit.visible == 1 && standsOn(unit, hex)) total += strength(unit);
    }
    for (const TFortress& fortress : game.fortresses) {
        if (fortress.galanorOwned == 0 && standsOn(fortress, hex)) total += strength(fortress);
    }
    return total;
}

bool enemyFortressAt(const GameState& game, TPoint hex) {
    return std::any_of(game.fortresses.begin(), game.fortresses.end(),
                       [hex](const TFortress& fortress) {
                           return fortress.galanorOwned == 0 && standsOn(fortress, hex);
                       });
}

// An army that can still march this turn, with what a normal march gives it.
struct Army {
    int index;
    int moves;
    int strength;
    WalkMap walks;
    bool busy = false;

    bool reaches(TPoint hex) const { return walks.costTo(hex) <= moves; }
};

struct Order {
    int unit;
    TPoint target;
    // Steps onto the target when the enemy holds it; otherwise stops short.
    bool attack;
};

std::vector<Army> freeArmies(const Game& game) {
    std::vector<Army> armies;
    for (const TGalanor& unit : game.galanors) {
        if (unit.alive != 1 || unit.visible != 1 || unit.fighting != 0 ||
            unit.activeThisTurn != 0 || unit.name == prince) {
            continue;
        }
        TGalanor probe = unit;
        probe.march();
        if (probe.moves > 0)
            armies.push_back({unit.index, probe.moves, strength(unit), {game, unit}});
    }
    return armies;
}

// The armies nearest `hex` first.
std::vector<Army*> nearestFirst(std::vector<Army>& armies, TPoint hex) {
    std::vector<Army*> idle;
    for (Army& army : armies) {
        if (!army.busy && army.walks.costTo(hex) < WalkMap::unreachable) idle.push_back(&army);
    }
    std::stable_sort(idle.begin(), idle.end(), [hex](const Army* a, const Army* b) {
        return a->walks.costTo(hex) < b->walks.costTo(hex);
    });
    return idle;
}

const TGalanor* princeInTheField(const Game& game) {
    for (const TGalanor& unit : game.galanors) {
        if (unit.name == prince && unit.alive == 1 && unit.visible == 1) return &unit;
    }
    return nullptr;
}

// Where the prince spends this turn: behind walls, his own citadel's while it
// is ours, else those of the nearest fortress we hold that he reaches this
// turn; otherwise where he stands.
TPoint princesPlace(const Game& game, const TGalanor& unit) {
    const TPoint here{unit.x, unit.y};
    if (unit.fighting != 0 || unit.activeThisTurn != 0) return here;
    TGalanor probe = unit;
    probe.march();
    const WalkMap walks(game, unit);
    const TFortress* shelter = nullptr;
    for (const TFortress& fortress : game.fortresses) {
        const TPoint walls{fortress.x, fortress.y};
        if (fortress.galanorOwned != 1 || walks.costTo(walls) > probe.moves) continue;
        if (fortress.name == prince) return walls;
        if (shelter == nullptr || walks.costTo(walls) < walks.costTo({shelter->x, shelter->y})) {
            shelter = &fortress;
        }
    }
    return shelter != nullptr ? TPoint{shelter->x, shelter->y} : here;
}

// The prince takes his place; when enemies come near it, the nearest armies
// join him there.
void guardPrince(const Game& game, std::vector<Army>& armies, std::vector<Order>& orders) {
    const TGalanor* unit = princeInTheField(game);
    if (unit == nullptr) return;
    const TPoint place = princesPlace(game, *unit);
    if (!standsOn(*unit, place)) orders.push_back({unit->index, place, false});
    const bool threatened = std::any_of(
        game.shadowRizus.begin(), game.shadowRizus.end(), [place](const TShadowRizu& enemy) {
            return enemy.alive == 1 && enemy.visible == 1 &&
                   ringDistance({enemy.x, enemy.y}, place) <= threatRings;
        });
    if (!threatened) return;
    int sent = 0;
    for (Army* army : nearestFirst(armies, place)) {
        if (sent == princeGuards || !army->reaches(place)) break;
        army->busy = true;
        orders.push_back({army->index, place, false});
        ++sent;
    }
}

struct Target {
    TPoint hex;
    int defence;
    bool fortress; // walls stand on the hex
    bool decisive; // taking it wins the scenario
};

// The hex whose fall wins the scenario outright: the ShadowLords' leader's
// citadel, and in the second scenario their leader himself.
bool decisiveHex(const Game& game, TPoint hex) {
    const int scenario = game.gameSetup.scenario;
    const TPoint citadel = scenarioFacts(scenario).leaderCitadel;
    if (hex.x == citadel.x && hex.y == citadel.y) return true;
    return scenario == 1 && std::any_of(game.shadowRizus.begin(), game.shadowRizus.end(),
                                        [hex](const TShadowRizu& unit) {
                                            return unit.name == enemyLeader && unit.alive == 1 &&
                                                   standsOn(unit, hex);
                                        });
}

// What wins the scenario first, then enemy fortresses, the weakest first,
// then the enemy armies.
std::vector<Target> enemyTargets(const Game& game) {
    std::vector<Target> targets;
    const auto listed = [&targets](TPoint hex) {
        return std::any_of(targets.begin(), targets.end(), [hex](const Target& target) {
            return target.hex.x == hex.x && target.hex.y == hex.y;
        });
    };
    for (const TFortress& fortress : game.fortresses) {
        const TPoint hex{fortress.x, fortress.y};
        if (fortress.galanorOwned == 0 && !listed(hex)) {
            targets.push_back({hex, defenceOf(game, hex), true, decisiveHex(game, hex)});
        }
    }
    for (const TShadowRizu& unit : game.shadowRizus) {
        const TPoint hex{unit.x, unit.y};
        if (unit.alive == 1 && unit.visible == 1 && !listed(hex)) {
            targets.push_back(
                {hex, defenceOf(game, hex), enemyFortressAt(game, hex), decisiveHex(game, hex)});
        }
    }
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        if (a.decisive != b.decisive) return a.decisive;
        if (a.fortress != b.fortress) return a.fortress;
        return a.defence < b.defence;
    });
    return targets;
}

void attackWhereOddsAreGood(const Game& game, std::vector<Army>& armies,
                            std::vector<Order>& orders) {
    for (const Target& target : enemyTargets(game)) {
        const int needed =
            target.defence * (target.fortress ? fortressOddsPercent : fieldOddsPercent);
        std::vector<Army*> party;
        int total = 0;
        for (Army* army : nearestFirst(armies, target.hex)) {
            if (!army->reaches(target.hex)) break;
            party.push_back(army);
            total += army->strength;
            if (total * 100 >= needed) break;
        }
        if (total == 0 || total * 100 < needed) continue;
        for (Army* army : party) {
            army->busy = true;
            orders.push_back({army->index, target.hex, true});
        }
    }
}

void wakeSleepers(const Game& game, std::vector<Army>& armies, std::vector<Order>& orders) {
    for (const TGalanor& sleeper : game.galanors) {
        if (sleeper.alive != 1 || sleeper.visible != 0 ||
            !hexgrid::onMapPosition(sleeper.x, sleeper.y)) {
            continue;
        }
        const TPoint hex{sleeper.x, sleeper.y};
        const std::vector<Army*> idle = nearestFirst(armies, hex);
        if (idle.empty() || idle.front()->walks.costTo(hex) > wakeTurns * idle.front()->moves) {
            continue;
        }
        idle.front()->busy = true;
        orders.push_back({idle.front()->index, hex, false});
    }
}

std::optional<TPoint> nearestEnemyFortress(const Game& game, const Army& army) {
    std::optional<TPoint> nearest;
    for (const TFortress& fortress : game.fortresses) {
        const TPoint walls{fortress.x, fortress.y};
        const int cost = army.walks.costTo(walls);
        if (fortress.galanorOwned != 0 || cost == WalkMap::unreachable) continue;
        if (!nearest || cost < army.walks.costTo(*nearest)) nearest = walls;
    }
    return nearest;
}

// The rest march on the ShadowLords' leader's citadel, where the scenario is
// won, and wait beside it for the others to gather; when no walk reaches it,
// on the enemy fortress nearest each.
void marchOn(const Game& game, std::vector<Army>& armies, std::vector<Order>& orders) {
    const TPoint citadel = scenarioFacts(game.gameSetup.scenario).leaderCitadel;
    const bool citadelHeld = enemyHolds(game, citadel);
    for (Army& army : armies) {
        if (army.busy) continue;
        const std::optional<TPoint> goal =
            citadelHeld && army.walks.costTo(citadel) != WalkMap::unreachable
                ? std::optional<TPoint>(citadel)
                : nearestEnemyFortress(game, army);
        if (!goal) continue;
        army.busy = true;
        orders.push_back({army.index, *goal, false});
    }
}

std::vector<Order> planTurn(const Game& game) {
    std::vector<Army> armies = freeArmies(game);
    std::vector<Order> orders;
    guardPrince(game, armies, orders);
    attackWhereOddsAreGood(game, armies, orders);
    wakeSleepers(game, armies, orders);
    marchOn(game, armies, orders);
    return orders;
}

Command moveCommand(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Command::MoveLeft;
    case Direction::Right:
        return Command::MoveRight;
    case Direction::UpLeft:
        return Command::MoveUpLeft;
    case Direction::UpRight:
        return Command::MoveUpRight;
    case Direction::DownLeft:
        return Command::MoveDownLeft;
    case Direction::DownRight:
        return Command::MoveDownRight;
    case Direction::None:
        break;
    }
    return Command::None;
}

bool cursorOn(const Game& game, TPoint hex) {
    return game.selector.x == hex.x && game.selector.y == hex.y;
}

// Steps the cursor across the map with the direction commands.
bool moveCursorTo(Game& game, TPoint hex) {
    const TSelector& cursor = game.selector;
    for (int step = 0; step < maxCursorSteps && !cursorOn(game, hex); ++step) {
        const Direction direction = stepDirection(cursor.x, cursor.y, hex.x, hex.y);
        const TPoint before{cursor.x, cursor.y};
        runCommand(game, moveCommand(direction));
        if (cursorOn(game, before)) runCommand(game, moveCommand(pairedDirection(direction)));
        if (cursorOn(game, before)) return false;
    }
    return cursorOn(game, hex);
}

int topOfStack(const Game& game, TPoint hex) {
    for (const TGalanor& unit : game.galanors) {
        if (unit.alive == 1 && unit.visible == 1 && unit.z == 0 && standsOn(unit, hex)) {
            return unit.index;
        }
    }
    return -1;
}

// Cycles the stack under the cursor until `unit` is on top.
bool bringToTop(Game& game, const TGalanor& unit) {
    const TPoint hex{unit.x, unit.y};
    for (std::size_t turn = 0; turn <= game.galanors.size(); ++turn) {
        if (topOfStack(game, hex) == unit.index) return true;
        runCommand(game, Command::CycleStack);
    }
    return false;
}

void typeNumber(media::Media& media, int amount) {
    for (const char digit : std::to_string(amount))
        media.scriptType(digit);
    media.scriptType(media::key::enter);
}

// An army leaving one of our fortresses takes its garrison along, all but
// the prince's own, whose walls are his defence.
void recruitGarrison(Game& game, const TGalanor& unit) {
    const auto fortress = std::find_if(
        game.fortresses.begin(), game.fortresses.end(), [&unit](const TFortress& candidate) {
            return candidate.galanorOwned == 1 && standsOn(candidate, {unit.x, unit.y});
        });
    if (fortress == game.fortresses.end() || fortress->name == prince || strength(*fortress) == 0) {
        return;
    }
    // The answers wait in order for the garrison prompt and the number pad.
    media::Media& media = game.media;
    media.flushKeys();
    media.scriptType('1');
    if (fortress->warriors > 0) typeNumber(media, fortress->warriors);
    if (fortress->riders > 0) typeNumber(media, fortress->riders);
    runCommand(game, Command::Garrison);
}

void carryOut(Game& game, const Order& order) {
    TGalanor& unit = game.galanors[static_cast<std::size_t>(order.unit)];
    if (unit.alive != 1 || unit.visible != 1 || unit.fighting != 0 || unit.activeThisTurn != 0) {
        return;
    }
    std::vector<Direction> steps = WalkMap(game, unit).stepsTo(order.target);
    if (!order.attack && !steps.empty() && enemyHolds(game, order.target)) steps.pop_back();
    // A unit that cannot make its first step is not picked up: left alone it
    // rests and sheds fatigue.
    TGalanor probe = unit;
    probe.march();
    if (steps.empty() || stepCost(game, unit, steps.front()) > probe.moves) return;

    if (!moveCursorTo(game, {unit.x, unit.y}) || !bringToTop(game, unit)) return;
    if (!standsOn(unit, order.target)) recruitGarrison(game, unit);
    // Nothing typed earlier may answer the march prompt.
    game.media.flushKeys();
    runCommand(game, Command::Select);
    if (game.selector.unitSelected != 1 || game.currentUnit != unit.index) return;

    for (const Direction direction : steps) {
        if (game.selector.unitSelected != 1 || stepCost(game, unit, direction) > unit.moves) break;
        const TPoint before{unit.x, unit.y};
        runCommand(game, moveCommand(direction));
        if (standsOn(unit, before)) break;
    }
    if (game.selector.unitSelected == 1) {
        endAttackSelection(game, game.selector.x, game.selector.y, unit.index);
    }
}

} // namespace

GameExit playBotTurns(Game& game, int quitAfterTurn) {
    TGameSetup& setup = game.gameSetup;
    setup.currentPhase = static_cast<int>(Phase::PlayerMovement);
    for (;;) {
        if (quitAfterTurn > 0 && setup.currentTurn > quitAfterTurn) setup.quit = 1;
        if (const std::optional<GameExit> exit = exitRequested(game)) return *exit;
        for (const Order& order : planTurn(game))
            carryOut(game, order);
        if (const std::optional<GameExit> exit = runCommand(game, Command::EndPhase)) return *exit;
    }
}

void ScreenAnswerer::operator()(media::Media& media) {
    if (game_ == nullptr || media.framesPresented() == lastFrame_) return;
    lastFrame_ = media.framesPresented();
    switch (game_->promptButtons) {
    case PromptButtons::march:
        media.scriptType('1');
        break;
    case PromptButtons::garrison:
        media.scriptType(media::key::escape);
        break;
    case PromptButtons::none:
        // Continues from the options menu and closes every page.
        media.scriptType(media::key::escape);
        break;
    }
}
