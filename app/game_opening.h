// The opening of a game: the status screen, the introduction pages of a
// first turn and the computer's opening phases, up to the player's first
// movement phase.
#pragma once

struct Game;

// What the front end hands the game driver.
enum class FrontEndChoice { NewGame = 0, LoadedGame = 1, Quit = 2 };

// Runs from the status screen to the player's movement phase. Returns early
// when the window is closed.
void openGame(Game& game, FrontEndChoice choice);
