// The record of everything about the game in progress that is not a piece or
// a tile: display geometry, difficulty, turn and phase counters, side names,
// counts and losses, scenario flags, best scores and page flags. The pictures
// and sounds several screens share belong to the screen (ui/setup_pictures.h).
#pragma once

#include "rules/phase.h"
#include "world/hex_geometry.h"

#include <string>

struct TGameSetup {
    friend bool operator==(const TGameSetup&, const TGameSetup&) = default;

    // Display and map geometry. The map values are constants of the game.
    int xRes = 800;
    int yRes = 600;
    int fullScreen = 0;
    int oldTileSet = 0;
    int hudTop = 70;
    int leftBorder = 0;
    int xSize = hexgrid::lastColumnX;
    int ySize = hexgrid::lastRowY;
    int xTiles = hexgrid::columns;
    int yTiles = hexgrid::rows;
    int xIconSize = hexgrid::tileWidth;
    int yIconSize = hexgrid::rowHeight;
    int displayHex = 0;

    // Forces, difficulty, turns.
    int gUnits = 0;
    int slUnits = 0;
    int gUnitsLeft = 0;
    int slUnitsLeft = 0;
    int level = 0; // 1 Beginner, 2 Advanced, 3 Expert
    int turns = 0;
    int currentTurn = 0;
    int currentPhase = 0;
    int quit = 0;
    int winGame = 0;
    int fortresses = 0;
    int citadels = 0;
    int fortressesG = 0;
    int fortressesSL = 0;
    int runeRings = 0;
    int runeRingsG = 0;
    int runeRingsSL = 0;
    int totalGWarriorLosses = 0;
    int totalGRiderLosses = 0;
    int totalSLWarriorLosses = 0;
    int totalSLRiderLosses = 0;
    int nextUnitMarker = 0;
    int missingStartupFiles = 0;

    // Sides and scenario.
    std::string ourName;
    std::string enemyName;
    int scenario = 0;
    int campaignMode = 0;

    // Modal-page flags and scores.
    int introductionPrt1 = 0;
    int introductionPrt2 = 0;
    int showSLVictory = 0;
    int showGLVictory = 0;
    float alphaValue = 1.0f;
    int scenario1Score = 0;
    int scenario2Score = 0;

    // Phase 6 goes on to phase 1 of the next turn; any other phase to the next.
    void nextPhase();
    // `currentPhase` as a phase (a damaged save may hold a number that names
    // none).
    Phase phase() const { return static_cast<Phase>(currentPhase); }
};
