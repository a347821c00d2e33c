/*
 * Keeps the title, the terminate flag and the headless switch in one shared object that the
 * functions here read and write. A terminate request is stored until the next poll takes it. A
 * notification tries a message box first and falls back to text output.
 */
#include "platform/App.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/EventPump.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace platform {

namespace {

struct Shell {
    std::string title;
    bool terminate = false;
    bool headless = false;
};

Shell& TheShell() {
    static Shell shell;
    return shell;
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    // The link names the real executable, whatever the caller's directory or the form of argv0.
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return path;
    return std::filesystem::absolute(argv0 ? argv0 : "", error);
}

}  // namespace

void EnterApplicationFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::current_path(ExecutablePath(argv0).parent_path(), error);
    if (error) DebugLog("Cannot enter the application folder: " + error.message());
}

void SetAppTitle(const std::string& title) {
    TheShell().title = title;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_SetWindowTitle(window, title.c_str());
}

const std::string& AppTitle() { return TheShell().title; }

void RequestTerminate() { TheShell().terminate = true; }

bool TerminateRequested() {
    // Pumping comes before the flag is read, so that a quit still waiting in the queue counts in
    // this very call.
    if (!GraphicsOpen() && SDL_WasInit(SDL_INIT_EVENTS)) PumpEvents();
    bool requested = TheShell().terminate;
    TheShell().terminate = false;
    return requested;
}

void Notify(const std::string& text, bool serious) {
    if (!TheShell().headless) {
        Uint32 kind = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        // Zero means the box was shown and dismissed; any other result falls through to the text
        // output.
        if (SDL_ShowSimpleMessageBox(kind, AppTitle().c_str(), text.c_str(), SDL_GL_GetCurrentWindow()) == 0)
            return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    DebugLog(text);
}

void SetNotifyHeadless(bool headless) { TheShell().headless = headless; }

}  // namespace platform
