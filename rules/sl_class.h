// The record every piece on the map shares: position, troops, leader values,
// movement state and per-terrain movement costs, with the operations that
// move a piece one hex, set its allowance, tire it and mark it as fighting,
// dead or mobilised. Galanor and ShadowRizu armies, fortresses, rune rings and
// the map cursor all build on it.
#pragma once

#include "rules/presentation.h"

#include <optional>
#include <string>

struct TSLClass {
    virtual ~TSLClass() = default;
    friend bool operator==(const TSLClass&, const TSLClass&) = default;

    int index = 0; // place in the class-wide list
    std::string tribe;
    std::string name;
    int visible = 0;
    int active = 0;         // the piece selected for movement
    int activeThisTurn = 0; // marched, fought or was mobilised this turn
    int moved = 0;
    int alive = 0;
    int x = 0; // map pixels of the hex
    int y = 0;
    int initialX = 0;
    int initialY = 0;
    int previousX = 0; // before the last one-hex move; a beaten attacker falls back here
    int previousY = 0;
    int z = 0; // place in the stack on the hex: 0 top, 100 dead
    int riders = 0;
    int warriors = 0;
    int fatigue = 0; // 0..9
    int forceMarch = 0;
    int leadership = 0;
    int sorcery = 0;
    int moves = 0; // movement points left this turn
    // Points spent to enter a hex of each terrain.
    int grassMoves = 0;
    int forestMoves = 0;
    int desertMoves = 0;
    int hillMoves = 0;
    int waterMoves = 0;
    int mountainMoves = 0;
    int forestHillMoves = 0;
    int snowHillMoves = 0;
    int snowMoves = 0;
    int snowMtnMoves = 0;
    int foughtGalanors = 0;
    int fighting = 0; // committed to a battle not yet resolved
    int mobilised = 0;
    int mobilisedThisTurn = 0;
    int experience = 0; // 0..9

    // One-hex moves. Each returns -1 and changes nothing when the move would
    // leave the map, else remembers the old position in previousX/previousY,
    // moves and returns 0. The argument lists are the map cursor's, which
    // also scrolls the view; a piece uses only xSize and ySize.
    virtual int moveLeft(int xSize);
    virtual int moveRight(int xRes, int xSize);
    virtual int moveUpLeft(int hudTop, int xSize);
    virtual int moveUpRight(int xRes, int xSize, int hudTop);
    virtual int moveDownLeft(int yRes, int ySize, int xSize);
    virtual int moveDownRight(int xRes, int xSize, int yRes, int ySize);

    // The base allowance: 4 points for an army with warriors, 6 for riders only.
    virtual void checkForWarriors(int level);
    // fatigue + 1, at most 9.
    virtual void Fatigued();
    // Takes the fatigue penalty off `moves`.
    virtual void checkFatigue();
    // Commits the piece to battle.
    virtual void fight();
    // The end-of-turn refresh: an idle piece rests, then its turn flags clear.
    virtual void reset(int level);
    virtual void march();
    // One and a half times the allowance, at the price of fatigue.
    virtual void forcedMarch();
    // Rest: fatigue - 1 and a fresh allowance.
    virtual void noMoveOrFight();
    // The piece leaves play; its side's death sound plays.
    virtual void unitDead(Presentation& show);
    // The sound of the piece's death, if its side has one.
    virtual std::optional<SoundCue> deathCue() const { return std::nullopt; }
    virtual void mobiliseUnit();

  private:
    void stepTo(int newX, int newY);
};
