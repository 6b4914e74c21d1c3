/*
 * Steps the phase counter, carrying into the turn counter.
 */
#include "world/game_setup.h"

void TGameSetup::nextPhase() {
    if (currentPhase == 6) {
        currentPhase = 1;
        ++currentTurn;
    } else {
        ++currentPhase;
    }
}
