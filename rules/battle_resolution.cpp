/*
 * Fights each open battle the same way. It glides the cursor to the battle, then draws luck and
 * the two loss rolls, and lets fightBattle do the arithmetic. The multipliers, sorcery and losses
 * are copied back into the battle record, which the three announcements then read. The losses are
 * added to the game totals and taken off each side whose percentage calls for it. Last, a rune
 * ring standing on the hex changes hands. resolveBattles walks the list this way and then destroys
 * every battle.
 */
#include "rules/battle_resolution.h"

#include "rules/apply_losses.h"
#include "rules/battle_messages.h"
#include "rules/battle_outcome.h"
#include "rules/captures.h"
#include "rules/combat_map.h"
#include "rules/combat_values.h"
#include "world/game_model.h"

#include <cstddef>

namespace {

// Delay between cursor steps on the way to the battle hex.
constexpr int glideStepMs = 150;
// A ring distance of 0 means the nearest ring stands on the battle hex itself.
constexpr int ringOnTheHex = 0;

void announceEngagement(const GameModel& game, Presentation& show, const TFighting& b) {
    const TGameSetup& setup = game.gameSetup;
    show.showMessage(
        infoMessage(setup.ourName + ": " + troopText(b.totalGLRiders, b.totalGLWarriors),
                    setup.enemyName + ": " + troopText(b.totalSLRiders, b.totalSLWarriors)),
        engagementMs);
}

void announceSorcery(const GameModel& game, Presentation& show, const Sorcery& sorcery) {
    // Nothing is heard or shown when no sorcery was summoned.
    if (!sorcery.summoned()) return;
    const TGameSetup& setup = game.gameSetup;
    // The sorcery's side picks whose name the message carries.
    const std::string& summoner = sorcery.side == Side::Galanor ? setup.ourName : setup.enemyName;
    show.playSound(SoundCue::SorcerySummoned);
    show.showMessage(infoMessage(summoner + " summons " +
                                 strengthWord(static_cast<int>(sorcery.level)) +
                                 " levels of sorcery"),
                     sorceryMs);
}

void announceLosses(const GameModel& game, Presentation& show, const TFighting& b) {
    const TGameSetup& setup = game.gameSetup;
    show.playSound(SoundCue::Fighting);
    show.showMessage(
        infoMessage(
            setup.ourName + " Losses: " +
                lossText(b.totalGLRiders, b.totalGLWarriors, b.GLRiderLosses, b.GLWarriorLosses),
            setup.enemyName + " Losses: " +
                lossText(b.totalSLRiders, b.totalSLWarriors, b.SLRiderLosses, b.SLWarriorLosses)),
        lossesMs);
}

// The ring on the contested hex goes to the attacker when its defenders were
// wiped out.
void takeRingOnHex(GameModel& game, Presentation& show, const TFighting& b,
                   const std::optional<NearestRing>& nearest, const BattleLosses& losses) {
    // nearestRuneRing left currentRuneRing on the ring it found, so a negative index means no ring
    // and also guards the lookup below.
    if (!nearest || nearest->distance != ringOnTheHex || game.currentRuneRing < 0) return;
    TRuneRing& ring = game.runeRings[static_cast<std::size_t>(game.currentRuneRing)];
    // Galanor, as attacker (GLDefender 0), takes a ring the record marks as the ShadowLords' only
    // when the ShadowLords were wiped out and the ring is still theirs; the mirror case hands it
    // to the ShadowLords.
    if (b.GLDefender == 0 && b.SLRuneRing == 1 && losses.shadowLordsWipedOut &&
        ring.galanorOwned == 0) {
        captureRuneRing(game, show, ring, Side::Galanor);
    } else if (b.GLDefender == 1 && b.GLRuneRing == 1 && losses.galanorWipedOut &&
               ring.galanorOwned == 1) {
        captureRuneRing(game, show, ring, Side::ShadowLords);
    }
}

} // namespace

