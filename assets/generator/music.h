// The game's score: ten playlist tracks and the victory chorus.
#pragma once

#include "assets/generator/synth_sound.h"

namespace assets {

constexpr int musicTrackCount = 10;

// Track `index` (0 … 9) of the playlist; track 1 is also the title theme.
Sound composeMusicTrack(int index);

// The triumphant fanfare that replaces the music on a win.
Sound composeVictoryChorus();

} // namespace assets
