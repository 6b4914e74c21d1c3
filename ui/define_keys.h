// The define-keys screen: the player types a new letter for each of the seven
// map keys in turn. The bindings last for the rest of the run.
#pragma once

#include <span>

struct GameScreen;

// The key code (the upper-case letter) that typing `character` binds, or 0
// when it is refused: anything but a lower-case letter, a letter a fixed
// command answers to (G, H, N, O, T), or one `taken` already holds.
int bindingKeyFor(int character, std::span<const int> taken);

// Asks for Left, Up Left, Up Right, Right, Down Right, Down Left and Select
// in that order, each until an acceptable letter is typed.
void defineKeys(GameScreen& game);

// The screen with the current bindings, and the highlight bar at (hx, hy)
// when both are above 0; presented.
void drawDefineKeys(GameScreen& game, int hx, int hy);
