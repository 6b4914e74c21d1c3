#include "ui/music.h"

#include <string>

TMusic TMusic::Create(media::Media& m) {
    TMusic music;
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
