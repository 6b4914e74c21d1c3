// The campaign or scenario chooser, with the scenario picker it opens.
#pragma once

struct GameScreen;
class Presentation;

enum class GameTypeChoice { Campaign, FirstScenario, SecondScenario, WindowClosed };

// Runs the chooser until the player picks a campaign or one scenario.
GameTypeChoice askGameType(GameScreen& game, Presentation& presentation);