void resolveBattle(GameModel& game, Presentation& show, TFighting& b) {
    TGameSetup& setup = game.gameSetup;
    show.glideCursorTo({b.x, b.y}, {.stepDelayMs = glideStepMs});
    const std::optional<NearestRing> nearest = nearestRuneRing(game, b.x, b.y);
    // Luck, 1 to 6 for each side, is stored in the record before fightBattle, which reads it from
    // there.
    b.GLLuck = static_cast<float>(game.random.range(1, 6));
    b.SLLuck = static_cast<float>(game.random.range(1, 6));
    // Both adjustments are drawn whatever the percentages turn out to be.
    LossRolls rolls;
    rolls.galanor = game.random.range(-2, 2);
    rolls.shadowLords = game.random.range(-2, 2);
    // The army sizes are the game-wide unit counts from the setup, not this battle's troops.
    const BattleOutcome outcome = fightBattle(b, {setup.gUnits, setup.slUnits}, nearest, rolls);

    b.GLMultiplier = outcome.multipliers.galanor;
    b.SLMultiplier = outcome.multipliers.shadowLords;
    // Only the field of the side named by the sorcery is written; with no ring neither field is
    // touched.
    if (nearest) {
        (outcome.sorcery.side == Side::Galanor ? b.GLSorcery : b.SLSorcery) = outcome.sorcery.level;
    }
    const BattleLosses& losses = outcome.losses;
    b.GLWarriorLosses = losses.galanor.warriors;
    b.GLRiderLosses = losses.galanor.riders;
    b.SLWarriorLosses = losses.shadowLords.warriors;
    b.SLRiderLosses = losses.shadowLords.riders;

    announceEngagement(game, show, b);
    announceSorcery(game, show, outcome.sorcery);
    announceLosses(game, show, b);

    // Running totals for the whole game, added before the troops are taken off the map.
    setup.totalGWarriorLosses += losses.galanor.warriors;
    setup.totalGRiderLosses += losses.galanor.riders;
    setup.totalSLWarriorLosses += losses.shadowLords.warriors;
    setup.totalSLRiderLosses += losses.shadowLords.riders;

    // GLDefender 1 means Galanor holds the hex.
    const Side defender = b.GLDefender == 1 ? Side::Galanor : Side::ShadowLords;
    // A side whose percentage after its roll is 0 or less has nothing applied, not even its
    // wiped-out handling.
    if (outcome.percentages.galanor > 0) {
        applyLosses(game, show,
                    {.side = Side::Galanor,
                     .defender = defender,
                     .wipedOut = losses.galanorWipedOut,
                     .otherWipedOut = losses.shadowLordsWipedOut,
                     .x = b.x,
                     .y = b.y,
                     .losses = losses.galanor,
                     .fortress = static_cast<int>(b.GLFortress) == 1,
                     .units = static_cast<int>(b.GLUnits)});
    }
    if (outcome.percentages.shadowLords > 0) {
        applyLosses(game, show,
                    {.side = Side::ShadowLords,
                     .defender = defender,
                     .wipedOut = losses.shadowLordsWipedOut,
                     .otherWipedOut = losses.galanorWipedOut,
                     .x = b.x,
                     .y = b.y,
                     .losses = losses.shadowLords,
                     .fortress = static_cast<int>(b.SLFortress) == 1,
                     .units = static_cast<int>(b.SLUnits)});
    }
    // The ring changes hands last, after both sides' losses are applied.
    takeRingOnHex(game, show, b, nearest, losses);
}

void resolveBattles(GameModel& game, Presentation& show) {
    // Resolving a battle opens none, so the list stays as it is until every
    // battle has been fought; only then is it cleared.
    for (std::size_t i = 0; i < game.battles.size(); ++i)
        resolveBattle(game, show, game.battles[i]);
    // Destroyed only after the loop, since resolveBattle indexes into the same list.
    TFighting::destroyAll(game);
    // -1 so that nothing still names a destroyed battle.
    game.currentBattle = -1;
}
