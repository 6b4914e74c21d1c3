// The in-game options menu of the Options phase: load the save slot, save
// the game, quit to the main menu or go on playing.
#pragma once

#include "app/turn_rules.h"

#include <optional>

struct Game;

// The menu line "1 load, 2 Save, 3 quit, 4 cont" in the information box;
// a number key or a click on a word chooses. Saving shows the menu again;
// Escape goes on like '4'. `pointerOnMenu` when the turn was ended with the
// O button: the pointer then starts on the menu line.
// Answers LoadGame when the save slot was loaded into the game (its turn
// starts afresh), Quit when the game was abandoned (after a confirmed quit or
// a failed load; the start-up files are read again), WindowClosed; nothing
// when play goes on.
std::optional<GameExit> optionsMenu(Game& game, bool pointerOnMenu);
