// Loading the single save slot into the running game, as the in-game options
// menu and the main menu's Load Game both do it.
#pragma once

struct Game;

// Where the load was asked for. The main menu shows "Loading game, please
// wait ...." and any failure over its own screen, and pauses a second before
// the success message; the options menu's load shows every message over the
// map.
enum class LoadOrigin { OptionsMenu, MainMenu };

// Loads the save slot, with its messages; false when it failed (the running game unchanged).
bool runLoadSequence(Game& game, LoadOrigin origin);
