// The string helpers every reader and screen shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace media {

// Leading spaces and a sign, then decimal digits ("$" hex and "%" binary
// accepted); stops at the first character that does not fit; empty or
// non-numeric text gives 0. Saturates instead of overflowing.
int textToInt(std::string_view text);
std::string intToText(int value);
// Splits at every ","; empty fields count.
std::vector<std::string> splitFields(std::string_view line);
// 1-based position and length, clamped to the text.
std::string mid(std::string_view text, int position, int length);
// 1-based position of `needle` at or after `from`, 0 when absent.
int instr(std::string_view text, std::string_view needle, int from = 1);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace media
