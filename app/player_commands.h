// The thirteen commands of the player's movement phase, in the order the
// command loop tests them: the first one whose key is held, whose pointer
// frame is set or whose joystick flag is set runs, and only that one.
#pragma once

#include "app/turn_rules.h"

#include <optional>

struct Game;
class ScreenInput;

enum class Command {
    None,
    MoveUpLeft,
    MoveUpRight,
    MoveRight,
    MoveDownRight,
    MoveDownLeft,
    MoveLeft,
    Select,
    CycleStack,
    Garrison,
    NextUnit,
    EndPhase,
    Terrain,
    HexGrid,
};

// Puts the picked-up unit down at (x, y) (see putDownUnit): the cursor no
// longer carries it, the HUD text is cleared and the move arrows disappear.
void endAttackSelection(Game& game, int x, int y, int index);

// The command the devices ask for in this frame. Keys are read through
// `input`, so a key held over from another screen asks for nothing.
Command pendingCommand(Game& game, ScreenInput& input);

// True for the commands that may open a screen of their own (a prompt, the
// number pad, the rest of the turn): a key still held when it closes was
// meant for that screen.
bool opensAScreen(Command command);

// Carries out `command` and sets its pointer frame back to 0. Answers how the
// game was left when the command ended the turn and the game with it.
std::optional<GameExit> runCommand(Game& game, Command command);
