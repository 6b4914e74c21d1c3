// The modal status screen: turn, phase, player, level, losses of both sides
// and who holds each fortress and rune ring.
#pragma once

struct Game;

// Shows the screen until a character of code 9 or more is typed, the left
// button is clicked or joystick button 0 is pressed, then hides the pointer.
void showStatusScreen(Game& game);
