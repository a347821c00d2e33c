#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace datagen {

// A straight (not premultiplied) RGBA colour, each channel 0-1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// Colour from 0-255 channels.
constexpr Rgba Rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
// Linear mix: t 0 gives `from`, 1 gives `to`.
Rgba Mix(Rgba from, Rgba to, double t);

// An RGBA image in doubles, drawn with anti-aliased shapes. Pixel (x, y) covers [x, x+1) x [y, y+1);
// shapes are given in pixel units with y down.
class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, Rgba c) { pixels_[static_cast<size_t>(y) * width_ + x] = c; }

    // Paints `c` over the pixel with the given coverage (0-1), source-over.
    void Blend(int x, int y, Rgba c, double coverage);
    // Vertical gradient over the whole canvas, replacing what was there.
    void FillVerticalGradient(Rgba top, Rgba bottom);
    // Anti-aliased disc; `shade(dx, dy)` gives the colour at an offset from the centre in radii.
    template <typename Shade>
    void FillDisc(double cx, double cy, double radius, Shade shade);
    void FillDisc(double cx, double cy, double radius, Rgba c);
    // Anti-aliased rectangle with rounded corners (radius 0 gives square corners).
    void FillRoundedRect(double x0, double y0, double x1, double y1, double radius, Rgba c);
    // Anti-aliased line of the given width with round ends.
    void DrawLine(double x0, double y0, double x1, double y1, double width, Rgba c);
    // Anti-aliased filled triangle.
    void FillTriangle(double ax, double ay, double bx, double by, double cx, double cy, Rgba c);
    // Anti-aliased filled convex polygon.
    void FillPolygon(const std::vector<std::array<double, 2>>& points, Rgba c);

    // Rows of 8-bit channels: 3 per pixel (alpha dropped) or 4.
    std::vector<uint8_t> Bytes(int channels) const;

private:
    // Calls paint(x, y, coverage) over the box with coverage from a signed distance (negative inside).
    template <typename Distance>
    void Cover(double x0, double y0, double x1, double y1, Distance distance, Rgba c);

    int width_, height_;
    std::vector<Rgba> pixels_;
};

template <typename Distance>
void Canvas::Cover(double x0, double y0, double x1, double y1, Distance distance, Rgba c) {
    const int ix0 = x0 < 0 ? 0 : static_cast<int>(x0), iy0 = y0 < 0 ? 0 : static_cast<int>(y0);
    const int ix1 = x1 + 1 > width_ ? width_ : static_cast<int>(x1 + 1);
    const int iy1 = y1 + 1 > height_ ? height_ : static_cast<int>(y1 + 1);
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const double d = distance(x + 0.5, y + 0.5);
            const double coverage = d <= -0.5 ? 1.0 : d >= 0.5 ? 0.0 : 0.5 - d;
            if (coverage > 0) Blend(x, y, c, coverage);
        }
    }
}

template <typename Shade>
void Canvas::FillDisc(double cx, double cy, double radius, Shade shade) {
    const int ix0 = static_cast<int>(cx - radius - 1 < 0 ? 0 : cx - radius - 1);
    const int iy0 = static_cast<int>(cy - radius - 1 < 0 ? 0 : cy - radius - 1);
    const int ix1 = static_cast<int>(cx + radius + 2 > width_ ? width_ : cx + radius + 2);
    const int iy1 = static_cast<int>(cy + radius + 2 > height_ ? height_ : cy + radius + 2);
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::sqrt(dx * dx + dy * dy) - radius;
            const double coverage = d <= -0.5 ? 1.0 : d >= 0.5 ? 0.0 : 0.5 - d;
            if (coverage > 0) Blend(x, y, shade(dx / radius, dy / radius), coverage);
        }
    }
}

}  // namespace datagen
