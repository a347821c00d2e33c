#pragma once

#include <cstdint>
#include <string>

// The number and text conventions that every part of the program shares.
namespace platform {

// An integer in plain decimal, "-" first when negative.
std::string IntToText(std::int64_t value);

// A float widened to double, as "%#.9g" (1.5 gives "1.50000000").
std::string FloatToText(float value);

// A double as "%#.17g".
std::string DoubleToText(double value);

// Skips leading characters of code 32 or less, takes an optional sign, then decimal digits, or binary
// digits after "%", or hexadecimal digits after "$", up to the first other character. No digits give 0;
// overflow wraps at 32 bits.
std::int32_t TextToInt(const std::string& text);

// Leading characters of code 32 or less skipped, then the longest decimal float there; none gives 0.
double TextToFloat(const std::string& text);

// Removes every character of code 32 or less from both ends.
std::string Trim(const std::string& text);

// Truncation toward zero that is defined for every input: NaN and values outside the 32-bit range give
// the smallest 32-bit integer. Inline: the toolkit's walks over every gadget call it per gadget.
inline std::int32_t FloatToInt(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// The signed distance between two readings of the 32-bit millisecond clock, taken in unsigned
// arithmetic so that it stays right across the wrap.
inline std::int32_t ClockDiff(std::uint32_t later, std::uint32_t earlier) {
    return static_cast<std::int32_t>(later - earlier);
}

// Lower-case copy (ASCII letters only), for matching names without regard to letter case.
std::string ToLower(const std::string& text);

}  // namespace platform
