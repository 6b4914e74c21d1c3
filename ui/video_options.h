// The video options screen: full screen or window, 800 x 600 or 1024 x 768,
// and the tile set. A new tile set applies at once; a new display mode needs
// the program to start again, which the player confirms first.
#pragma once

struct GameScreen;
class Presentation;

enum class VideoOptionsOutcome {
    Back,    // back to the main menu
    Restart, // the new display mode is saved: the program ends to apply it
};

VideoOptionsOutcome videoOptions(GameScreen& game, Presentation& presentation);
