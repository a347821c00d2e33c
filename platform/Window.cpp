/*
 * Owns the single window and its OpenGL context, with their state in one function-local object.
 * The first OpenGraphics makes a hidden window and records what its context offers; a later one
 * keeps the context and unwinds its stacks. Both paths then apply the mode, reset viewport and
 * scissor, and present a blank frame. Flip waits for the frame's due time, swaps and pumps events.
 * CloseGraphics puts the state back to its defaults, so the next opening creates everything again.
 */
#include "platform/Window.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/App.h"
#include "platform/EventPump.h"
#include "platform/Log.h"

// Index: the window's state; making the context; mode switches; the GL stacks; presenting a frame.
namespace platform {

namespace {

using PaceClock = std::chrono::steady_clock;

// A null window means that nothing is open. The defaults are also what the getters report after a
// close.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 0, height = 0, depth = 0, hertz = 0;
    bool accum = false;
    bool colorMatrix = false;
    int textureUnits = 0;
    std::uint32_t generation = 0;
    bool pacing = true;
    // The due time of the next frame; it moves on by whole periods instead of being taken from the
    // clock each time.
    PaceClock::time_point nextFrame;
};

WindowState& State() {
    static WindowState state;
    return state;
}

// Kept apart from WindowState because closing resets that: the count must go on rising, so that a
// context made after a close gets a new number.
std::uint32_t& GenerationCounter() {
    static std::uint32_t counter = 0;
    return counter;
}

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// To be called straight after the failing SDL call, as the message is SDL's most recent error.
[[noreturn]] void FailOpening() { Fatal(std::string("OpenGraphics: ") + SDL_GetError()); }

void InitVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) FailOpening();
}

void RequestBuffers(int flags, bool accum) {
    // SDL keeps these attributes from one attempt to the next and uses them when the window is
    // created, so they are reset and set in full before that.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, (flags & DepthBuffer) ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, (flags & BackBuffer) ? 1 : 0);
    int accumBits = accum ? 8 : 0;
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, accumBits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, accumBits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, accumBits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, accumBits);
}

// One attempt at a hidden window with a current context of these buffers.
bool TryCreate(int width, int height, int flags, bool accum) {
    WindowState& state = State();
    RequestBuffers(flags, accum);
    state.window = SDL_CreateWindow(AppTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!state.window) return false;
    state.context = SDL_GL_CreateContext(state.window);
    if (state.context && SDL_GL_MakeCurrent(state.window, state.context) == 0) return true;
    // Undoes whatever this attempt made and leaves the pointers null, so that another attempt, or
    // a later opening, starts clean.
    if (state.context) SDL_GL_DeleteContext(state.context);
    SDL_DestroyWindow(state.window);
    state.window = nullptr;
    state.context = nullptr;
    return false;
}

void CreateWindowAndContext(int width, int height, int flags) {
    InitVideo();
    // An accumulation buffer that was asked for but cannot be had costs one failed attempt; the
    // second goes without it.
    bool created = ((flags & AccumBuffer) && TryCreate(width, height, flags, true)) ||
                   TryCreate(width, height, flags, false);
    if (!created) FailOpening();
    WindowState& state = State();
    // Asks the context, not the flags: the requested sizes are minimums, and a driver may supply
    // accumulation bits nobody asked for.
    state.accum = Integer(GL_ACCUM_RED_BITS) > 0;
    // The loader library reports the imaging subset wherever its entry points resolve, which Mesa's do
    // without the subset; only the context's own extension text tells.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    state.colorMatrix = extensions && ExtensionListed(extensions, "GL_ARB_imaging");
    state.textureUnits = Integer(GL_MAX_TEXTURE_UNITS);
    // Incremented before use, so the first context gets 1 and 0 stays free to mean that none is
    // open.
    state.generation = ++GenerationCounter();
    SDL_GL_SetSwapInterval(0);  // Flip paces the frames itself
}

