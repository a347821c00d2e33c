#pragma once

// Stores a colour given 0..255 per channel as fractions 0..1, without clamping; returns 0.
inline int StoreColor255(float& r, float& g, float& b, float red, float green, float blue) {
    r = red / 255.0f;
    g = green / 255.0f;
    b = blue / 255.0f;
    return 0;
}
