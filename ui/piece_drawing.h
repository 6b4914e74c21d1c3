// Drawing the pieces at the view offset (ox, oy): one piece, a stack marker,
// or every piece of one class.
#pragma once

#include "media/media.h"

struct Game;
struct TSLClass;
struct TRuneRing;
struct TFighting;

// The piece's map picture on its hex.
void drawPiece(media::Media& media, const TSLClass& piece, int ox, int oy);
void drawPiece(media::Media& media, const TRuneRing& ring, int ox, int oy);
void drawPiece(media::Media& media, const TFighting& battle, int ox, int oy);
// The marker drawn over a hex holding several units of the piece's side.
void drawStackMarker(media::Media& media, const TSLClass& unit, int ox, int oy);

// Every visible living unit on top of its stack, then the selected unit once
// more so that it shows above its neighbours.
void drawAllGalanors(Game& game, int ox, int oy);
// Every visible living unit on top of its stack.
void drawAllShadowLords(Game& game, int ox, int oy);
// Every fortress and citadel, held or not.
void drawAllFortresses(Game& game, int ox, int oy);
void drawAllRuneRings(Game& game, int ox, int oy);
// Every open battle's marker.
void drawAllBattles(Game& game, int ox, int oy);
