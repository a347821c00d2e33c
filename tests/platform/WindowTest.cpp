/*
 * Checks the platform's window against a real OpenGL context: its size and mode, exact pixels,
 * frame pacing, pointer and title. The fixture's tests start with an open 800 x 600 window, draw,
 * and read pixels back with rows counted from the top. Several of them open the graphics again
 * while they are open, which must change the window in place and keep the context, so its
 * generation number stays the same. The tests without the fixture open and close windows
 * themselves or need none.
 */
#include "platform/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>

#include "platform/App.h"
#include "platform/Input.h"
#include "tests/support/GLWindowTest.h"

namespace {

using testsupport::Rgba;

class Window : public testsupport::GLWindowTest {
  protected:
    // Pixel-exact 2D coordinates: x right, y down, one unit per pixel.
    static void PixelProjection() {
        glViewport(0, 0, platform::GraphicsWidth(), platform::GraphicsHeight());
        glDisable(GL_SCISSOR_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Passing the height as bottom and 0 as top turns OpenGL's upward y axis over, so that
        // vertices and ReadPixel use the same coordinates.
        glOrtho(0, platform::GraphicsWidth(), platform::GraphicsHeight(), 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
};

TEST_F(Window, OpensTheAskedSizeAsAWindow) {
    EXPECT_TRUE(platform::GraphicsOpen());
    EXPECT_EQ(platform::GraphicsWidth(), 800);
    EXPECT_EQ(platform::GraphicsHeight(), 600);
    // Depth 0 stands for a window; the full-screen test below gets 32.
    EXPECT_EQ(platform::GraphicsDepth(), 0);
    // The generation is 0 only while no context exists, as the closing test shows.
    EXPECT_NE(platform::ContextGeneration(), 0u);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
}

TEST_F(Window, ClearAndATriangleGiveExactPixels) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);  // blue
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PixelProjection();
    // Each of these states could change or reject the fragments, and the pixels are compared for
    // exact equality.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3ub(255, 128, 0);  // orange
    glBegin(GL_TRIANGLES);    // right angle at the top left (100, 100), legs 300 long
    glVertex2i(100, 100);
    glVertex2i(400, 100);
    glVertex2i(100, 400);
    glEnd();
    const Rgba orange{255, 128, 0, 255}, blue{0, 0, 255, 255};
    // Pixels are covered by their centres. Pixel 99 has its centre at 99.5, outside the edge at
    // 100; (110, 380) sums to 490 and is inside, while (300, 300) sums to 600 and is not.
    EXPECT_EQ(ReadPixel(110, 110), orange);
    EXPECT_EQ(ReadPixel(200, 200), orange);  // inside, below the hypotenuse x + y = 500
    EXPECT_EQ(ReadPixel(110, 380), orange);
    EXPECT_EQ(ReadPixel(300, 300), blue);  // beyond the hypotenuse
    EXPECT_EQ(ReadPixel(50, 50), blue);
    EXPECT_EQ(ReadPixel(99, 200), blue);  // left of the vertical leg
    EXPECT_EQ(ReadPixel(200, 99), blue);  // above the horizontal leg
    EXPECT_EQ(ReadPixel(799, 599), blue);
}

TEST_F(Window, ReadPixelCountsRowsFromTheTop) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear obeys the scissor box, so the second clear paints only the strip and leaves the rest
    // black.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 600 - 10, 800, 10);  // OpenGL counts from the bottom: this is the top ten rows
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(ReadPixel(400, 0), (Rgba{255, 255, 255, 255}));
    // Rows 9 and 10 lie on either side of the strip's edge; reading from the bottom, or one row
    // off, would fail here.
    EXPECT_EQ(ReadPixel(400, 9), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(ReadPixel(400, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(RectIs(0, 0, 800, 10, {255, 255, 255, 255}));
    EXPECT_TRUE(RectIs(0, 10, 800, 590, {0, 0, 0, 255}));
}

TEST_F(Window, ClearWindowIgnoresTheScissorBox) {
    glEnable(GL_SCISSOR_TEST);
    // A box of 10 x 10 in the bottom left corner, far from the pixel read below: a clear that
    // obeyed it would not reach the middle.
    glScissor(0, 0, 10, 10);
    platform::ClearWindow(10, 20, 30);
    EXPECT_EQ(ReadPixel(400, 300), (Rgba{10, 20, 30, 255}));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));  // the caller's state is left as it was
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(Window, ReopeningKeepsTheContextAndItsTextures) {
    // Four texels of four bytes each. The last has four different values, so swapped channels or a
    // lost alpha would show.
    const std::array<GLubyte, 16> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 6};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    std::uint32_t generation = platform::ContextGeneration();

    // A different size, so the window really has to change while the texture must survive.
    platform::OpenGraphics(1024, 768, 0, 60, platform::BackBuffer | platform::DepthBuffer);

    EXPECT_EQ(platform::GraphicsWidth(), 1024);
    EXPECT_EQ(platform::GraphicsHeight(), 768);
    EXPECT_EQ(platform::GraphicsHertz(), 60);
    EXPECT_EQ(platform::ContextGeneration(), generation);
    // In a new context the old name would mean nothing, and the read below would prove nothing.
    ASSERT_TRUE(glIsTexture(texture));
    std::array<GLubyte, 16> read{};
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(read, texels);
    // The drawable grew with the window: its far corner can be drawn and read.
    platform::ClearWindow(0, 255, 0);
    // The last pixel of the new size, 1024 - 1 by 768 - 1, lies outside the old 800 x 600.
    EXPECT_EQ(ReadPixel(1023, 767), (Rgba{0, 255, 0, 255}));
    glDeleteTextures(1, &texture);
}

TEST_F(Window, ReopeningUnwindsSavedStates) {
    // Leaves one extra entry on each of four stacks, as code that was interrupted between a push
    // and its pop would.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);

    // The size is the one already open: the stacks must be unwound even when the window does not
    // change.
    platform::OpenGraphics(800, 600, 0, 0, platform::BackBuffer | platform::DepthBuffer);

    const auto depths = testsupport::StackDepths();
    EXPECT_EQ(depths.attrib, 0);
    EXPECT_EQ(depths.clientAttrib, 0);
    // A matrix stack always holds its current matrix, so its lowest depth is 1, while an empty
    // attribute stack has depth 0.
    EXPECT_EQ(depths.modelview, 1);
    EXPECT_EQ(depths.projection, 1);
}

TEST_F(Window, FlipShowsTheFrameAndKeepsTheWindow) {
    platform::ClearWindow(1, 2, 3);
    platform::Flip();
    EXPECT_TRUE(platform::GraphicsOpen());
    // After a swap the contents of the back buffer are undefined, so the test draws again before
    // it reads.
    platform::ClearWindow(4, 5, 6);
    EXPECT_EQ(ReadPixel(0, 0), (Rgba{4, 5, 6, 255}));
}

TEST_F(Window, FullScreenSwitchesInPlaceAndBack) {
    SDL_DisplayMode desktop;
    // The desktop's own size is used because a fixed one might not exist on the display. The
    // assertion stops the test before an unfilled mode could be used.
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    ASSERT_TRUE(platform::GraphicsModeExists(desktop.w, desktop.h, 32, 0));
    std::uint32_t generation = platform::ContextGeneration();

    platform::OpenGraphics(desktop.w, desktop.h, 32, 0, platform::BackBuffer | platform::DepthBuffer);
    EXPECT_EQ(platform::GraphicsDepth(), 32);
    // SDL's desktop full-screen flag contains this bit too, so either kind of full screen passes.
    EXPECT_TRUE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN);
    platform::ClearWindow(0, 0, 200);
    EXPECT_EQ(ReadPixel(desktop.w - 1, desktop.h - 1), (Rgba{0, 0, 200, 255}));