SDL_DisplayMode FullScreenMode(int width, int height, int depth, int hertz) {
    SDL_DisplayMode wanted{depth <= 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888, width, height,
                           hertz, nullptr};
    SDL_DisplayMode closest;
    // SDL reports a failure here as a negative index; display 0 is then used.
    int display = std::max(SDL_GetWindowDisplayIndex(State().window), 0);
    if (!SDL_GetClosestDisplayMode(display, &wanted, &closest)) FailOpening();
    return closest;
}

void ApplyMode(int width, int height, int depth, int hertz) {
    SDL_Window* window = State().window;
    if (depth > 0) {
        SDL_DisplayMode mode = FullScreenMode(width, height, depth, hertz);
        // Set before the switch below, because SDL takes the window's display mode when it enters
        // real full screen.
        if (SDL_SetWindowDisplayMode(window, &mode) < 0) FailOpening();
        // Sized first as well: without a window manager, nothing else makes the window cover the screen.
        SDL_SetWindowSize(window, mode.w, mode.h);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) < 0) FailOpening();
    } else {
        // Full screen is left first, so that the size and position that follow apply to an
        // ordinary window.
        if (SDL_SetWindowFullscreen(window, 0) < 0) FailOpening();
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(window);
}

void PopMatrices(GLenum mode, GLenum depthName) {
    glMatrixMode(mode);
    // The depth counts the bottom matrix, which cannot be popped: a depth of 3 takes two pops. The
    // matrix mode stays changed, so the caller restores it.
    for (GLint depth = Integer(depthName); depth > 1; --depth) glPopMatrix();
}

// Back to the bottom of every attribute and matrix stack, keeping the matrix mode and texture unit
// that the bottom attribute state holds.
void UnwindStateStacks() {
    // Attribute stacks count from 0 when empty, unlike matrix stacks, so these loops run down to
    // 0.
    for (GLint depth = Integer(GL_CLIENT_ATTRIB_STACK_DEPTH); depth > 0; --depth) glPopClientAttrib();
    for (GLint depth = Integer(GL_ATTRIB_STACK_DEPTH); depth > 0; --depth) glPopAttrib();
    // Read only after the pops above, since those can bring back an older matrix mode and texture
    // unit.
    GLint matrixMode = Integer(GL_MATRIX_MODE);
    GLint activeUnit = Integer(GL_ACTIVE_TEXTURE);
    PopMatrices(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH);
    PopMatrices(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH);
    // Each texture unit has a matrix stack of its own, reached only while that unit is active.
    for (int unit = 0; unit < State().textureUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        PopMatrices(GL_TEXTURE, GL_TEXTURE_STACK_DEPTH);
    }
    glActiveTexture(activeUnit);
    if (State().colorMatrix) PopMatrices(GL_COLOR, GL_COLOR_MATRIX_STACK_DEPTH);
    glMatrixMode(matrixMode);
}

// A new mode starts black. Presenting it also makes drivers that only look at the window's size when a
// frame is presented (Mesa's software ones) pick up the new size at once.
void PresentBlankFrame() {
    ClearWindow(0, 0, 0);
    SDL_GL_SwapWindow(State().window);
    // The back buffer's content is undefined after a swap, so it is cleared again for the first
    // real frame.
    ClearWindow(0, 0, 0);
}

void Pace() {
    WindowState& state = State();
    if (!state.pacing || state.hertz <= 0) return;
    auto period =
        std::chrono::duration_cast<PaceClock::duration>(std::chrono::duration<double>(1.0 / state.hertz));
    auto now = PaceClock::now();
    // A frame late by no more than one period keeps the schedule, so the frames after it wait less
    // and catch up.
    state.nextFrame += period;
    if (state.nextFrame > now) {
        // Cut to whole milliseconds: at 60 hertz the period is about 16.67 ms, so 10 ms after the
        // last due time 6.67 ms remain and the delay is 6. The lost fraction does not add up, as
        // the due times advance by the full period.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(state.nextFrame - now);
        SDL_Delay(static_cast<Uint32>(wait.count()));
    } else if (now - state.nextFrame > period) {
        state.nextFrame = now;  // far behind (a long frame): start afresh rather than rush to catch up
    }
}

}  // namespace

