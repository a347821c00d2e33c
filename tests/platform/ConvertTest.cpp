/*
 * Pins down conversions between text, floating point and 32-bit integers, mostly through tables of
 * inputs and exact results. The tables concentrate on edges: values out of range, wrapped
 * integers, half-finished numbers and characters next to the accepted ones. Text that holds no
 * number gives 0 and is not an error. The functions are called with plain values and share no
 * state, so the tests can run in any order.
 */
#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Convert, FloatToTextKeepsNineDigitsAndThePoint) {
    EXPECT_EQ(platform::FloatToText(1.5f), "1.50000000");
    EXPECT_EQ(platform::FloatToText(0.0f), "0.00000000");
    EXPECT_EQ(platform::DoubleToText(0.25), "0.25000000000000000");
}

struct IntCase {
    const char* text;
    int expected;
};

// Leading blanks and one sign are accepted, then $ selects hexadecimal and % binary. Too large a
// number keeps its low 32 bits: 4294967297 is 2^32 + 1 and gives 1.
TEST(Convert, TextToIntFollowsThePlatformRule) {
    const IntCase cases[] = {
        {" -12abc", -12}, {"$1F", 31},     {"%101", 5},       {"", 0},       {"abc", 0},
        {"+7", 7},        {"\t\n 42", 42}, {"4294967297", 1}, {"-$10", -16}, {"$ff", 255},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::TextToInt(c.text), c.expected) << c.text;
}

TEST(Convert, FloatToIntTruncatesTowardZeroForEveryInput) {
    EXPECT_EQ(platform::FloatToInt(2.9), 2);
    EXPECT_EQ(platform::FloatToInt(-2.9), -2);
    // NaN and values outside the 32-bit range have no defined result in a C++ cast, so the
    // function has to settle them itself, as INT32_MIN.
    EXPECT_EQ(platform::FloatToInt(std::nan("")), INT32_MIN);
    EXPECT_EQ(platform::FloatToInt(1e20), INT32_MIN);
    EXPECT_EQ(platform::FloatToInt(-std::numeric_limits<double>::infinity()), INT32_MIN);
    // Above the largest integer, but still in range once the fraction is cut off.
    EXPECT_EQ(platform::FloatToInt(2147483647.5), 2147483647);
}

TEST(Convert, TrimRemovesControlCharactersAndSpaces) {
    EXPECT_EQ(platform::Trim(" \t\r\nab c \x01"), "ab c");
    EXPECT_EQ(platform::Trim("   "), "");
}

TEST(Convert, ClockDiffSurvivesTheWrap) {
    // 5 - 0xFFFFFFFB is 10 modulo 2^32, so a reading taken after the wrap counts as later.
    EXPECT_EQ(platform::ClockDiff(5u, 0xFFFFFFFBu), 10);
    EXPECT_EQ(platform::ClockDiff(100u, 200u), -100);
}

TEST(Convert, NumbersBecomeTextInThePlatformForms) {
    const std::pair<std::int64_t, const char*> integers[] = {
        {0, "0"}, {-5, "-5"}, {2147483647, "2147483647"}, {INT64_MIN, "-9223372036854775808"}};
    for (auto [value, text] : integers) EXPECT_EQ(platform::IntToText(value), text);

    // Nine significant digits with trailing zeros kept, and an exponent for very large or small
    // values. A float cannot hold 16777217, which is 2^24 + 1, so the neighbour 16777216 is
    // printed.
    const std::pair<float, const char*> floats[] = {{0.1f, "0.100000001"},
                                                    {-2.5f, "-2.50000000"},
                                                    {100.0f, "100.000000"},
                                                    {1e10f, "1.00000000e+10"},
                                                    {1e-5f, "9.99999975e-06"},
                                                    {16777217.0f, "16777216.0"},
                                                    {3.40282347e38f, "3.40282347e+38"},
                                                    {std::numeric_limits<float>::infinity(), "inf"}};
    for (auto [value, text] : floats) EXPECT_EQ(platform::FloatToText(value), text) << text;

    // Seventeen significant digits are enough to tell any two doubles apart, which is why 0.1
    // shows its rounding error.
    const std::pair<double, const char*> doubles[] = {{0.1, "0.10000000000000001"},
                                                      {1.0, "1.0000000000000000"},
                                                      {-1e300, "-1.0000000000000001e+300"},
                                                      {2.0 / 3.0, "0.66666666666666663"}};
    for (auto [value, text] : doubles) EXPECT_EQ(platform::DoubleToText(value), text) << text;
}

