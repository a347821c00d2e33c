#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace testsupport {

// One pixel as OpenGL reads it back.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

void PrintTo(const Rgba& pixel, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const Rgba& pixel);

// One integer of the current context's state (glGetIntegerv), 0 when OpenGL writes nothing.
int GLInteger(unsigned name);

// The depth of each OpenGL stack that saved states go on (1 for a matrix stack with nothing saved).
struct GLStackDepths {
    int modelview = 0, projection = 0, texture = 0, attrib = 0, clientAttrib = 0;

    friend bool operator==(const GLStackDepths&, const GLStackDepths&) = default;
};
GLStackDepths StackDepths();
std::ostream& operator<<(std::ostream& out, const GLStackDepths& depths);

// A test with the real window and OpenGL context: the first test of the process opens an 800x600
// window with back, depth and accumulation buffers (as the engine asks for), pacing off, and loads the
// OpenGL entry points; later tests reuse it, re-opened at 800x600 when a test changed the size. The
// system's keyboard, mouse and joystick events are ignored (tests inject theirs). Notifications are
// headless in every test program.
class GLWindowTest : public ::testing::Test {
  protected:
    static constexpr int width = 800;
    static constexpr int height = 600;

    void SetUp() override;

    // A pixel of what was drawn since the last Flip (the back buffer), y counted from the top.
    static Rgba ReadPixel(int x, int y);

    // The pixels of a rectangle, row by row from its top row, left to right, y counted from the top.
    static std::vector<Rgba> ReadRect(int x, int y, int w, int h);

    // Whether every pixel of the rectangle is `colour`.
    static bool RectIs(int x, int y, int w, int h, const Rgba& colour);
};

}  // namespace testsupport
