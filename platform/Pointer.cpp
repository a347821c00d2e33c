#include <SDL2/SDL.h>

#include "platform/Input.h"

// The pointer's own calls, which need the window; the rest of the input state needs no SDL.
namespace platform {

void MoveMouse(int x, int y) {
    InjectMouseMove(x, y);
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_WarpMouseInWindow(window, x, y);
}

namespace {
// The pointer's visibility is kept by the video system, so it is started here when no window has
// started it yet; without a display there is no pointer to show or hide.
void SetPointerShown(bool shown) {
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

void HideMouse() { SetPointerShown(false); }

void ShowMouse() { SetPointerShown(true); }

}  // namespace platform
