/*
 * Loads ten music tracks and the victory chorus, and starts or pauses them on per-track channels
 * held in GameScreen. musicChoice is the shared state: playTitleTheme sets it to -1, so the first
 * playNextSong advances to track 0, and pauseMusic pauses nothing until a track has played.
 */
#include "ui/music.h"

#include "ui/game_screen.h"

#include <string>

TMusic TMusic::Create(media::Media& m) {
    TMusic music;
    // Files are numbered 0 to 9, matching the tracks index and nextSong's wrap from 9 back to 0.
    for (int i = 0; i < 10; ++i) {
        music.tracks[i] = m.loadSound("incbin::SLMusic" + std::to_string(i) + ".ogg", 0);
    }
    music.victoryMusic = m.loadSound("incbin::victoryChorus.ogg", 0);
    return music;
}

void TMusic::nextSong() {
    musicChoice += 1;
    if (musicChoice >= 10) musicChoice = 0;
}

void playNextSong(GameScreen& game) {
    game.music.nextSong();
    const auto track = static_cast<std::size_t>(game.music.musicChoice);
    game.media.playSound(game.music.tracks[track], game.musicChannels[track]);
}

void pauseMusic(GameScreen& game) {
    // Before the first turn no track has been chosen yet.
    if (game.music.musicChoice >= 0) {
        game.media.pauseChannel(
            game.musicChannels[static_cast<std::size_t>(game.music.musicChoice)]);
    }
    // The 100 ms wait happens even when nothing was paused.
    game.media.delay(100);
}

void playTitleTheme(GameScreen& game) {
    game.music.musicChoice = -1;
    game.media.playSound(game.music.tracks[titleTrack], game.musicChannels[titleTrack]);
}

void stopTitleTheme(GameScreen& game) {
    game.media.pauseChannel(game.musicChannels[titleTrack]);
}

void silenceGameMusic(GameScreen& game) {
    stopTitleTheme(game);
    pauseMusic(game);
}

void playVictoryChorus(GameScreen& game) {
    silenceGameMusic(game);
    // Played only after the title theme and the current track are paused, so neither plays under
    // it.
    game.media.playSound(game.music.victoryMusic, game.musicChannels[victoryChannel]);
}

void stopVictoryChorus(GameScreen& game) {
    game.media.pauseChannel(game.musicChannels[victoryChannel]);
}