bool GraphicsModeExists(int width, int height, int depth, int hertz) {
    // These window sizes are accepted without starting the video system; other sizes go on to the
    // displays' lists.
    if (depth == 0) {
        const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
        for (const auto& size : sizes)
            if (size[0] == width && size[1] == height) return true;
    }
    // Unlike InitVideo, a failure here answers false and does not end the program.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &mode) < 0 || mode.w != width || mode.h != height) continue;
            int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
            int bytes = static_cast<int>(SDL_BYTESPERPIXEL(mode.format));
            // A depth may match the colour bits or the storage size: RGB888 has 24 bits kept in 4
            // bytes, so both 24 and 32 fit.
            bool depthFits = depth == 0 || depth == bits || depth == 8 * bytes;
            // SDL gives a refresh rate of 0 when it is unspecified, which counts as a match for
            // whatever rate is asked.
            bool rateFits = depth == 0 || hertz == 0 || mode.refresh_rate == 0 || mode.refresh_rate == hertz;
            if (depthFits && rateFits) return true;
        }
    }
    return false;
}

void OpenGraphics(int width, int height, int depth, int hertz, int flags) {
    WindowState& state = State();
    if (state.window)
        UnwindStateStacks();
    else
        CreateWindowAndContext(width, height, flags);
    ApplyMode(width, height, depth, hertz);
    // These are the values asked for, not those of the display mode chosen; the viewport, the
    // getters and the pacing follow them.
    state.width = width;
    state.height = height;
    state.depth = depth;
    state.hertz = hertz;
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    PresentBlankFrame();
    // Taken last, so that the time spent on the mode switch does not count as a late frame.
    state.nextFrame = PaceClock::now();
}

void CloseGraphics() {
    WindowState& state = State();
    if (!state.window) return;
    SDL_GL_MakeCurrent(state.window, nullptr);
    SDL_GL_DeleteContext(state.context);
    SDL_DestroyWindow(state.window);
    // Pacing is the caller's setting and not part of the window, so it outlives the reset.
    bool pacing = state.pacing;
    state = WindowState{};
    state.pacing = pacing;
}

bool GraphicsOpen() { return State().window != nullptr; }
int GraphicsWidth() { return State().width; }
int GraphicsHeight() { return State().height; }
int GraphicsDepth() { return State().depth; }
int GraphicsHertz() { return State().hertz; }
bool HasAccumBuffer() { return State().accum; }
bool HasColorMatrix() { return State().colorMatrix; }
int TextureUnits() { return State().textureUnits; }
std::uint32_t ContextGeneration() { return State().generation; }

bool ExtensionListed(std::string_view extensions, std::string_view name) {
    std::size_t pos = 0;
    while (pos < extensions.size()) {
        // Without a further space the end of the text closes the word. Whole words are compared,
        // so a longer name that merely begins with `name` does not match.
        const std::size_t space = std::min(extensions.find(' ', pos), extensions.size());
        if (extensions.substr(pos, space - pos) == name) return true;
        pos = space + 1;
    }
    return false;
}

void ClearWindow(int red, int green, int blue) {
    if (!State().window) return;
    // The three groups cover the scissor test, the write masks and the clear values changed below,
    // so the pop gives the caller's state back.
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPopAttrib();
}

void Flip() {
    if (State().window) {
        // The wait comes before the swap, so that the picture appears when it is due.
        Pace();
        SDL_GL_SwapWindow(State().window);
    }
    if (SDL_WasInit(SDL_INIT_EVENTS)) PumpEvents();
}

void SetFramePacing(bool enabled) { State().pacing = enabled; }

}  // namespace platform
