// Drawing every piece of one class at the view offset (ox, oy).
#pragma once

struct Game;

// Every visible living unit on top of its stack, then the selected unit once
// more so that it shows above its neighbours.
void drawAllGalanors(Game& game, int ox, int oy);
// Every visible living unit on top of its stack.
void drawAllShadowLords(Game& game, int ox, int oy);
// Every fortress and citadel, held or not.
void drawAllFortresses(Game& game, int ox, int oy);
void drawAllRuneRings(Game& game, int ox, int oy);
