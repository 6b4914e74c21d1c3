// Drawing the pieces at the view offset (ox, oy): one piece, a stack marker,
// or every piece of one class. Each picture follows the piece's legion or
// kind, its holder and the tile set.
#pragma once

struct GameScreen;
struct TGalanor;
struct TShadowRizu;
struct TFortress;
struct TRuneRing;
struct TFighting;

// The piece's map picture on its hex.
void drawPiece(GameScreen& game, const TGalanor& unit, int ox, int oy);
void drawPiece(GameScreen& game, const TShadowRizu& unit, int ox, int oy);
void drawPiece(GameScreen& game, const TFortress& fortress, int ox, int oy);
void drawPiece(GameScreen& game, const TRuneRing& ring, int ox, int oy);
void drawPiece(GameScreen& game, const TFighting& battle, int ox, int oy);
// The marker drawn over a hex holding several units of the unit's side.
void drawStackMarker(GameScreen& game, const TGalanor& unit, int ox, int oy);
void drawStackMarker(GameScreen& game, const TShadowRizu& unit, int ox, int oy);

// Every visible living unit on top of its stack, then the selected unit once
// more so that it shows above its neighbours.
void drawAllGalanors(GameScreen& game, int ox, int oy);
// Every visible living unit on top of its stack.
void drawAllShadowLords(GameScreen& game, int ox, int oy);
// Every fortress and citadel, held or not.
void drawAllFortresses(GameScreen& game, int ox, int oy);
void drawAllRuneRings(GameScreen& game, int ox, int oy);
// Every open battle's marker.
void drawAllBattles(GameScreen& game, int ox, int oy);
