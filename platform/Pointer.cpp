#include <SDL2/SDL.h>

#include "platform/Input.h"

// The pointer's own calls, which need the window; the rest of the input state needs no SDL.
namespace platform {

void MoveMouse(int x, int y) {
    InjectMouseMove(x, y);
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_WarpMouseInWindow(window, x, y);
}

void HideMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace platform
