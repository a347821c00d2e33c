/*
 * Draws shapes into a grid of straight-alpha colours. Rounded rectangles, lines and polygons each
 * hand Cover a bounding box and a signed distance function; it turns the distance at each pixel
 * centre into coverage and passes that to Blend. Later shapes therefore lie over earlier ones,
 * while the gradient overwrites pixels directly. Bytes rounds to 8 bits only at the end.
 */
#include "tools/datagen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace datagen {

Rgba Mix(Rgba from, Rgba to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Blend(int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const double sa = c.a * coverage;
    const double outA = sa + d.a * (1 - sa);
    if (outA <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    // Dividing by the resulting alpha keeps the colour straight. White at half coverage over a
    // clear pixel gives (1 * 0.5 + 0) / 0.5 = 1, so the edge stays white with alpha 0.5 and does
    // not darken.
    auto channel = [&](double s, double dst) { return (s * sa + dst * d.a * (1 - sa)) / outA; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), outA};
}

void Canvas::FillVerticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height_; ++y) {
        const Rgba c = Mix(top, bottom, height_ > 1 ? static_cast<double>(y) / (height_ - 1) : 0);
        for (int x = 0; x < width_; ++x) Set(x, y, c);
    }
}

void Canvas::FillDisc(double cx, double cy, double radius, Rgba c) {
    // The lambda selects the template overload; passing the colour itself would call this method
    // again.
    FillDisc(cx, cy, radius, [c](double, double) { return c; });
}

void Canvas::FillRoundedRect(double x0, double y0, double x1, double y1, double radius, Rgba c) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    Cover(x0, y0, x1, y1, [&](double px, double py) {
        // Distances are taken to an inner box shrunk by the radius, then the radius is subtracted.
        // In a 10 x 10 box with radius 2, a point 4 right of the centre has qx = 1 and qy = -3,
        // giving 1 - 2 = -1: one pixel inside.
        const double qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    }, c);
}

void Canvas::DrawLine(double x0, double y0, double x1, double y1, double width, Rgba c) {
    const double r = width / 2;
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    Cover(std::min(x0, x1) - r - 1, std::min(y0, y1) - r - 1, std::max(x0, x1) + r + 1, std::max(y0, y1) + r + 1,
          [&](double px, double py) {
              // Clamping t to the segment is what makes the ends round. A line of zero length uses
              // t = 0 and becomes a dot.
              const double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
              return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - r;
          }, c);
}

void Canvas::FillTriangle(double ax, double ay, double bx, double by, double cx, double cy, Rgba c) {
    FillPolygon({{ax, ay}, {bx, by}, {cx, cy}}, c);
}

void Canvas::FillPolygon(const std::vector<std::array<double, 2>>& points, Rgba c) {
    double area = 0, x0 = points[0][0], y0 = points[0][1], x1 = x0, y1 = y0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const auto& q = points[(i + 1) % points.size()];
        area += p[0] * q[1] - q[0] * p[1];
        x0 = std::min(x0, p[0]), y0 = std::min(y0, p[1]), x1 = std::max(x1, p[0]), y1 = std::max(y1, p[1]);
    }
    // The sign of the area tells the winding, so points may be given in either direction. At least
    // one point is required, since the first is read before the loop.
    const double sign = area < 0 ? -1 : 1;
    Cover(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](double px, double py) {
        // Inside when every edge distance is negative; the largest one is the distance to the outline.
        double d = -1e300;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& p = points[i];
            const auto& q = points[(i + 1) % points.size()];
            const double ex = q[0] - p[0], ey = q[1] - p[1];
            d = std::max(d, sign * ((px - p[0]) * ey - (py - p[1]) * ex) / std::hypot(ex, ey));
        }
        return d;
    }, c);
}

std::vector<uint8_t> Canvas::Bytes(int channels) const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * channels);
    // Clamping comes first because a value outside 0-1 would wrap in the cast. 0.5 becomes 127.5
    // and rounds to 128.
    auto to8 = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    for (const Rgba& p : pixels_) {
        out.push_back(to8(p.r));
        out.push_back(to8(p.g));
        out.push_back(to8(p.b));
        if (channels == 4) out.push_back(to8(p.a));
    }
    return out;
}

}  // namespace datagen
