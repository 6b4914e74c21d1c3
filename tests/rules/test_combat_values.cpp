/*
 * Checks the stateless lookups combat is built on: the word for a level of sorcery, the combat
 * worth of a terrain letter, the name of a region letter and the bonus a unit draws from the
 * region it fights in. The last depends on the unit's side and tribe and on whatever name the game
 * gives the enemy side.
 */
#include "rules/combat_values.h"

#include <gtest/gtest.h>

#include <string>

// Only levels 1 to 10 have a word. 0, negatives and 11 give an empty string, and neighbouring
// levels share words, as with 9 and 10 both being devastating.
TEST(CombatValues, StrengthWordsNameTheLevelsOfSorcery) {
    struct Case {
        int n;
        const char* word;
    };
    const Case cases[] = {
        {-1, ""},           {0, ""},
        {1, "weak"},        {2, "mild"},
        {3, "mild"},        {4, "average"},
        {5, "average"},     {6, "strong"},
        {7, "strong"},      {8, "very strong"},
        {9, "devastating"}, {10, "devastating"},
        {11, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strengthWord(c.n), c.word) << c.n;
}

// An unknown letter and the empty string are both worth 0.
TEST(CombatValues, TerrainValuesByLetter) {
    struct Case {
        const char* letter;
        int value;
    };
    const Case cases[] = {
        {"m", 6}, {"o", 6}, {"s", 6}, {"w", 4}, {"i", 4}, {"h", 4}, {"k", 4}, {"c", 5},
        {"g", 2}, {"f", 2}, {"r", 2}, {"t", 2}, {"d", 1}, {"b", 1}, {"x", 0}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terrainCombatValue(c.letter), c.value) << '"' << c.letter << '"';
}

// "s" takes the enemy side's name passed in, and an unknown letter gives an empty name.
TEST(CombatValues, RegionNamesGiveTheShadowLandsTheEnemyName) {
    EXPECT_EQ(regionName("s", "Dark Host"), "Dark Host");
    EXPECT_EQ(regionName("v", "Dark Host"), "Savantor");
    EXPECT_EQ(regionName("m", "Dark Host"), "Morgalion");
    EXPECT_EQ(regionName("q", "Dark Host"), "");
}

// A Galanor unit gets 6 in its own legion's land and 9 in Savantor's home, 3 in another land or
// with no region, and 0 in the enemy's land. A ShadowLords unit gets 6 only where the region's
// name equals its tribe, and 0 elsewhere.
TEST(CombatValues, RegionValuesFavourAUnitAtHome) {
    const std::string enemy = "ShadowLords";
    struct Case {
        const char* region;
        Side side;
        const char* tribe;
        int value;
    };
    const Case cases[] = {
        {"v", Side::Galanor, "Savantor", 9},        // at home, and Savantor's home is worth most
        {"i", Side::Galanor, "Imryth", 6},          // at home
        {"r", Side::Galanor, "Rovanium", 6},        //
        {"v", Side::Galanor, "Imryth", 3},          // another legion's land
        {"h", Side::Galanor, "Savantor", 3},        //
        {"", Side::Galanor, "Heredach", 3},         // no region at all
        {"s", Side::Galanor, "Savantor", 0},        // the enemy's own land
        {"s", Side::Galanor, "Imryth", 0},          //
        {"s", Side::ShadowLords, "ShadowLords", 6}, // the enemy at home
        {"i", Side::ShadowLords, "ShadowLords", 0}, // the enemy anywhere else
        {"v", Side::ShadowLords, "Savantor", 6},    // a land named like its tribe
    };
    for (const Case& c : cases)
        EXPECT_EQ(regionCombatValue(c.region, c.side, c.tribe, enemy), c.value)
            << c.tribe << " in \"" << c.region << '"';
}

// When the enemy is called Dark Host, "s" is named Dark Host. Only a tribe of that name is at home
// there, and the tribe named ShadowLords gets 0.
TEST(CombatValues, TheShadowLandsGoByTheEnemySidesNameOfTheGame) {
    // The enemy's land is named after whatever the game calls that side.
    EXPECT_EQ(regionCombatValue("s", Side::ShadowLords, "Dark Host", "Dark Host"), 6);
    EXPECT_EQ(regionCombatValue("s", Side::ShadowLords, "ShadowLords", "Dark Host"), 0);
    EXPECT_EQ(regionCombatValue("s", Side::Galanor, "Imryth", "Dark Host"), 0);
}
