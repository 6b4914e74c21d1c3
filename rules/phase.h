// The phases of a turn, numbered as the game state record keeps them
// (`currentPhase`).
#pragma once

enum class Phase {
    EnemyMovement = 1,
    EnemyCombat = 2,
    Reinforcements = 3,
    PlayerMovement = 4,
    PlayerCombat = 5,
    Options = 6,
};
