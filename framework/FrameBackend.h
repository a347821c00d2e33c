#pragma once

#include <memory>
#include <string>

// Everything the game root asks of the world outside the framework: the platform, the 3D engine and
// the GUI toolkit. The real one forwards to them; tests put a recording one in its place to see the
// order of a frame in simulated time.
class FrameBackend {
  public:
    virtual ~FrameBackend() = default;

    // Frame steps, in the order the main loop calls them.
    virtual bool TerminateRequested() = 0;  // reads a raised request once
    virtual void UpdateWorld(float step) = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void SetClsColor(int red, int green, int blue) = 0;
    virtual void Cls() = 0;
    virtual void RenderWorld() = 0;
    virtual void BeginDrel2D() = 0;
    virtual void ToolkitRender() = 0;
    virtual void ToolkitUpdate() = 0;
    virtual void EndDrel2D() = 0;
    virtual void Flip() = 0;

    // Opening and closing the graphics mode.
    virtual bool GraphicsModeExists(int width, int height, int depth) = 0;  // at any refresh rate
    virtual void Graphics3D(int width, int height, int depth, int mode, int rate) = 0;
    virtual void AmbientLight(float red, float green, float blue) = 0;
    virtual void ToolkitInit(const std::string& themePath) = 0;
    virtual void CloseGraphics() = 0;
};

// The backend the game root uses now. The program's start-up installs the real one, and so does the
// first call when none is installed; a test puts its own in place.
FrameBackend& CurrentFrameBackend();

// Installs `backend`; none means the real one again at the next need.
void SetFrameBackend(std::shared_ptr<FrameBackend> backend);
