// The texts the player reads while battles open and are fought.
#pragma once

#include "rules/presentation.h"

#include <string>

// How long each kind of battle message stays in the information box.
inline constexpr int placeFallenMs = 3500;
inline constexpr int eliminatedMs = 3250;
inline constexpr int engagementMs = 3500;
inline constexpr int sorceryMs = 3000;
inline constexpr int lossesMs = 3500;

// A message of two lines, each centred by its own character count.
InfoMessage infoMessage(std::string line1, std::string line2 = {});

// "120 Riders, 300 Warriors": each type named only when there are any.
std::string troopText(int riders, int warriors);

// The losses of one side: each type named when the side committed any of it,
// even when it lost none.
std::string lossText(int ridersCommitted, int warriorsCommitted, int riderLosses,
                     int warriorLosses);

// "<side> RuneRing has fallen", "<side> Fortress has fallen", ... where
// <side> is the name of the side that lost the place.
std::string runeRingFallen(const std::string& loserName);
std::string fortressFallen(const std::string& loserName, int citadel);

std::string galanorEliminated(const std::string& name, const std::string& tribe);
std::string shadowRizuEliminated(const std::string& tribe);
