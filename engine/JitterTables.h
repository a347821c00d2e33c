#pragma once

#include <array>
#include <span>

// Sub-pixel sample offsets (x, y inside one pixel) for accumulation-buffer anti-aliasing.
using JitterOffset = std::array<float, 2>;

// The published table of exactly `samples` offsets (2, 3, 4, 5, 6, 8, 9, 12 or 16); empty for any other
// count.
std::span<const JitterOffset> JitterTable(int samples);
