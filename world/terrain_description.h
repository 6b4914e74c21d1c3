// What the player is told about a hex, and the terrain and region values the
// battle rules and the computer opponent weigh.
#pragma once

#include <string>

struct Game;

// The two HUD lines describing the hex at map pixel position (x, y).
struct TerrainDescription {
    std::string txt1;
    std::string txt2;
};

// With wantTerrainValue 1: the terrain value of the hex at (x, y); else with
// wantRegionValue 1: its region value; else hands the description to
// `Game::showTerrainDescription`, which puts it in the HUD lines, and returns
// 0. A position off the map has value 0 and is "Unknown!".
int describeTerrain(Game& game, int x, int y, int wantTerrainValue, int wantRegionValue);

// The description `describeTerrain` writes, without touching the HUD.
TerrainDescription terrainDescription(const Game& game, int x, int y);
