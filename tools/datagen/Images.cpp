/*
 * Paints the two sphere-map ramps pixel by pixel and composes the splash picture from filled
 * shapes and text. Both ramps take their value from RampRadius, so they share one centre and
 * scale. The splash is layered from back to front: gradient, ring, two gloves, title shadow,
 * title. Later shapes cover earlier ones, so the order of the calls decides what is visible.
 */
#include "tools/datagen/Images.h"

#include "tools/datagen/Palette.h"
#include "tools/datagen/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

constexpr int rampSize = 256;

// Distance from the ramp's centre in units of half its size: the sine of the angle between the
// normal and the view.
double RampRadius(int x, int y) {
    // Adding 0.5 measures from pixel centres, which keeps the ramp symmetric: pixels 127 and 128
    // both lie 0.5 from the middle. Corner pixels give about 1.41, so callers must handle values
    // above 1.
    const double half = rampSize / 2.0;
    return std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
}

// A glove: an outlined disc shaded from the upper left, with a cuff below it.
void DrawGlove(Canvas& c, double cx, double cy, double r, double thumbSide, Rgba body, Rgba outline) {
    // The outline grows with the glove but is at least 2 pixels wide, a floor that applies to
    // radii below 25.
    const double line = std::max(2.0, r * 0.08);
    c.FillRoundedRect(cx - r * 0.55 - line, cy + r * 0.55 - line, cx + r * 0.55 + line, cy + r * 1.35 + line, r * 0.2, outline);
    c.FillRoundedRect(cx - r * 0.55, cy + r * 0.55, cx + r * 0.55, cy + r * 1.35, r * 0.15, Mix(body, palette::black, 0.25));
    c.FillDisc(cx, cy, r + line, outline);
    c.FillDisc(cx, cy, r, [body](double dx, double dy) {
        // Three flat bands, like the game's cel shading.
        const double light = -0.45 * dx - 0.55 * dy + 0.2;
        // Offset (0, 0) gives light 0.2 and the middle band 0.78; (-0.7, -0.7) gives 0.9 and the
        // full colour; (0.7, 0.7) gives -0.5 and the dark band 0.55.
        const double shade = light > 0.55 ? 1.0 : light > -0.1 ? 0.78 : 0.55;
        return Rgba{body.r * shade, body.g * shade, body.b * shade, 1};
    });
    // The thumb.
    c.FillDisc(cx + thumbSide * r * 0.72, cy + r * 0.15, r * 0.3 + line, outline);
    c.FillDisc(cx + thumbSide * r * 0.72, cy + r * 0.15, r * 0.3, Mix(body, palette::black, 0.15));
}

// The ring seen from the front: canvas floor, posts and three ropes in perspective.
void DrawRing(Canvas& c, double w, double h) {
    const double backY = 0.50 * h, frontY = 0.90 * h;
    // The front corners lie 5% of the width outside the picture, so the floor and side ropes run
    // off its edges.
    const double backL = 0.24 * w, backR = 0.76 * w, frontL = -0.05 * w, frontR = 1.05 * w;
    const Rgba floor = Rgb255(60, 70, 52);
    c.FillPolygon({{backL, backY}, {backR, backY}, {frontR, frontY}, {frontL, frontY}}, floor);
    const double postBack = 0.16 * h, postFront = 0.34 * h;
    for (double x : {backL, backR}) c.DrawLine(x, backY, x, backY - postBack, 0.012 * w, palette::greyRim);
    for (int i = 1; i <= 3; ++i) {
        // The top rope, i = 3, sits at 95% of the post height. With h = 480 it is at y = 240 -
        // 76.8 * 0.95, about 167, at the back and about 277 at the front.
        const double t = i / 3.0;
        const double yb = backY - postBack * t * 0.95, yf = frontY - postFront * t * 0.95;
        const double width = 0.006 * h;
        c.DrawLine(backL, yb, backR, yb, width, palette::rope);
        c.DrawLine(backL, yb, frontL, yf, width * 1.6, palette::rope);
        c.DrawLine(backR, yb, frontR, yf, width * 1.6, palette::rope);
    }
}

}  // namespace

Canvas MakeShadeRamp() {
    Canvas c(rampSize, rampSize);
    for (int y = 0; y < rampSize; ++y) {
        for (int x = 0; x < rampSize; ++x) {
            const double s = RampRadius(x, y);
            // The bands end at about 79 and 113 pixels from the centre; everything beyond, corners
            // included, gets 128.
            const int v = s < 0.62 ? 255 : s < 0.88 ? 190 : 128;
            c.Set(x, y, Rgb255(v, v, v));
        }
    }
    return c;
}

Canvas MakeHighlightRamp() {
    Canvas c(rampSize, rampSize);
    // 0.18 of the half size is 23.04 pixels. The value 56 therefore holds up to 22.04, falls to 28
    // at 23.04 and reaches 0 at 24.04.
    const double radius = 0.18 * rampSize / 2;
    for (int y = 0; y < rampSize; ++y) {
        for (int x = 0; x < rampSize; ++x) {
            const double d = RampRadius(x, y) * rampSize / 2;
            const double t = std::clamp((radius + 1 - d) / 2, 0.0, 1.0);  // a 2-pixel soft edge
            const int v = static_cast<int>(std::lround(56 * t));
            c.Set(x, y, Rgb255(v, v, v));
        }
    }
    return c;
}

Canvas MakeSplash(int width, int height, TextRenderer& text) {
    const double w = width, h = height;
    Canvas c(width, height);
    c.FillVerticalGradient(palette::darkGreen, palette::black);
    DrawRing(c, w, h);
    const double r = 0.11 * h;
    // The thumb sides 1 and -1 turn both thumbs towards the middle of the picture.
    DrawGlove(c, 0.38 * w, 0.62 * h, r, 1, palette::whiteBoxer, palette::black);
    DrawGlove(c, 0.62 * w, 0.62 * h, r, -1, Rgb255(40, 40, 40), palette::whiteBoxer);

    const std::string title = "PUGNARO";
    const int size = height / 8;
    // Centres the title by its measured width, so the size here must be the one used for drawing.
    const int x = (width - text.Measure(title, size)) / 2;
    const int baseline = static_cast<int>(0.30 * h);
    // At height 480 the size is 60 and the offset 2; at 1024 they are 128 and 5.
    const int shadow = std::max(2, size / 24);
    text.Draw(c, title, size, x + shadow, baseline + shadow, palette::black);
    text.Draw(c, title, size, x, baseline, palette::gold);
    return c;
}

}  // namespace datagen
