// The difficulty handicap: how much stronger each level above Beginner makes
// the ShadowLords, and how many turns it leaves the player.
#pragma once

struct GameState;

class Handicap {
  public:
    // The handicap of difficulty `level` (1 Beginner, 2 Advanced, 3 Expert).
    // Beginner and anything below it leave everything as it is; a level
    // above Expert, which only a damaged file can hold, counts as Expert.
    static Handicap forLevel(int level);

    // The step every adjustment is measured in: 0 at Beginner, 2 at Advanced,
    // 4 at Expert.
    int step() const { return step_; }

    // A ShadowRizu unit's warriors or riders: 125 more a step, only where it
    // has some of that type.
    int unitTroops(int count) const;
    // A ShadowRizu leader's leadership, sorcery or experience: half a step
    // more, at most 9.
    int leaderValue(int value) const;
    // A ShadowLords fortress's garrison warriors or riders: 125 more a step,
    // also where it had none.
    int garrison(int count) const;
    // The turn limit: 45 at Advanced, 40 at Expert, else `turns` as read.
    int turnLimit(int turns) const;

  private:
    explicit Handicap(int step) : step_(step) {}

    int step_;
};

// Strengthens the ShadowRizu units and the ShadowLords' fortresses just loaded
// for the difficulty `level` of the game and sets its turn limit. Applied
// once to a new game and once more when the campaign moves on to the second
// scenario; never to a loaded save, which was saved strengthened.
void applyHandicap(GameState& game);
