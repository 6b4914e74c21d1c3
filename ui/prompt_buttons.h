// The on-screen answers of the march and garrison prompts: three labelled
// buttons on the fifth HUD line, exactly over the areas a click answers in
// (x 10..70, 75..135, 140..195 at y 50..62).
#pragma once

#include <array>

struct GameScreen;

// Which prompt's buttons the frame shows. The prompt sets it while it waits
// for an answer and puts it back to none afterwards.
enum class PromptButtons { none, march, garrison };

struct PromptButton {
    int left, right; // inclusive click bounds
    // The answer's character, a colon and its word: a click answers the
    // first character.
    const char* label;
};

inline constexpr int promptButtonTop = 50;
inline constexpr int promptButtonBottom = 62;

// The three buttons of a prompt, left to right; empty labels for none.
std::array<PromptButton, 3> promptButtonsOf(PromptButtons prompt);

// Draws the buttons of `game.promptButtons` in place of the fifth HUD line;
// the frame draws them before the text lines.
void drawPromptButtons(GameScreen& game);
