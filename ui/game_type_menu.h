// The campaign or scenario chooser's record: two captions, and the two
// scenario boxes shown once Scenario has been chosen.
#pragma once

#include "media/media.h"

#include <optional>

enum class GameTypeItem { Campaign, Scenario };

struct TGameTypeSelector {
    int cursorX = 0;
    int cursorY = 0;
    int x = 0;
    int y = 0;
    media::Image background, background1024;
    media::Image campaignText, scenarioText, scenarioBackground;
    int campaignFrame = 0, scenarioFrame = 0;
    int drawScenarioBackGround = 0;

    static TGameTypeSelector Create(media::Media& media);

    void drawBackground(media::Media& media, int cx, int cy, int xRes) const;
    void drawMenu(media::Media& media, int cx, int cy) const;
    // Campaign at cy - 100, Scenario 75 below it.
    void down(int cy);
    void up(int cy);

    std::optional<GameTypeItem> highlighted(int cy) const;
    void highlight(GameTypeItem item, int cy);
    void updateFrames(int cy);
};

// Pointer y up to cy - 30 is on Campaign, up to cy + 10 on Scenario.
std::optional<GameTypeItem> gameTypeItemAt(int pointerY, int cy);
