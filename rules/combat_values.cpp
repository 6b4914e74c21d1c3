/*
 * Turns map letters and leader numbers into combat values and words. Terrain and region letters go
 * through the map's tables. The ShadowLands letter "s" becomes the enemy's name before any
 * comparison.
 */
#include "rules/combat_values.h"

#include "world/map_tile.h"

std::string strengthWord(int n) {
    switch (n) {
    case 1:
        return "weak";
    case 2:
    case 3:
        return "mild";
    case 4:
    case 5:
        return "average";
    case 6:
    case 7:
        return "strong";
    case 8:
        return "very strong";
    case 9:
    case 10:
        return "devastating";
    default:
        return "";
    }
}

int terrainCombatValue(std::string_view terrainLetter) {
    const TerrainKind* terrain = findTerrain(terrainLetter);
    return terrain ? terrain->value : 0;
}

std::string regionName(std::string_view regionLetter, std::string_view enemyName) {
    if (regionLetter == "s") return std::string(enemyName);
    const RegionKind* region = findRegion(regionLetter);
    return region ? region->name : "";
}

int regionCombatValue(std::string_view regionLetter, Side side, std::string_view tribe,
                      std::string_view enemyName) {
    const std::string region = regionName(regionLetter, enemyName);
    // A ShadowRizu unit gets 6 in the region named for its tribe and 0 everywhere else.
    if (side == Side::ShadowLords) return region == tribe ? 6 : 0;
    // Galanor gets 6 at home, 9 for Savantor at home, 0 on an "s" hex (the region then equals
    // enemyName) and 3 anywhere else.
    if (region == tribe) return tribe == "Savantor" ? 9 : 6;
    if (region == enemyName) return 0;
    return 3;
}
