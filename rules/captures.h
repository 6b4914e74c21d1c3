// Fortresses, citadels and rune rings changing hands. The screen draws each
// place in its holder's colours from `galanorOwned`, so a capture only has to
// change the holder, keep the tallies and tell the player.
#pragma once

#include "rules/presentation.h"
#include "rules/side.h"

struct GameState;
struct TFortress;
struct TRuneRing;

// Whether the capture is heard. A place the ShadowLords take by beating its
// defenders in battle falls silently.
enum class TakeOverSound { Play, Silent };

void captureRuneRing(GameState& game, Presentation& show, TRuneRing& ring, Side newHolder);
void captureFortress(GameState& game, Presentation& show, TFortress& fortress, Side newHolder,
                     TakeOverSound sound);
