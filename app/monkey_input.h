// Random input for robustness runs: on every pump of the input it presses or
// releases a key, types a character, moves or clicks the mouse anywhere on
// the screen (more often over the HUD strip and the prompts), or pushes the
// joystick and its buttons. It draws from a seeded generator of its own, so
// the same seed gives the same run and the game's dice are left alone. Once
// told to finish, it asks the game to end instead: the quit flag, Escape and
// Return for whatever waits, and clicks on the main menu's Quit; failing
// those, it closes the window.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace media {
class Media;
}
struct Game;

// What the run has reached, as far as the game state tells.
struct MonkeyCoverage {
    std::uint64_t pumps = 0;
    std::uint64_t actions = 0;
    int highestTurn = 0;
    std::uint64_t marchPrompts = 0;    // pumps with the march prompt open
    std::uint64_t garrisonPrompts = 0; // pumps with the garrison prompt open
    std::uint64_t numberPad = 0;       // pumps with the number pad open
    std::uint64_t playerMovement = 0;  // pumps in the player's movement phase
};

class MonkeyInput {
  public:
    explicit MonkeyInput(std::uint32_t seed) : random_(seed) {}

    void attach(Game& game) { game_ = &game; }
    void finish() {
        if (!finishing_) finishedAt_ = coverage_.pumps;
        finishing_ = true;
    }
    bool finishing() const { return finishing_; }
    const MonkeyCoverage& coverage() const { return coverage_; }

    // The headless layer's input script.
    void operator()(media::Media& media);

  private:
    int pick(int low, int high);
    void act(media::Media& media);
    void windDown(media::Media& media);
    void note();

    std::mt19937 random_;
    Game* game_ = nullptr;
    bool finishing_ = false;
    std::uint64_t finishedAt_ = 0; // pumps read when told to finish
    std::vector<int> heldKeys_;
    MonkeyCoverage coverage_;
};
