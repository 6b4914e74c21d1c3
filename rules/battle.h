// An open battle: the record of one contested hex, kept in the game's battle
// list from the step that opens it until the combat phase resolves it.
#pragma once

struct GameState;

struct TFighting {
    int x = 0; // map pixels of the contested hex
    int y = 0;
    int z = 0;
    int index = 0; // place in the list at creation
    int totalGLWarriors = 0, totalGLRiders = 0, totalSLWarriors = 0, totalSLRiders = 0;
    float GLMultiplier = 0, SLMultiplier = 0;
    int GLWarriorLosses = 0, GLRiderLosses = 0, SLWarriorLosses = 0, SLRiderLosses = 0;
    float GLUnits = 0, SLUnits = 0;
    int GLUnitsDestroyed = 0, SLUnitsDestroyed = 0;
    float GLLeadership = 0, GLSorcery = 0, SLLeadership = 0, SLSorcery = 0;
    float GLFortress = 0, SLFortress = 0;
    int GLRuneRing = 0, SLRuneRing = 0;
    float GLTerrain = 0, SLTerrain = 0;
    float GLRegion = 0, SLRegion = 0;
    float SLLuck = 0, GLLuck = 0;
    float SLFatigue = 0, GLFatigue = 0;
    float SLExperience = 0, GLExperience = 0;
    int GLDefender = 0; // 1 when the ShadowLords attacked

    // Appends a new record to the game's battle list and returns it; its
    // marker on the map follows the tile set.
    static TFighting& Create(GameState& game);

    // Removes the record at `index` in the list (its place now, not the index
    // it was created with).
    static void destroy(GameState& game, int index);
    static void destroyAll(GameState& game);
    friend bool operator==(const TFighting&, const TFighting&) = default;
};
