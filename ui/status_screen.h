// The modal status screen: turn, phase, player, level, losses of both sides
// and who holds each fortress and rune ring.
#pragma once

#include "world/hex_geometry.h"

#include <string>
#include <vector>

struct GameScreen;

// The fortress list in list order, with who holds each. Places a scenario
// keeps off the map are not in play and are left out.
struct FortressControl {
    std::string name;
    int galanorOwned = 0;
};
std::vector<FortressControl> fortressControl(const GameScreen& game);

// Rune rings on the map held by each side.
struct RuneRingControl {
    int own = 0;
    int enemy = 0;
};
RuneRingControl runeRingControl(const GameScreen& game);

// Where the i-th fortress name goes, relative to the screen centre: 20
// pixels apart from (-325, -80) down, a new column 100 pixels to the right
// every 11 names.
TPoint fortressListPosition(int i);

// Shows the screen until a character of code 9 or more is typed, the left
// button is clicked or joystick button 0 is pressed, then hides the pointer.
void showStatusScreen(GameScreen& game);