TEST(Convert, TextToIntStopsAtTheFirstCharacterOutsideItsBase) {
    // Digits are read until one does not fit the base: %102 stops at the 2 and gives binary 10,
    // which is 2. A blank or second sign after the sign ends the number before it starts. The
    // literals are split after \x1F and \x7F because a hex escape would otherwise swallow the
    // digit that follows.
    const IntCase cases[] = {
        {"%", 0},
        {"$", 0},
        {"%102", 2},
        {"$1g", 1},
        {"12.7", 12},
        {"--5", 0},
        {"- 5", 0},
        {"\x01\x1F"
         "9",
         9},
        {"  -%11", -3},
        {"+$a", 10},
        {"007", 7},
        {"%2", 0},
        {"$FFFFFFFF", -1},
        {"$100000000", 0},
        {"2147483648", INT32_MIN},
        {"-2147483648", INT32_MIN},
        {"4 2", 4},
        {"\x7F"
         "1",
         0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::TextToInt(c.text), c.expected) << c.text;
}

TEST(Convert, TextToFloatTakesTheLongestDecimalNumber) {
    // An exponent counts only if it has digits, so 1e and 1e+ both give 1. Hexadecimal, inf and
    // nan are not numbers here: 0x10 stops at the x and leaves 0.
    const std::pair<const char*, double> cases[] = {
        {"", 0},    {"abc", 0},  {" 1.5abc", 1.5}, {"-2e3", -2000}, {"\t.5", 0.5}, {"5.", 5},
        {"1e", 1},  {"1e+", 1},  {"1.5e3x", 1500}, {"1E-2", 0.01},  {"-.e1", 0},   {"+-1", 0},
        {"3,5", 3}, {"0x10", 0}, {"inf", 0},       {"nan", 0},      {"-0", 0},     {"+7.25", 7.25},
    };
    for (auto [text, value] : cases) EXPECT_EQ(platform::TextToFloat(text), value) << text;
}

TEST(Convert, TrimKeepsCharactersAboveCode32) {
    // Codes 127 and 160 must stay. Where char is signed, \xA0 is negative, and a plain comparison
    // with 32 would trim it.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"a", "a"},
                                                         {"\x7F x \x7F", "\x7F x \x7F"},
                                                         {"\xA0x\xA0", "\xA0x\xA0"},
                                                         {" \x01 a b", "a b"}};
    for (auto [text, trimmed] : cases) EXPECT_EQ(platform::Trim(text), trimmed) << text;
}

TEST(Convert, ToLowerChangesAsciiLettersOnly) {
    // The characters @, [, ` and { lie directly beside the letter ranges, so a range that is off
    // by one changes them.
    const std::pair<const char*, const char*> cases[] = {
        {"AbC", "abc"}, {"MIXED case 123", "mixed case 123"}, {"\xC4\xD6", "\xC4\xD6"}, {"@[`{", "@[`{"}};
    for (auto [text, lower] : cases) EXPECT_EQ(platform::ToLower(text), lower) << text;
}

TEST(Convert, FloatToIntAtTheEdgesOfTheRange) {
    // INT32_MIN is a true result for -2147483648.9, which truncates to it, but the out-of-range
    // answer for 2147483648.0.
    const std::pair<double, std::int32_t> cases[] = {
        {-0.5, 0},
        {0.9999, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
        {-2147483647.9, -2147483647},
        {-2147483648.9, INT32_MIN},
        {2147483648.0, INT32_MIN},
        {std::numeric_limits<double>::infinity(), INT32_MIN},
    };
    for (auto [value, truncated] : cases) EXPECT_EQ(platform::FloatToInt(value), truncated) << value;
}

TEST(Convert, ClockDiffReadsTheUnsignedDifferenceAsSigned) {
    // Differences of 0x80000000 and more read as negative, so readings can be ordered only while
    // they are less than 2^31 apart.
    EXPECT_EQ(platform::ClockDiff(0u, 0xFFFFFFFFu), 1);
    EXPECT_EQ(platform::ClockDiff(0x80000000u, 0u), INT32_MIN);
    EXPECT_EQ(platform::ClockDiff(0x7FFFFFFFu, 0u), INT32_MAX);
}

}  // namespace
