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
    EXPECT_EQ(platform::FloatToInt(std::nan("")), INT32_MIN);
    EXPECT_EQ(platform::FloatToInt(1e20), INT32_MIN);
    EXPECT_EQ(platform::FloatToInt(-std::numeric_limits<double>::infinity()), INT32_MIN);
    EXPECT_EQ(platform::FloatToInt(2147483647.5), 2147483647);
}

TEST(Convert, TrimRemovesControlCharactersAndSpaces) {
    EXPECT_EQ(platform::Trim(" \t\r\nab c \x01"), "ab c");
    EXPECT_EQ(platform::Trim("   "), "");
}

TEST(Convert, ClockDiffSurvivesTheWrap) {
    EXPECT_EQ(platform::ClockDiff(5u, 0xFFFFFFFBu), 10);
    EXPECT_EQ(platform::ClockDiff(100u, 200u), -100);
}

}  // namespace
