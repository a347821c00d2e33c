// One 2D pass of 2,000 glyphs and 2,000 image frames into an 800x600 window, finished on the GPU.
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Draw2D.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Window.h"

namespace {

// The glyph count must stay a multiple of the line length, since their quotient is the number of
// lines drawn: 2000 / 20 = 100.
constexpr int glyphCount = 2000, frameCount = 2000, glyphsPerLine = 20;

// A 3 x 2 grid of 32 x 32 frames, each a different colour with a transparent hole in the middle.
std::shared_ptr<platform::Image> MakeGridImage() {
    auto pixmap = platform::Pixmap::Create(96, 64, platform::PixelFormat::RGBA8888);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            std::uint8_t* p = pixmap->PixelPtr(x, y);
            // Frames count left to right, then down: pixel (70, 40) gives 1 * 3 + 2 = frame 5.
            const int frame = (y / 32) * 3 + x / 32;
            // The bounds are exclusive, so the hole covers offsets 13 to 19 of a frame, 7 x 7
            // pixels.
            const bool hole = (x % 32) > 12 && (x % 32) < 20 && (y % 32) > 12 && (y % 32) < 20;
            // For frame 5 red is 200 and green 55, so neither value wraps in its byte.
            p[0] = std::uint8_t(40 * frame);
            p[1] = std::uint8_t(255 - 40 * frame);
            p[2] = 128;
            p[3] = hole ? 0 : 255;
        }
    }
    return platform::Image::Create(*pixmap, 32, 32, 0, 6, "bench grid");
}

void DrawFrames(const std::shared_ptr<platform::Image>& grid) {
    platform::SetBlend(platform::BlendAlpha);
    // The moduli are the window's 800 x 600 less one 32-pixel frame, which spreads the positions
    // without leaving the window.
    for (int i = 0; i < frameCount; ++i)
        platform::DrawImage(grid, float(i * 7 % 768), float(i * 13 % 568), i % 6);
}

void DrawGlyphs(const std::shared_ptr<platform::ImageFont>& font) {
    const std::string line = "PugnaroBoxingRing101";  // 20 glyphs, no spaces
    platform::SetImageFont(font);
    // Lines go round four columns 200 pixels apart, each 6 pixels lower than the one before; the
    // last starts at y 594.
    for (int i = 0; i < glyphCount / glyphsPerLine; ++i)
        platform::DrawText(line, float(i % 4 * 200), float(i * 6));
}

void Draw2DPass(benchmark::State& state) {
    platform::Graphics(800, 600, 0, 0, platform::BackBuffer | platform::DepthBuffer);
    platform::SetFramePacing(false);
    auto grid = MakeGridImage();
    auto font = platform::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 18,
                                        platform::FontSmooth);
    if (!grid) {
        state.SkipWithError("no grid image");
        return;
    }
    for (auto _ : state) {
        platform::Cls();
        DrawFrames(grid);
        DrawGlyphs(font);
        // Waits until the GPU has drawn the pass; without it an iteration could end with commands
        // still queued.
        glFinish();
    }
    state.counters["glyphs"] = glyphCount;
    state.counters["frames"] = frameCount;
    platform::CloseGraphics();
}

}  // namespace

BENCHMARK(Draw2DPass)->Unit(benchmark::kMillisecond);
