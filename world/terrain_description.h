// What the player is told about a hex, and the terrain and region values the
// battle rules and the computer opponent weigh.
#pragma once

#include "rules/presentation.h"

#include <string>

struct GameState;

// With wantTerrainValue 1: the terrain value of the hex at (x, y); else with
// wantRegionValue 1: its region value; else shows the description in the HUD
// lines and returns 0. A position off the map has value 0 and is "Unknown!".
int describeTerrain(GameState& game, Presentation& show, int x, int y, int wantTerrainValue,
                    int wantRegionValue);

// The description `describeTerrain` writes, without touching the HUD.
TerrainDescription terrainDescription(const GameState& game, int x, int y);
