// The music playlist: ten tracks in a fixed cycle, one new track each player
// turn, plus the victory chorus.
#pragma once

#include "media/media.h"

#include <array>

struct GameScreen;

struct TMusic {
    std::array<media::Sound, 10> tracks; // SLMusic0 .. SLMusic9
    media::Sound victoryMusic;
    int musicChoice = 0; // -1 .. 9

    static TMusic Create(media::Media& media);
    // Advances to the next track, wrapping after the tenth.
    void nextSong();
};

// Eleven channels: entry k (0 to 9) plays track k, entry 10 the victory chorus.
inline constexpr int victoryChannel = 10;

// Advances the playlist and plays the chosen track on its own channel from
// the beginning.
void playNextSong(GameScreen& game);
// Pauses the current track's channel, then waits 100 ms.
void pauseMusic(GameScreen& game);
