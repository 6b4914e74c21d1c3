/*
 * Builds the strings of the battle messages and packs two lines into an InfoMessage.
 */
#include "rules/battle_messages.h"

#include <utility>

InfoMessage infoMessage(std::string line1, std::string line2) {
    InfoMessage message;
    // The lengths are read before the lines are moved out; they count bytes.
    message.length1 = static_cast<int>(line1.size());
    message.length2 = static_cast<int>(line2.size());
    message.line1 = std::move(line1);
    message.line2 = std::move(line2);
    return message;
}

namespace {

std::string countsText(bool showRiders, bool showWarriors, int riders, int warriors) {
    std::string text;
    if (showRiders) text += std::to_string(riders) + " Riders";
    // The separator goes in only when both types are shown.
    if (showRiders && showWarriors) text += ", ";
    if (showWarriors) text += std::to_string(warriors) + " Warriors";
    return text;
}

} // namespace

std::string troopText(int riders, int warriors) {
    return countsText(riders > 0, warriors > 0, riders, warriors);
}

// Committing 120 riders and 300 warriors but losing only 45 warriors gives "0 Riders, 45
// Warriors".
std::string lossText(int ridersCommitted, int warriorsCommitted, int riderLosses,
                     int warriorLosses) {
    return countsText(ridersCommitted > 0, warriorsCommitted > 0, riderLosses, warriorLosses);
}

std::string runeRingFallen(const std::string& loserName) {
    return loserName + " RuneRing has fallen";
}

std::string fortressFallen(const std::string& loserName, int citadel) {
    // Only a citadel value of 1 names a Citadel; any other value names a Fortress.
    return loserName + (citadel == 1 ? " Citadel has fallen" : " Fortress has fallen");
}

std::string galanorEliminated(const std::string& name, const std::string& tribe) {
    return name + " of " + tribe + " eliminated";
}

std::string shadowRizuEliminated(const std::string& tribe) {
    return tribe + " unit eliminated";
}
