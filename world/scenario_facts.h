// The fixed facts of the two scenarios that the game's code relies on: the
// files each is read from, the places and names the story, victory, defeat
// and reinforcements refer to, and the counters the second scenario starts
// with whatever its files hold. The files' content is authored data; these
// are what that data must agree with.
#pragma once

#include "world/hex_geometry.h"

#include <array>
#include <string_view>

// The settings file, which is also the game-info line of every new game.
inline constexpr std::string_view settingsFileName = "gameInfo.unit";

struct ScenarioFiles {
    std::string_view terrain, region, galanor, shadowRizu, fortress, runeRing;
};

// Where the cursor shows the player the story of a scenario's first turn:
// first the ShadowLords' host (glided to only when `glideToFirst`), then the
// Galanor stronghold the story speaks from.
struct IntroductionSpots {
    bool glideToFirst;
    TPoint first;
    TPoint second;
};

struct ScenarioFacts {
    ScenarioFiles files;
    // The ShadowLords' leader's citadel: taking it wins the scenario.
    TPoint leaderCitadel;
    IntroductionSpots introduction;
};

inline constexpr ScenarioFacts firstScenarioFacts = {
    {"terrain.map", "region.map", "galanor.unit", "TWarden.unit", "fortress.unit", "runeRing.unit"},
    {168, 0}, // column 3 of the top row
    {false, {0, 0}, {448, 684}},
};

// Where the campaign's army enters the second scenario's map, all stacked on
// one tile.
inline constexpr TPoint secondScenarioEntry = {168, 1596};

inline constexpr ScenarioFacts secondScenarioFacts = {
    {"terrain2.map", "region2.map", "galanor2.unit", "TWarden2.unit", "fortress2.unit",
     "runeRing2.unit"},
    {784, 0}, // column 14 of the top row
    {true, {224, 1482}, secondScenarioEntry},
};

// The facts of scenario `scenario` as the game state numbers them (0 the
// first, 1 the second).
constexpr const ScenarioFacts& scenarioFacts(int scenario) {
    return scenario == 1 ? secondScenarioFacts : firstScenarioFacts;
}

// The counters the second scenario starts with, whatever its files hold.
struct SecondScenarioCounts {
    int gUnitsLeftChosenDirectly; // a campaign keeps the army it brings
    int citadels;
    int fortressesG;
    int fortressesSL;
    int runeRingsG;
    int runeRingsSL;
    int slUnitsLeft;
};
inline constexpr SecondScenarioCounts secondScenarioCounts = {11, 3, 4, 26, 3, 5, 19};

// The counts the score screen writes into the settings file after a new best
// score: the first scenario's opening position.
struct NewGameCounts {
    int fortresses;
    int citadels;
    int fortressesG;
    int fortressesSL;
    int runeRings;
    int runeRingsG;
    int runeRingsSL;
    int gUnitsLeft;
    int slUnitsLeft;
};
inline constexpr NewGameCounts scoreScreenCounts = {30, 5, 22, 8, 8, 8, 0, 22, 19};

// Names the rules and the story single out.
inline constexpr std::string_view shadowLordsLeader = "Zaressth"; // killing him wins
inline constexpr std::string_view galanorPrince = "Yarthros"; // his death or citadel's fall loses
inline constexpr std::string_view storyStronghold = "Olphid"; // where the first story opens
// Galanor leaders whose names change their chance of being mobilised.
inline constexpr std::array<std::string_view, 4> namedGalanorLeaders = {"Yarthros", "Sithrin",
                                                                        "Khalaz", "Oberdon"};
// The five legions of Galanor; a unit's tribe names its legion and picture.
inline constexpr std::array<std::string_view, 5> legions = {"Imryth", "Savantor", "Heredach",
                                                            "Rovanium", "Morgalion"};
