#include "rules/captures.h"

#include "rules/battle_messages.h"
#include "world/game_state.h"

namespace {

// The name of the side that held the place before `newHolder`.
const std::string& loserName(const TGameSetup& setup, Side newHolder) {
    return newHolder == Side::Galanor ? setup.enemyName : setup.ourName;
}

// Moves one place from the loser's tally to the new holder's.
void transferTally(int& galanorCount, int& shadowLordsCount, Side newHolder) {
    const int change = newHolder == Side::Galanor ? 1 : -1;
    galanorCount += change;
    shadowLordsCount -= change;
}

} // namespace

void captureRuneRing(GameState& game, Presentation& show, TRuneRing& ring, Side newHolder) {
    TGameSetup& setup = game.gameSetup;
    // The new holder's picture is on the map while the news is shown.
    ring.galanorOwned = newHolder == Side::Galanor ? 1 : 0;
    show.playSound(SoundCue::PlaceTakenOver);
    show.showMessage(infoMessage(runeRingFallen(loserName(setup, newHolder))), placeFallenMs);
    transferTally(setup.runeRingsG, setup.runeRingsSL, newHolder);
}

void captureFortress(GameState& game, Presentation& show, TFortress& fortress, Side newHolder,
                     TakeOverSound sound) {
    TGameSetup& setup = game.gameSetup;
    fortress.galanorOwned = newHolder == Side::Galanor ? 1 : 0;
    if (sound == TakeOverSound::Play) show.playSound(SoundCue::PlaceTakenOver);
    show.showMessage(infoMessage(fortressFallen(loserName(setup, newHolder), fortress.citadel)),
                     placeFallenMs);
    transferTally(setup.fortressesG, setup.fortressesSL, newHolder);
}
