// The two questions the player answers on the map screen: the march mode of
// a unit being picked up, and what to do in a fortress (recruit or station
// troops through the number pad).
#pragma once

struct Game;

// Answers: the typed character '0', '1' or '2', or Escape (27).
inline constexpr int answerEscape = 27;

// "1:Normal 0:Forced 2:Cancel" for `currentUnit`. When the command came from
// the pointer, the pointer is moved onto the prompt and back onto the cursor
// hex afterwards. Returns the answer.
int askMarchMode(Game& game, bool fromPointer);

// "0:Return  1:Recruit  2:Station" for `currentFortress`. Returns the answer.
int askGarrisonAction(Game& game);

// Moves warriors, then riders, from `currentFortress` to `currentUnit`, each
// amount typed on the number pad; an amount outside 1 .. what the fortress
// holds moves nothing.
void recruitFromFortress(Game& game);

// The same from `currentUnit` into `currentFortress`.
void stationInFortress(Game& game);
