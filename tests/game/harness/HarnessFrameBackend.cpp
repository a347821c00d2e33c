/*
 * Forwards the loop's frame steps to the real backend, leaving out those that a run without pixels
 * or a skipped frame does not need. The poll numbers the frame, and Cls, RenderWorld, the 2D pass
 * and Flip all decide by that number, so a frame is drawn whole or not at all. Flip closes the
 * frame and runs the test's hooks.
 */
#include "tests/game/harness/HarnessFrameBackend.h"

#include <utility>

#include <GL/gl.h>

#include "platform/EventPump.h"

namespace gametest {

HarnessFrameBackend::HarnessFrameBackend(bool pixels, std::function<bool()> poll)
    : pixels_(pixels), poll_(std::move(poll)) {}

bool HarnessFrameBackend::TerminateRequested() {
    ++frames_;
    return poll_();
}

// Counting starts at 1 with the first poll, so drawEvery = 3 draws frames 3, 6, 9. Testing for <=
// 1 first also keeps a drawEvery of 0 out of the modulo.
bool HarnessFrameBackend::Drawn() const { return pixels_ && (drawEvery <= 1 || frames_ % drawEvery == 0); }
void HarnessFrameBackend::UpdateWorld(float step) { real_.UpdateWorld(step); }

void HarnessFrameBackend::SetViewport(int x, int y, int width, int height) {
    if (pixels_) real_.SetViewport(x, y, width, height);
}

void HarnessFrameBackend::SetClsColor(int red, int green, int blue) {
    if (pixels_) real_.SetClsColor(red, green, blue);
}

void HarnessFrameBackend::Cls() {
    if (Drawn()) real_.Cls();
}

void HarnessFrameBackend::RenderWorld() {
    if (Drawn()) real_.RenderWorld();
}

void HarnessFrameBackend::BeginDrel2D() {
    if (Drawn()) real_.BeginDrel2D();
}

void HarnessFrameBackend::ToolkitRender() { real_.ToolkitRender(); }
void HarnessFrameBackend::ToolkitUpdate() { real_.ToolkitUpdate(); }

void HarnessFrameBackend::EndDrel2D() {
    if (Drawn()) real_.EndDrel2D();
}

void HarnessFrameBackend::Flip() {
    // Without pixels the hook still runs in every frame, though no picture was made; with pixels
    // it is left out of the skipped frames.
    if (beforePresent && (Drawn() || !pixels_)) beforePresent();
    if (Drawn()) {
        real_.Flip();
    } else if (pixels_) {
        // What the toolkit drew into the frame is handed to the driver, which would otherwise keep it
        // until the next presentation; the events are pumped as the presentation does.
        glFlush();
        platform::PumpEvents();
    }
    if (afterFrame) afterFrame();
}

bool HarnessFrameBackend::GraphicsModeExists(int width, int height, int depth) {
    return modeExists ? modeExists(width, height, depth) : real_.GraphicsModeExists(width, height, depth);
}

void HarnessFrameBackend::Graphics3D(int width, int height, int depth, int mode, int rate) {
    // Recorded before the pixels test, so tests can count mode openings in undrawn runs too.
    graphicsRequests.push_back({width, height, depth, mode, rate});
    if (pixels_) real_.Graphics3D(width, height, depth, mode, rate);
}

void HarnessFrameBackend::AmbientLight(float red, float green, float blue) {
    if (pixels_) real_.AmbientLight(red, green, blue);
}

void HarnessFrameBackend::ToolkitInit(const std::string& themePath) { real_.ToolkitInit(themePath); }

void HarnessFrameBackend::CloseGraphics() {
    if (pixels_) real_.CloseGraphics();
}

}  // namespace gametest
