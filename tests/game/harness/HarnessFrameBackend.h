#pragma once

#include <functional>
#include <vector>

#include "framework/FrameBackend.h"
#include "framework/RealFrameBackend.h"

namespace gametest {

// One opening of a graphics mode as the game asked for it.
struct GraphicsRequest {
    int width = 0, height = 0, depth = 0, mode = 0, rate = 0;

    friend bool operator==(const GraphicsRequest&, const GraphicsRequest&) = default;
};

// The frame backend of the game's harness. The loop's poll for the terminate request goes to the
// harness, which stops the stretch there or advances the clock and feeds the frame's input.
//
// Drawing: with pixels every step goes to the real engine, toolkit and window (under Xvfb); without,
// only the world update and the toolkit's pass (which delivers input to the widgets and records its 2D
// calls) run, and opening a mode only records the request.
class HarnessFrameBackend : public FrameBackend {
  public:
    HarnessFrameBackend(bool pixels, std::function<bool()> poll);

    // Every Graphics3D call, with pixels or not.
    std::vector<GraphicsRequest> graphicsRequests;
    // What GraphicsModeExists answers (none: the platform, which offers a window of the game's four
    // sizes everywhere).
    std::function<bool(int width, int height, int depth)> modeExists;
    // Runs in every drawn frame just before it is presented, while the back buffer holds the picture.
    std::function<void()> beforePresent;
    // Runs at the end of every frame, drawn or not.
    std::function<void()> afterFrame;
    // With pixels, only every drawEvery-th frame is drawn (cleared, its 3D world rendered and its 2D
    // pass begun and ended); the others run the world update and the toolkit's pass and are presented.
    int drawEvery = 1;

    bool TerminateRequested() override;
    void UpdateWorld(float step) override;
    void SetViewport(int x, int y, int width, int height) override;
    void SetClsColor(int red, int green, int blue) override;
    void Cls() override;
    void RenderWorld() override;
    void BeginDrel2D() override;
    void ToolkitRender() override;
    void ToolkitUpdate() override;
    void EndDrel2D() override;
    void Flip() override;
    bool GraphicsModeExists(int width, int height, int depth) override;
    void Graphics3D(int width, int height, int depth, int mode, int rate) override;
    void AmbientLight(float red, float green, float blue) override;
    void ToolkitInit(const std::string& themePath) override;
    void CloseGraphics() override;

  private:
    // Whether the current frame goes to the window.
    bool Drawn() const;

    bool pixels_;
    long frames_ = 0;
    std::function<bool()> poll_;
    RealFrameBackend real_;
};

}  // namespace gametest
