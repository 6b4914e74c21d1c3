// Filling a record from its line and writing the line back, by walking the
// record's layout (world/record_layouts.h).
#pragma once

#include "media/text.h"
#include "world/record_fields.h"
#include "world/record_layouts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

// How a reader takes integers: piece records keep them within
// RecordFields::limit; the game-info line takes them as they stand and then
// holds each counter to its own range. Both keep what the field's kind allows.
enum class IntegerRange { WithinLimit, Unlimited };

// `value` held to what a field of `kind` may hold, so a damaged file cannot
// hand the rules a flag of 2 or a negative army.
constexpr int heldToKind(FieldKind kind, int value) {
    switch (kind) {
    case FieldKind::Flag:
        return value != 0 ? 1 : 0;
    case FieldKind::Count:
        return value < 0 ? 0 : value;
    case FieldKind::Rating:
        return value < 0 ? 0 : value > 9 ? 9 : value;
    case FieldKind::Cost: // a step that costs nothing would let a unit walk for ever
        return value < 1 ? 1 : value;
    default:
        return value;
    }
}

// Fills the fields 1..lastField of `record` that reading fills, from `fields`.
template <typename Record, std::size_t N>
void readRecord(Record& record, const std::array<RecordField<Record>, N>& table,
                const RecordFields& fields, IntegerRange range,
                int lastField = static_cast<int>(N)) {
    for (int number = 1; number <= lastField; ++number) {
        const RecordField<Record>& field = table[static_cast<std::size_t>(number) - 1];
        if (field.use == FieldUse::WrittenOnly) continue;
        if (field.text) {
            record.*field.text = fields.text(number);
        } else {
            const int value = range == IntegerRange::WithinLimit ? fields.integer(number)
                                                                 : fields.unlimitedInteger(number);
            record.*field.number = heldToKind(field.kind, value);
        }
    }
}

// Fields 1..lastField of `record` joined by ",": integers in decimal, text as
// it stands (less any separator or line end), no separator after the last.
template <typename Record, std::size_t N>
std::string formatRecord(const Record& record, const std::array<RecordField<Record>, N>& table,
                         int lastField = static_cast<int>(N)) {
    std::string line;
    for (int number = 1; number <= lastField; ++number) {
        const RecordField<Record>& field = table[static_cast<std::size_t>(number) - 1];
        if (number > 1) line += ',';
        line +=
            field.text ? recordText(record.*field.text) : media::intToText(record.*field.number);
    }
    return line;
}
