/*
 * Turns numbers into text and back, and trims and lower-cases strings, without keeping any state.
 * The parsers never report failure: they read the longest valid beginning and ignore the rest.
 * Character tests are written out by code, so they don't depend on the C locale.
 */
#include "platform/Convert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string IntToText(std::int64_t value) { return std::to_string(value); }

std::string FloatToText(float value) {
    char buffer[64];
    // The # flag keeps the decimal point and trailing zeros, and nine significant digits are
    // enough to read the same float back.
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    return buffer;
}

std::string DoubleToText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.17g", value);
    return buffer;
}

namespace {
int DigitValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Larger than any base used here, so the caller's single test against the base also rejects
    // characters that are no digits.
    return 99;
}
}  // namespace

std::int32_t TextToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
    bool negative = false;
    // The sign is consumed before the base prefix, so "-$10" gives -16, while "$-10" stops at the
    // "-" and gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    } else if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "$FFFFFFFF" fills all 32
    // bits and comes out as -1.
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(static_cast<unsigned char>(text[i]));
        if (digit >= base) break;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

double TextToFloat(const std::string& text) {
    // Only the decimal form is taken: the C library alone would also read hexadecimal, "inf" and "nan".
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
    const std::size_t start = i;
    auto skipDigits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers but "."
    // alone is not.
    std::size_t digits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0) return 0.0;
    // Marks the end of the mantissa, to fall back on when the exponent is incomplete: "1.5e+" is
    // read as 1.5.
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (skipDigits() > 0) end = i;  // an exponent counts only with its digits
    }
    return std::strtod(text.substr(start, end - start).c_str(), nullptr);
}

std::string Trim(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    // Text made only of such characters leaves first equal to last, which gives an empty string.
    return text.substr(first, last - first);
}

std::string ToLower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace platform
