// The modal status screen: turn, phase, player, level, losses of both sides
// and who holds each fortress and rune ring.
#pragma once

#include "world/hex_geometry.h"

struct Game;

// Where the i-th fortress name goes, relative to the screen centre: 20
// pixels apart from (-325, -80) down, a new column 100 pixels to the right
// every 11 names.
TPoint fortressListPosition(int i);

// Shows the screen until a character of code 9 or more is typed, the left
// button is clicked or joystick button 0 is pressed, then hides the pointer.
void showStatusScreen(Game& game);