    platform::OpenGraphics(640, 480, 0, 0, platform::BackBuffer | platform::DepthBuffer);
    EXPECT_EQ(platform::GraphicsDepth(), 0);
    EXPECT_FALSE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN);
    // Compared after both switches, so a context made anew on the way in or on the way out would
    // be noticed.
    EXPECT_EQ(platform::ContextGeneration(), generation);
}

TEST_F(Window, PacedFramesKeepToTheRefreshRate) {
    platform::OpenGraphics(800, 600, 0, 50, platform::BackBuffer | platform::DepthBuffer);
    platform::SetFramePacing(true);
    // The steady clock is not moved by changes to the system time, which could otherwise falsify
    // the interval.
    auto start = std::chrono::steady_clock::now();
    // At 20 ms a frame the first Flip has to wait as well: nine waits would come to only 180 ms.
    for (int frame = 0; frame < 10; ++frame) platform::Flip();
    auto elapsed = std::chrono::steady_clock::now() - start;
    // Switched off before the check, so that pacing does not slow the flips of later tests.
    platform::SetFramePacing(false);
    // Ten frames at 50 Hz cannot be shown in less than 200 ms (1 ms of slack for the delay's rounding).
    EXPECT_GE(elapsed, std::chrono::milliseconds(199));
}

