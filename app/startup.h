// From the program's first instruction to the game cycles: create the game,
// read the settings and the first scenario, open the display, show the splash,
// then play games until the player quits.
#pragma once

#include "app/turn_rules.h"
#include "media/media.h"

struct Game;

// The seven files a game cannot start without, in the order they are checked.
inline constexpr const char* startupFiles[] = {"gameInfo.unit", "fortress.unit", "galanor.unit",
                                               "runeRing.unit", "TWarden.unit",  "region.map",
                                               "terrain.map"};

// Runs the whole program on `media`; returns the process exit code.
int runProgram(media::Media& media);

// Start-up up to the splash: seeds the random generator, reads the settings,
// checks the start-up files, reads the first scenario when they are all there,
// opens the display and selects the drawing state; sets the main menu as the
// front end.
void startUp(Game& game);

// Sets `missingStartupFiles` from the presence of the start-up files; true when
// all are there.
bool checkStartupFiles(Game& game);

// Reads the first scenario's pieces and map (the records are created by the
// first read of the run).
void readFirstScenario(Game& game);

// The splash picture, until 4 seconds pass, a character of code 9 or more is
// typed, the left button is clicked or joystick button 0 is pressed.
void showSplash(Game& game);

// Game cycles until the player quits: each asks the front end
// (`turnRules.frontEnd`; the main menu from start-up on) what to play.
void runGameCycles(Game& game);
