// A probe preloaded into a measured program (LD_PRELOAD): it stands in front of SDL_GL_SwapWindow and
// appends what it sees to the file named by PUGNARO_PROBE_FILE, one line each, with the monotonic clock
// in nanoseconds:
//   "first_frame <ns>" at the first frame presented;
//   "shown <ns>" / "gone <ns>" when every pixel of PUGNARO_PROBE_PIXELS ("x,y,r,g,b;...", window pixels
//   counted from the top left) begins / stops showing its colour, checked every eighth frame before it is
//   presented.
// The program itself is not changed; the probe reads its back buffer and lets the frame go on.
#include <GL/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct WatchedPixel {
    int x, y;
    unsigned char r, g, b;
};

struct Probe {
    int fd = -1;
    std::vector<WatchedPixel> pixels;
    bool firstDone = false;
    bool shown = false;
    unsigned frames = 0;

    Probe() {
        if (const char* file = std::getenv("PUGNARO_PROBE_FILE"))
            fd = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const char* text = std::getenv("PUGNARO_PROBE_PIXELS");
        for (int consumed = 0; text && *text; text += consumed) {
            int x, y, r, g, b;
            if (std::sscanf(text, "%d,%d,%d,%d,%d%n", &x, &y, &r, &g, &b, &consumed) != 5) break;
            pixels.push_back({x, y, static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                              static_cast<unsigned char>(b)});
            if (text[consumed] == ';') ++consumed;
        }
    }

    void Say(const char* what) const {
        if (fd < 0) return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%s %lld\n", what,
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (n > 0 && write(fd, line, static_cast<size_t>(n)) < 0) return;
    }

    bool AllShown(SDL_Window* window) const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        // The program's own read settings are put back.
        GLint alignment = 4, buffer = GL_BACK;
        glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
        glGetIntegerv(GL_READ_BUFFER, &buffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        bool all = true;
        for (const WatchedPixel& p : pixels) {
            unsigned char rgba[4] = {};
            glReadPixels(p.x, h - 1 - p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            all = all && rgba[0] == p.r && rgba[1] == p.g && rgba[2] == p.b;
        }
        glPixelStorei(GL_PACK_ALIGNMENT, alignment);
        glReadBuffer(static_cast<GLenum>(buffer));
        return all;
    }

    void BeforePresent(SDL_Window* window) {
        if (!firstDone) {
            firstDone = true;
            Say("first_frame");
        }
        if (pixels.empty() || frames++ % 8 != 0) return;
        if (const bool now = AllShown(window); now != shown) {
            shown = now;
            Say(now ? "shown" : "gone");
        }
    }
};

Probe& TheProbe() {
    static Probe probe;
    return probe;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    TheProbe().BeforePresent(window);
    if (real) real(window);
}
