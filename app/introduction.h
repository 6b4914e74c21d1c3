// The introduction pages of a scenario's first turn: a speech over the map
// that stays until the player types a key, clicks or presses joystick
// button 0.
#pragma once

#include <string_view>

struct Game;

// `part` is "part1" or "part2"; any other text does nothing.
void showIntroduction(Game& game, std::string_view part);
