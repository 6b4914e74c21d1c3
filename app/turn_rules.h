// The ways a game can end and the rules later parts of the game bring into
// the turn sequence. Each seam is empty until its rules are built; the
// sequence then goes straight on as if it had nothing to do.
#pragma once

#include "rules/side.h"
#include "world/hex_geometry.h"

#include <functional>
#include <optional>

struct Game;

// What the front end hands the game driver.
enum class FrontEndChoice { NewGame = 0, LoadedGame = 1, Quit = 2 };

// How a game is left.
enum class GameExit { Quit, LoadGame, Defeat, Victory, WindowClosed };

struct TurnRules {
    // The main menu: what the next game cycle plays.
    std::function<FrontEndChoice(Game&)> frontEnd;
    // The picked-up unit has stepped onto `hex`: opens or joins a battle when
    // enemies hold it. True when it did, and the unit is then put down.
    std::function<bool(Game&, TPoint hex)> galanorAttack;
    // The computer's movement phase.
    std::function<void(Game&)> shadowRizuTurn;
    // Every open battle of the side that attacked this turn.
    std::function<void(Game&, Side)> resolveBattles;
    // The reinforcements phase: dormant Galanor units raised and Galanor
    // fortresses reinforced.
    std::function<void(Game&)> mobiliseReinforcements;
    // Whether the game is lost or won as it stands.
    std::function<std::optional<GameExit>(Game&)> checkDefeat;
    std::function<std::optional<GameExit>(Game&)> checkVictory;
    // The in-game options menu of the Options phase (save, load, quit,
    // continue); `pointerOnMenu` when the turn was ended with the O button.
    std::function<std::optional<GameExit>(Game&, bool pointerOnMenu)> optionsMenu;
    // Who plays Galanor's movement phases until the game is left: the
    // player's command loop when empty, else a bot.
    std::function<GameExit(Game&)> galanorPlayer;
};
