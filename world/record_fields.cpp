/*
 * Splits a record line into fields read by 1-based number, and strips from text whatever would
 * split a field or a line when written back.
 */
#include "world/record_fields.h"

#include "media/text.h"

#include <algorithm>

RecordFields::RecordFields(std::string_view line) : fields_(media::splitFields(line)) {}

std::string RecordFields::text(int number) const {
    // Number 0, a negative number or one past the last field gives an empty string.
    if (number < 1 || static_cast<std::size_t>(number) > fields_.size()) return "";
    return fields_[static_cast<std::size_t>(number) - 1];
}

int RecordFields::integer(int number) const {
    // For example, 250000 reads as 100000 and -250000 as -100000.
    return std::clamp(unlimitedInteger(number), -limit, limit);
}

int RecordFields::unlimitedInteger(int number) const {
    return media::textToInt(text(number));
}

std::string recordText(std::string_view text) {
    std::string written;
    for (const char c : text) {
        if (c != ',' && c != '\r' && c != '\n' && c != '\0') written += c;
    }
    return written;
}
