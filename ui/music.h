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
// The title theme is track 1, on track 1's channel.
inline constexpr int titleTrack = 1;

// A game starting afresh: the playlist goes back before its first track and
// the title theme plays while the main menu runs.
void playTitleTheme(GameScreen& game);
// Ends the title theme as the player's turn begins or the program ends.
void stopTitleTheme(GameScreen& game);

// Advances the playlist and plays the chosen track on its own channel from
// the beginning.
void playNextSong(GameScreen& game);
// Pauses the current track's channel, then waits 100 ms.
void pauseMusic(GameScreen& game);

// A lost game: the title theme's channel and the current track fall silent.
void silenceGameMusic(GameScreen& game);
// A won game: the game's music falls silent and the victory chorus plays on
// its own channel until the victory panel is left.
void playVictoryChorus(GameScreen& game);
// Ends the victory chorus as the victory panel is left.
void stopVictoryChorus(GameScreen& game);
