// The record of everything about the game in progress that is not a piece or
// a tile: display geometry, difficulty, turn and phase counters, side names,
// counts and losses, scenario flags, best scores, page flags, and the
// pictures and sounds several screens share.
#pragma once

#include "media/media.h"
#include "world/hex_geometry.h"

#include <string>

struct TGameSetup {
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
    media::Image hexOverlay;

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

    // Shared sounds and images.
    media::Sound reinforcementSound;
    media::Sound glMovementSound;
    media::Image notVisited, visited;
    media::Image notVisitedMini, visitedMini;
    media::Image aboutBackground;
    media::Sound pageTurnSound;
    int missingStartupFiles = 0;
    media::Image visitedRight, visitedLeft, visitedTLeft, visitedBLeft, visitedTRight,
        visitedBRight;

    // Sides and scenario.
    std::string ourName;
    std::string enemyName;
    int scenario = 0;
    int campaignMode = 0;

    // Pictures of the introduction and story pages.
    media::Image photo1, photo2, photo3, photo4, photo5, photo6, photo7, photo8, photo9, photo10,
        photo11, photo12;
    media::Image okIntroButton;

    // Modal-page flags and scores.
    int introductionPrt1 = 0;
    int introductionPrt2 = 0;
    int showSLVictory = 0;
    int showGLVictory = 0;
    float alphaValue = 1.0f;
    int scenario1Score = 0;
    int scenario2Score = 0;

    // Pictures of the story pages.
    media::Image fortressShield, runeRingShield;
    media::Image elfWarrior, elfRider, orcWarrior, orcRider, savantorRider, rovaniumRider,
        rovaniumWarrior, heredachWarrior, morgalionWarrior, shadowRizuCommander;
    media::Image shadowRizuShield, imrythShield, rovaniumShield, heredachShield, morgalionShield,
        savantorShield;

    // Loads the shared pictures and sounds; every other field keeps its
    // default above.
    static TGameSetup Create(media::Media& media);

    // Phase 6 goes on to phase 1 of the next turn; any other phase to the next.
    void nextPhase();

    // The fog and grid overlays: drawn at map position plus view offset.
    void drawHex(media::Media& media, int a, int b, int c, int d) const;
    void drawNotVisited(media::Media& media, int a, int b, int c, int d) const;
    void drawVisited(media::Media& media, int a, int b, int c, int d) const;
    void drawNotVisitedMini(media::Media& media, int x, int y) const;
    void drawVisitedMini(media::Media& media, int x, int y) const;
};
