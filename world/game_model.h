// The game state together with what the rules draw on from outside it: the
// one random generator and the working directory's files. Rules and readers
// take a `GameModel`; anything that shows the game builds on it.
#pragma once

#include "media/file_system.h"
#include "media/random.h"
#include "world/game_state.h"

struct GameModel : GameState {
    GameModel(media::Random& randomNumbers, media::FileSystem& workingDirectory)
        : random(randomNumbers), files(workingDirectory) {}
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // The state alone, to copy or compare.
    GameState& state() { return *this; }
    const GameState& state() const { return *this; }

    media::Random& random;
    media::FileSystem& files;
};
