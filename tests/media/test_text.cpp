/*
 * Tests the text helpers: textToInt reading a leading decimal, $ hex or % binary number with
 * clamping to int, intToText, comma splitting, one-based mid and instr with out-of-range
 * arguments, and ASCII case-blind comparison.
 */
#include "media/text.h"

#include <climits>
#include <gtest/gtest.h>

namespace media {
namespace {

TEST(TextToInt, ReadsLeadingNumberLikeTheDataFilesNeed) {
    // Reading stops at the first character that is not a digit of the base, so "%102" reads binary
    // 10, which is 2, and "4 2" gives 4; numbers beyond int, decimal or hex, clamp to INT_MAX or
    // INT_MIN.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12,", 12},
        {"", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"%101", 5},
        {"  -7", -7},
        {"+3", 3},
        {"abc", 0},
        {"-", 0},
        {"$", 0},
        {"%102", 2},
        {"7x9", 7},
        {"-$10", -16},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"$FFFFFFFFFF", INT_MAX},
        {" \t42", 42},
        {"4 2", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IntToText, WritesPlainDecimal) {
    EXPECT_EQ(intToText(0), "0");
    EXPECT_EQ(intToText(-45), "-45");
    EXPECT_EQ(intToText(INT_MIN), "-2147483648");
}

TEST(SplitFields, KeepsEmptyFields) {
    EXPECT_EQ(splitFields("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(splitFields(""), (std::vector<std::string>{""}));
    EXPECT_EQ(splitFields("one"), (std::vector<std::string>{"one"}));
}

TEST(Mid, ClampsToTheText) {
    // Positions are one-based on "abcdef": position 4 with length 10 is clamped to "def", and
    // position 0 with length 3 gives only "ab" because the place before position 1 uses up one of
    // the three.
    const struct {
        int position;
        int length;
        const char* expected;
    } cases[] = {
        {1, 3, "abc"},
        {4, 10, "def"},
        {6, 1, "f"},
        {7, 1, ""},
        {0, 3, "ab"},
        {-5, 3, ""},
        {2, 0, ""},
        {2, -4, ""},
        {INT_MAX, INT_MAX, ""},
        {INT_MIN, INT_MAX, ""},
        {1, INT_MAX, "abcdef"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mid("abcdef", c.position, c.length), c.expected)
            << "position " << c.position << " length " << c.length;
}

TEST(Instr, FindsOneBasedPositions) {
    // Results are one-based with 0 for not found; a start below 1, such as -3, searches from the
    // beginning, and an empty needle finds nothing.
    const struct {
        const char* needle;
        int from;
        int expected;
    } cases[] = {
        {"b", 1, 2}, {"b", 3, 5}, {"b", 6, 0},       {"ab", -3, 1},
        {"z", 1, 0}, {"", 1, 0},  {"b", INT_MAX, 0}, {"abab", 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(instr("abcab", c.needle, c.from), c.expected)
            << '"' << c.needle << "\" from " << c.from;
}

TEST(EqualsIgnoreCase, ComparesAsciiLetters) {
    EXPECT_TRUE(equalsIgnoreCase("GameInfo.UNIT", "gameinfo.unit"));
    EXPECT_FALSE(equalsIgnoreCase("gameinfo.uni", "gameinfo.unit"));
    EXPECT_FALSE(equalsIgnoreCase("a[", "A{")); // not folded beyond letters
}

} // namespace
} // namespace media
