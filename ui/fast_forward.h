// The player's fast-forward of the computer's turn: Space or the left mouse
// button held down while the ShadowLords move and fight.
#pragma once

namespace media {
class Media;
}

// Whether the player is holding fast-forward down now.
bool fastForwardHeld(media::Media& media);
