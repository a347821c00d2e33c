#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A layout sum formed in 64 bits and held at the int range, so that a theme offset or border added to
// a gadget's place or size never wraps.
inline int vv_ClampToInt(std::int64_t value) {
    return int(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A size less, or with, a border on both sides.
inline int vv_WithoutBorders(int size, int border) {
    return vv_ClampToInt(std::int64_t(size) - 2 * std::int64_t(border));
}
inline int vv_WithBorders(int size, int border) {
    return vv_ClampToInt(std::int64_t(size) + 2 * std::int64_t(border));
}
