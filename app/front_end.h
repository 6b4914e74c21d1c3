// The front end the game driver runs before each game: the main menu with
// its fading title, and what each of its eight items does.
#pragma once

#include "app/turn_rules.h"

struct Game;
struct TGameSetup;
struct menuSelector;

// Runs the main menu until a new game is set up (NewGame), a saved game is
// loaded (LoadedGame), or the player quits, the window is closed or the
// game's files are missing (Quit).
FrontEndChoice runFrontEnd(Game& game);

// What became of the campaign or scenario choice.
enum class GameTypeResult { Ready, FilesMissing, WindowClosed };

// The campaign or scenario chooser, and the chosen scenario read ready to
// play; a campaign first shows the instructions.
GameTypeResult chooseGameType(Game& game);

// Beginner, Advanced, Expert and round again; the menu's difficulty name
// follows.
void cycleDifficulty(TGameSetup& setup, menuSelector& menu);
