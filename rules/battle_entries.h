// Filling in one side of a battle record: the attacking unit that opens or
// joins it, and the defence of the contested hex (garrison, rune ring and the
// stack standing on it). Both sides' attacks share these steps.
#pragma once

#include "rules/side.h"

struct GameState;
struct TFighting;
struct TSLClass;

// The entries of one side of a battle record.
struct SideEntries {
    int& warriors;
    int& riders;
    float& units;
    float& leadership;
    float& sorcery;
    float& fortress;
    int& runeRing;
    float& terrain;
    float& region;
    float& experience;
    float& fatigue;
};

SideEntries entriesOf(TFighting& battle, Side side);

// `unit` of `side` attacks from its previous hex: it brings its troops and
// one unit to the battle, and its leader, ground, home region, experience
// and fatigue replace those of any earlier attacker of its side. Then it is
// committed.
void commitAttacker(GameState& game, TFighting& battle, TSLClass& unit, Side side);

// Where the defence of the contested hex stands.
struct DefendedHex {
    int x = 0;
    int y = 0;
    int fortress = -1;       // the defender's fortress or citadel on the hex, or -1
    int runeRing = -1;       // the defender's rune ring on the hex, or -1
    bool unitsDefend = true; // the defender's units stand on the hex
};

// `side` defends `hex`: its rune ring, its garrison, and every visible living
// unit of its stack, each committed; the top unit leads, on the ground of the
// hex. Leaves the last unit added as the side's current piece.
void commitDefence(GameState& game, TFighting& battle, Side side, const DefendedHex& hex);
