/*
 * Parses and formats integers, and cuts, searches and compares single-byte strings with 1-based
 * positions. Out-of-range positions, lengths and magnitudes are clamped instead of failing.
 * textToInt reads decimal, hex or binary digits through one digit parser. mid and instr convert
 * between 1-based and 0-based offsets.
 */
#include "media/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace media {

namespace {

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A digit valid only in a larger base is rejected: in base 2, '2' gives 2, which is not below
    // 2, so -1.
    return value < base ? value : -1;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int textToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign comes before any $ or % prefix: "-$ff" gives -255.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$')
        base = 16, ++i;
    else if (i < text.size() && text[i] == '%')
        base = 2, ++i;

    // Accumulate the magnitude in 64 bits and stop growing once it is past
    // what an int can hold, so any number of digits is safe.
    constexpr std::int64_t limit = static_cast<std::int64_t>(INT_MAX) + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0) break;
        // Clamping to INT_MAX + 1 lets "-2147483648" reach INT_MIN exactly, while a positive
        // result is cut to INT_MAX below.
        magnitude = std::min(magnitude * base + digit, limit);
    }
    if (negative) return static_cast<int>(-magnitude);
    return static_cast<int>(std::min<std::int64_t>(magnitude, INT_MAX));
}

std::string intToText(int value) {
    return std::to_string(value);
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // With no comma left, comma - start reaches past the end and substr takes the rest. "a,,b"
        // gives "a", "" and "b", and an empty line gives one empty field.
        fields.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::string mid(std::string_view text, int position, int length) {
    // Work in 64 bits: position + length may not fit an int.
    const std::int64_t size = static_cast<std::int64_t>(text.size());
    // Positions below 1 still use up length: mid("hello", 0, 3) gives first 1 and end 3, so "he";
    // mid("hello", 4, 10) gives "lo".
    const std::int64_t first = std::max<std::int64_t>(position, 1);
    const std::int64_t end =
        std::min<std::int64_t>(static_cast<std::int64_t>(position) + std::max(length, 0), size + 1);
    if (end <= first) return {};
    return std::string(
        text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(end - first)));
}

int instr(std::string_view text, std::string_view needle, int from) {
    // An empty needle is never found, so a search loop over it cannot spin.
    if (needle.empty()) return 0;
    // A from of 1 or less starts at the beginning.
    const std::size_t start = static_cast<std::size_t>(std::max(from, 1) - 1);
    if (start >= text.size()) return 0;
    const std::size_t found = text.find(needle, start);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // ranges::equal also requires equal lengths; only ASCII letters are folded.
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace media