TEST_F(Window, AskedAccumulationBufferIsReportedAsTheContextHasIt) {
    GLint bits = 0;
    // Drivers may give no accumulation buffer even when asked, so the expected answer is taken
    // from the context and the test holds in both cases.
    glGetIntegerv(GL_ACCUM_RED_BITS, &bits);
    EXPECT_EQ(platform::HasAccumBuffer(), bits > 0);
}

TEST_F(Window, ThePointerHidesAndShows) {
    platform::HideMouse();
    // SDL_QUERY returns the pointer's state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    platform::ShowMouse();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(Window, MoveMouseReportsThePositionAtOnce) {
    // The position is read once before a Flip and once after, so both the immediate answer and the
    // one left by event handling are checked.
    platform::MoveMouse(123, 45);
    EXPECT_EQ(platform::MouseX(), 123);
    EXPECT_EQ(platform::MouseY(), 45);
    platform::Flip();  // the warp's own motion event agrees
    EXPECT_EQ(platform::MouseX(), 123);
    EXPECT_EQ(platform::MouseY(), 45);
}

TEST_F(Window, TheTitleIsTheApplicationTitle) {
    platform::SetAppTitle("Pugnaro test");
    EXPECT_EQ(platform::AppTitle(), "Pugnaro test");
    // Asks SDL for the title as well: a title set while the window is open has to reach the window
    // and not just the stored string.
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "Pugnaro test");
}

// Sizes are limited even for windows: 1234 x 567 is refused at depth 0 as well as at 32. The
// refresh rates 0, 60 and 75 are all accepted.
TEST(WindowModes, TheFourGameSizesExistAsWindows) {
    EXPECT_TRUE(platform::GraphicsModeExists(640, 480, 0, 0));
    EXPECT_TRUE(platform::GraphicsModeExists(800, 600, 0, 60));
    EXPECT_TRUE(platform::GraphicsModeExists(1024, 768, 0, 0));
    EXPECT_TRUE(platform::GraphicsModeExists(1280, 1024, 0, 75));
    EXPECT_FALSE(platform::GraphicsModeExists(1234, 567, 0, 0));
    EXPECT_FALSE(platform::GraphicsModeExists(1234, 567, 32, 0));
}

// Runs without the fixture, since it has to control each opening and closing itself.
TEST(WindowModes, CloseForgetsTheContext) {
    platform::OpenGraphics(640, 480, 0, 0, platform::BackBuffer);
    std::uint32_t first = platform::ContextGeneration();
    platform::CloseGraphics();
    EXPECT_FALSE(platform::GraphicsOpen());
    EXPECT_EQ(platform::ContextGeneration(), 0u);
    EXPECT_EQ(platform::GraphicsWidth(), 0);
    platform::OpenGraphics(640, 480, 0, 0, platform::BackBuffer);
    // The new context must not reuse the old number, or code that remembers the number could take
    // textures of the closed context for its own.
    EXPECT_NE(platform::ContextGeneration(), first);
    platform::CloseGraphics();
    platform::CloseGraphics();  // closing twice does nothing
}

TEST(WindowModesDeathTest, AWindowThatCannotOpenIsFatalWithTheSystemMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no window, threads or X link
    // The statement runs in the child process, so the changed environment does not reach the other
    // tests. It must end the process itself: returning from OpenGraphics would fail the test. The
    // pattern is matched against the child's error output, which has to begin with the function's
    // name and include the driver name that SDL was given.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            platform::OpenGraphics(800, 600, 0, 60, platform::BackBuffer);
        },
        ::testing::ExitedWithCode(255), "^OpenGraphics: .*no-such-driver.*");
}

}  // namespace
