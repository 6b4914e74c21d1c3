// A Galanor player for tools and tests. It plays every movement phase
// through the player's own commands, as a person at the keyboard would:
// cursor steps, cycling a stack, picking a unit up (answering the march
// prompt), stepping it hex by hex into battle, and ending the phase. Its plan
// is a simple one: the prince holds his citadel, which the nearest armies come
// back to defend; armies gather on a target until they outnumber it well and
// then attack together, fortresses first; the rest wake the sleeping armies
// nearby and march on the nearest enemy fortress.
#pragma once

#include "app/turn_rules.h"

#include <cstdint>

namespace media {
class Media;
}
struct Game;

// Plays Galanor's movement phases until the game is left; answers how. With
// `quitAfterTurn` above 0 it leaves for the main menu once that turn is over.
GameExit playBotTurns(Game& game, int quitAfterTurn);

// The input script a bot's game runs with: answers whatever screen waits for
// the player, once per presented frame: a normal march at the march prompt,
// and Escape everywhere else, which leaves the garrison prompt, continues
// from the options menu and closes every page (status, introduction, result,
// score).
class ScreenAnswerer {
  public:
    void attach(Game& game) { game_ = &game; }
    void operator()(media::Media& media);

  private:
    Game* game_ = nullptr;
    std::uint64_t lastFrame_ = 0;
};
