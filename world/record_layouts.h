// The layout of every record file, written down once: for each field, in the
// order it stands on the line, its name, what it holds and the member it
// fills. The readers, the record writer and the scenario validator all walk
// these tables, so a field moved or added here moves everywhere at once.
// Only the text fields of the files are described; the pictures a reader
// chooses from them are the reader's business.
#pragma once

#include "rules/fortress.h"
#include "rules/galanor.h"
#include "rules/rune_ring.h"
#include "rules/shadow_rizu.h"
#include "world/game_setup.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What a field holds. Readers and the writer only tell text from integers;
// the validator checks the finer kinds.
enum class FieldKind {
    Text,     // taken as it stands
    Name,     // text that must not be empty
    Number,   // any whole number
    Count,    // 0 or more: troops, moves, reinforcements, counters
    Rating,   // 0..9: leadership, sorcery, fatigue
    Cost,     // 1 or more: movement points to enter a terrain
    Flag,     // 0 or 1
    Position, // map pixels of a tile
};

constexpr bool isTextKind(FieldKind kind) {
    return kind == FieldKind::Text || kind == FieldKind::Name;
}

// Whether reading a line fills the field. The ShadowRizu leader values are
// written for the record's sake but drawn afresh on every read.
enum class FieldUse { ReadAndWritten, WrittenOnly };

template <typename Record> struct RecordField {
    std::string_view name; // the member's name
    FieldKind kind;
    int Record::*number = nullptr;       // the member of an integer field
    std::string Record::*text = nullptr; // the member of a text field
    FieldUse use = FieldUse::ReadAndWritten;
};

// Table entries. The record type is given explicitly, so members the piece
// classes inherit from their common base bind to the derived record.
template <typename Record>
constexpr RecordField<Record> field(std::string_view name, FieldKind kind, int Record::*member,
                                    FieldUse use = FieldUse::ReadAndWritten) {
    return {name, kind, member, nullptr, use};
}
template <typename Record>
constexpr RecordField<Record> field(std::string_view name, FieldKind kind,
                                    std::string Record::*member) {
    return {name, kind, nullptr, member, FieldUse::ReadAndWritten};
}

