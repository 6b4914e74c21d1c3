// The multipliers of a battle: what leadership, the committed share of the
// army, terrain, home region, luck, experience and fatigue make of each
// side's troops, then the sorcery of the nearest rune ring, the defender's
// advantage and the weight of numbers. All in single precision, in the order
// the terms are added, so that every result is the same to the last bit.
#pragma once

#include "rules/side.h"

struct TFighting;

struct Multipliers {
    float galanor = 0;
    float shadowLords = 0;

    float& of(Side side) { return side == Side::Galanor ? galanor : shadowLords; }
    float of(Side side) const { return side == Side::Galanor ? galanor : shadowLords; }
};

// The two sides' multipliers from the leader, share, terrain, region, luck,
// experience and fatigue entries of `battle` (only Galanor's side tires).
// `gUnits` and `slUnits` are the sizes of the two armies; a size of 0 or less
// makes the share worth nothing instead of dividing by it.
Multipliers baseMultipliers(const TFighting& battle, int gUnits, int slUnits);

// The change the nearest rune ring makes to its owner's sorcery: +2 on the
// ring's own hex, +1 one or two rings away, 0 at three, then one less a ring
// down to -3 from six rings on.
int ringSorceryModifier(int ringDistance);

// The sorcery the owner of the nearest rune ring brings to a battle. The other
// side's sorcery plays no part.
struct Sorcery {
    Side side = Side::Galanor;
    float level = 0;           // the leader's sorcery with the ring's change, at most 10
    float multiplierBonus = 0; // what it adds to that side's multiplier

    // Only a sorcery of 1 or more is summoned: it alone adds to the
    // multiplier and is announced.
    bool summoned() const { return level >= 1; }
};

Sorcery ringSorcery(const TFighting& battle, Side ringOwner, int ringDistance);

// The side that was attacked: it fights with an advantage.
Side defendingSide(const TFighting& battle);

// The ShadowLords' troops over Galanor's, riders weighing one and a half
// warriors. With a fortress on either side the troops count alike and the
// ratio is cut to a whole number. A Galanor side with no troops counts as
// outnumbered four to one.
float numbersRatio(const TFighting& battle);

// The side the weight of numbers favours and by how much: the ShadowLords
// above a ratio of 1, Galanor below it, nobody at exactly 1.
struct NumbersBonus {
    Side side = Side::Galanor;
    float bonus = 0;
};

NumbersBonus numbersBonus(float numbersRatio);

// Every step together: the base multipliers, then the sorcery, the
// defender's advantage and the numbers bonus, added in that order.
Multipliers battleMultipliers(const TFighting& battle, int gUnits, int slUnits,
                              const Sorcery& sorcery);
