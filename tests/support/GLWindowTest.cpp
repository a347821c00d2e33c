#include "tests/support/GLWindowTest.h"

#include <GL/glew.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace testsupport {

namespace {

// No test may wait for a person to close a message box. The software renderer draws the tests' tiny
// scenes on the calling thread and keeps no shader cache: its worker threads and the cache's writer
// thread buy nothing here, and the leak checker can crash while stopping them at exit.
const bool headlessNotifications = [] {
    platform::SetNotifyHeadless(true);
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return true;
}();

// After a failed test that had the window: what kind of context drew its pixels, so that a failure on
// another machine says whether the renderer or the drawable differ from the ones the tests expect.
class ContextReport : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed() || !platform::GraphicsOpen() || !SDL_GL_GetCurrentContext()) return;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
        const auto text = [](GLenum name) {
            const auto* s = reinterpret_cast<const char*>(glGetString(name));
            return s ? s : "?";
        };
        std::cerr << "OpenGL of the failed test: " << text(GL_RENDERER) << " | " << text(GL_VERSION)
                  << " | drawable " << w << "x" << h << " | bits r" << GLInteger(GL_RED_BITS) << " g"
                  << GLInteger(GL_GREEN_BITS) << " b" << GLInteger(GL_BLUE_BITS) << " a"
                  << GLInteger(GL_ALPHA_BITS) << " depth " << GLInteger(GL_DEPTH_BITS) << " | read buffer 0x"
                  << std::hex << GLInteger(GL_READ_BUFFER) << std::dec << " | error 0x" << std::hex
                  << glGetError() << std::dec << '\n';
    }
};

const bool contextReport = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ContextReport);
    return true;
}();

}  // namespace

void PrintTo(const Rgba& pixel, std::ostream* out) { *out << pixel; }

std::ostream& operator<<(std::ostream& out, const Rgba& pixel) {
    return out << "rgba(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", "
               << int(pixel.a) << ")";
}

int GLInteger(unsigned name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLStackDepths StackDepths() {
    return {GLInteger(GL_MODELVIEW_STACK_DEPTH), GLInteger(GL_PROJECTION_STACK_DEPTH),
            GLInteger(GL_TEXTURE_STACK_DEPTH), GLInteger(GL_ATTRIB_STACK_DEPTH),
            GLInteger(GL_CLIENT_ATTRIB_STACK_DEPTH)};
}

std::ostream& operator<<(std::ostream& out, const GLStackDepths& d) {
    return out << "modelview " << d.modelview << ", projection " << d.projection << ", texture " << d.texture
               << ", attributes " << d.attrib << ", client attributes " << d.clientAttrib;
}

void GLWindowTest::SetUp() {
    static bool glewReady = false;
    platform::SetNotifyHeadless(headlessNotifications);
    int flags = platform::BackBuffer | platform::DepthBuffer | platform::AccumBuffer;
    if (!platform::GraphicsOpen() || platform::GraphicsWidth() != width ||
        platform::GraphicsHeight() != height || platform::GraphicsDepth() != 0)
        platform::OpenGraphics(width, height, 0, 0, flags);
    platform::SetFramePacing(false);
    platform::SetSystemInput(false);  // input is scripted; the display's pointer is shared with other tests
    if (!glewReady) {
        glewExperimental = GL_TRUE;
        GLenum result = glewInit();
        // GLEW loads the context's entry points before it looks for a GLX display, and nothing here uses
        // GLX's own extensions: a missing display (seen now and then under heavy load) is no failure.
        ASSERT_TRUE(result == GLEW_OK || result == GLEW_ERROR_NO_GLX_DISPLAY) << glewGetErrorString(result);
        ASSERT_NE(glGetString(GL_VERSION), nullptr);
        ASSERT_NE(glGenBuffersARB, nullptr);
        ASSERT_NE(glActiveTextureARB, nullptr);
        glewReady = true;
    }
}

std::vector<Rgba> GLWindowTest::ReadRect(int x, int y, int w, int h) {
    std::vector<Rgba> rows(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0));
    if (rows.empty()) return rows;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    std::vector<Rgba> bottomUp(rows.size());
    glReadPixels(x, platform::GraphicsHeight() - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glPopClientAttrib();
    for (int row = 0; row < h; ++row)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(h - 1 - row) * w, w,
                    rows.begin() + static_cast<std::ptrdiff_t>(row) * w);
    return rows;
}

Rgba GLWindowTest::ReadPixel(int x, int y) { return ReadRect(x, y, 1, 1).front(); }

bool GLWindowTest::RectIs(int x, int y, int w, int h, const Rgba& colour) {
    auto pixels = ReadRect(x, y, w, h);
    return std::all_of(pixels.begin(), pixels.end(), [&](const Rgba& p) { return p == colour; });
}

}  // namespace testsupport