namespace layout {

using enum FieldKind;

// "galanor.unit", "galanor2.unit" and the saved Galanor units.
inline constexpr std::array galanor = {
    field<TGalanor>("tribe", Name, &TGalanor::tribe),
    field<TGalanor>("name", Name, &TGalanor::name),
    field<TGalanor>("leadership", Rating, &TGalanor::leadership),
    field<TGalanor>("sorcery", Rating, &TGalanor::sorcery),
    field<TGalanor>("warriors", Count, &TGalanor::warriors),
    field<TGalanor>("riders", Count, &TGalanor::riders),
    field<TGalanor>("x", Position, &TGalanor::x),
    field<TGalanor>("y", Position, &TGalanor::y),
    field<TGalanor>("grassMoves", Cost, &TGalanor::grassMoves),
    field<TGalanor>("forestMoves", Cost, &TGalanor::forestMoves),
    field<TGalanor>("desertMoves", Cost, &TGalanor::desertMoves),
    field<TGalanor>("hillMoves", Cost, &TGalanor::hillMoves),
    field<TGalanor>("waterMoves", Cost, &TGalanor::waterMoves),
    // Forested hills come before mountains here, unlike the member order.
    field<TGalanor>("forestHillMoves", Cost, &TGalanor::forestHillMoves),
    field<TGalanor>("mountainMoves", Cost, &TGalanor::mountainMoves),
    field<TGalanor>("snowHillMoves", Cost, &TGalanor::snowHillMoves),
    field<TGalanor>("snowMoves", Cost, &TGalanor::snowMoves),
    field<TGalanor>("snowMtnMoves", Cost, &TGalanor::snowMtnMoves),
    field<TGalanor>("visible", Flag, &TGalanor::visible),
    field<TGalanor>("active", Flag, &TGalanor::active),
    field<TGalanor>("activeThisTurn", Flag, &TGalanor::activeThisTurn),
    field<TGalanor>("moved", Flag, &TGalanor::moved),
    field<TGalanor>("alive", Flag, &TGalanor::alive),
    field<TGalanor>("previousX", Position, &TGalanor::previousX),
    field<TGalanor>("previousY", Position, &TGalanor::previousY),
    field<TGalanor>("z", Count, &TGalanor::z),
    field<TGalanor>("fatigue", Rating, &TGalanor::fatigue),
    field<TGalanor>("forceMarch", Flag, &TGalanor::forceMarch),
    field<TGalanor>("moves", Count, &TGalanor::moves),
    field<TGalanor>("fighting", Flag, &TGalanor::fighting),
    field<TGalanor>("mobilised", Flag, &TGalanor::mobilised),
    field<TGalanor>("mobilisedThisTurn", Flag, &TGalanor::mobilisedThisTurn),
    field<TGalanor>("initialX", Position, &TGalanor::initialX),
    field<TGalanor>("initialY", Position, &TGalanor::initialY),
};

// "TWarden.unit", "TWarden2.unit" and the saved ShadowRizu units.
inline constexpr std::array shadowRizu = {
    field<TShadowRizu>("tribe", Name, &TShadowRizu::tribe),
    field<TShadowRizu>("name", Name, &TShadowRizu::name),
    field<TShadowRizu>("leadership", Number, &TShadowRizu::leadership, FieldUse::WrittenOnly),
    field<TShadowRizu>("sorcery", Number, &TShadowRizu::sorcery, FieldUse::WrittenOnly),
    field<TShadowRizu>("warriors", Count, &TShadowRizu::warriors),
    field<TShadowRizu>("riders", Count, &TShadowRizu::riders),
    field<TShadowRizu>("x", Position, &TShadowRizu::x),
    field<TShadowRizu>("y", Position, &TShadowRizu::y),
    field<TShadowRizu>("z", Count, &TShadowRizu::z),
    field<TShadowRizu>("objective1X", Position, &TShadowRizu::objective1X),
    field<TShadowRizu>("objective1Y", Position, &TShadowRizu::objective1Y),
    field<TShadowRizu>("objective2X", Position, &TShadowRizu::objective2X),
    field<TShadowRizu>("objective2Y", Position, &TShadowRizu::objective2Y),
    field<TShadowRizu>("objective3X", Position, &TShadowRizu::objective3X),
    field<TShadowRizu>("objective3Y", Position, &TShadowRizu::objective3Y),
    field<TShadowRizu>("objective1Complete", Flag, &TShadowRizu::objective1Complete),
    field<TShadowRizu>("objective2Complete", Flag, &TShadowRizu::objective2Complete),
    field<TShadowRizu>("objective3Complete", Flag, &TShadowRizu::objective3Complete),
    field<TShadowRizu>("grassMoves", Cost, &TShadowRizu::grassMoves),
    field<TShadowRizu>("forestMoves", Cost, &TShadowRizu::forestMoves),
    field<TShadowRizu>("desertMoves", Cost, &TShadowRizu::desertMoves),
    field<TShadowRizu>("hillMoves", Cost, &TShadowRizu::hillMoves),
    field<TShadowRizu>("waterMoves", Cost, &TShadowRizu::waterMoves),
    field<TShadowRizu>("forestHillMoves", Cost, &TShadowRizu::forestHillMoves),
    field<TShadowRizu>("mountainMoves", Cost, &TShadowRizu::mountainMoves),
    field<TShadowRizu>("snowHillMoves", Cost, &TShadowRizu::snowHillMoves),
    field<TShadowRizu>("snowMoves", Cost, &TShadowRizu::snowMoves),
    field<TShadowRizu>("snowMtnMoves", Cost, &TShadowRizu::snowMtnMoves),
    field<TShadowRizu>("visible", Flag, &TShadowRizu::visible),
    field<TShadowRizu>("active", Flag, &TShadowRizu::active),
    field<TShadowRizu>("activeThisTurn", Flag, &TShadowRizu::activeThisTurn),
    field<TShadowRizu>("moved", Flag, &TShadowRizu::moved),
    field<TShadowRizu>("alive", Flag, &TShadowRizu::alive),
    field<TShadowRizu>("previousX", Position, &TShadowRizu::previousX),
    field<TShadowRizu>("previousY", Position, &TShadowRizu::previousY),
    field<TShadowRizu>("fatigue", Rating, &TShadowRizu::fatigue),
    field<TShadowRizu>("forceMarch", Flag, &TShadowRizu::forceMarch),
    field<TShadowRizu>("moves", Count, &TShadowRizu::moves),
    field<TShadowRizu>("fighting", Flag, &TShadowRizu::fighting),
    field<TShadowRizu>("mobilised", Flag, &TShadowRizu::mobilised),
    field<TShadowRizu>("mobilisedThisTurn", Flag, &TShadowRizu::mobilisedThisTurn),
    field<TShadowRizu>("initialX", Position, &TShadowRizu::initialX),
    field<TShadowRizu>("initialY", Position, &TShadowRizu::initialY),
    field<TShadowRizu>("foughtGalanors", Flag, &TShadowRizu::foughtGalanors),
};

// "fortress.unit", "fortress2.unit" and the saved fortresses and citadels.
inline constexpr std::array fortress = {
    field<TFortress>("tribe", Name, &TFortress::tribe),
    field<TFortress>("name", Name, &TFortress::name),
    field<TFortress>("warriors", Count, &TFortress::warriors),
    field<TFortress>("riders", Count, &TFortress::riders),
    field<TFortress>("x", Position, &TFortress::x),
    field<TFortress>("y", Position, &TFortress::y),
    field<TFortress>("galanorOwned", Flag, &TFortress::galanorOwned),
    field<TFortress>("citadel", Flag, &TFortress::citadel),
    field<TFortress>("warriorReinforcements", Count, &TFortress::warriorReinforcements),
    field<TFortress>("RiderReinforcements", Count, &TFortress::RiderReinforcements),
};

// "runeRing.unit", "runeRing2.unit" and the saved rune rings.
inline constexpr std::array runeRing = {
    field<TRuneRing>("tribe", Name, &TRuneRing::tribe),
    field<TRuneRing>("name", Name, &TRuneRing::name),
    field<TRuneRing>("x", Position, &TRuneRing::x),
    field<TRuneRing>("y", Position, &TRuneRing::y),
    field<TRuneRing>("galanorOwned", Flag, &TRuneRing::galanorOwned),
};

// The game-info line of the settings file "gameInfo.unit" and the saved game.
inline constexpr std::array gameInfo = {
    field<TGameSetup>("displayHex", Flag, &TGameSetup::displayHex),
    field<TGameSetup>("gUnits", Count, &TGameSetup::gUnits),
    field<TGameSetup>("slUnits", Count, &TGameSetup::slUnits),
    field<TGameSetup>("level", Count, &TGameSetup::level),
    field<TGameSetup>("turns", Count, &TGameSetup::turns),
    field<TGameSetup>("currentTurn", Count, &TGameSetup::currentTurn),
    field<TGameSetup>("currentPhase", Count, &TGameSetup::currentPhase),
    field<TGameSetup>("fortresses", Count, &TGameSetup::fortresses),
    field<TGameSetup>("citadels", Count, &TGameSetup::citadels),
    field<TGameSetup>("fortressesG", Count, &TGameSetup::fortressesG),
    field<TGameSetup>("fortressesSL", Count, &TGameSetup::fortressesSL),
    field<TGameSetup>("runeRings", Count, &TGameSetup::runeRings),
    field<TGameSetup>("runeRingsG", Count, &TGameSetup::runeRingsG),
    field<TGameSetup>("runeRingsSL", Count, &TGameSetup::runeRingsSL),
    field<TGameSetup>("gUnitsLeft", Count, &TGameSetup::gUnitsLeft),
    field<TGameSetup>("slUnitsLeft", Count, &TGameSetup::slUnitsLeft),
    field<TGameSetup>("totalGWarriorLosses", Count, &TGameSetup::totalGWarriorLosses),
    field<TGameSetup>("totalGRiderLosses", Count, &TGameSetup::totalGRiderLosses),
    field<TGameSetup>("totalSLWarriorLosses", Count, &TGameSetup::totalSLWarriorLosses),
    field<TGameSetup>("totalSLRiderLosses", Count, &TGameSetup::totalSLRiderLosses),
    field<TGameSetup>("fullScreen", Flag, &TGameSetup::fullScreen),
    field<TGameSetup>("xRes", Count, &TGameSetup::xRes),
    field<TGameSetup>("yRes", Count, &TGameSetup::yRes),
    field<TGameSetup>("oldTileSet", Flag, &TGameSetup::oldTileSet),
    field<TGameSetup>("enemyName", Name, &TGameSetup::enemyName),
    field<TGameSetup>("ourName", Name, &TGameSetup::ourName),
    field<TGameSetup>("campaignMode", Flag, &TGameSetup::campaignMode),
    field<TGameSetup>("scenario", Flag, &TGameSetup::scenario),
    field<TGameSetup>("scenario1Score", Count, &TGameSetup::scenario1Score),
    field<TGameSetup>("scenario2Score", Count, &TGameSetup::scenario2Score),
};

// Reached only when a name is missing from its table: calling a function
// that is not constexpr stops the build there.
void noFieldOfThatName();

// The 1-based place of the field called `name` in `table`, fixed at compile
// time.
template <typename Table> consteval int fieldNumber(const Table& table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) return static_cast<int>(i) + 1;
    }
    noFieldOfThatName();
    return 0;
}

// A saved game and every reset from the start-up files carry the game-info
// line up to the scenario number; the best scores after it are kept only in
// the settings file.
inline constexpr int gameInfoFieldsWithoutScores = fieldNumber(gameInfo, "scenario");

} // namespace layout
