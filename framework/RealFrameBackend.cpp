/*
 * Passes each frame step straight on to the platform, the 3D engine or the GUI toolkit and keeps
 * no state of its own. The one call that does more is ToolkitInit, which also redirects the debug
 * display's key source once the toolkit is set up.
 */
#include "framework/RealFrameBackend.h"

#include "engine/TDebug.h"
#include "engine/commands/Drel2DCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "gui/vv_TVelvarn.h"
#include "platform/App.h"
#include "platform/Draw2D.h"
#include "platform/Window.h"

bool RealFrameBackend::TerminateRequested() { return platform::TerminateRequested(); }
// The leading :: selects the engine's global function. Without it the name would find this method
// first, which would then call itself without end; the same holds for the other methods that share
// a name with an engine command.
void RealFrameBackend::UpdateWorld(float step) { ::UpdateWorld(step); }
void RealFrameBackend::SetViewport(int x, int y, int width, int height) { platform::SetViewport(x, y, width, height); }
void RealFrameBackend::SetClsColor(int red, int green, int blue) { platform::SetClsColor(red, green, blue); }
void RealFrameBackend::Cls() { platform::Cls(); }
void RealFrameBackend::RenderWorld() { ::RenderWorld(); }
void RealFrameBackend::BeginDrel2D() { ::BeginDrel2D(); }
void RealFrameBackend::ToolkitRender() { vv_TVelvarn::Render(); }
void RealFrameBackend::ToolkitUpdate() { vv_TVelvarn::Update(); }
void RealFrameBackend::EndDrel2D() { ::EndDrel2D(); }
void RealFrameBackend::Flip() { platform::Flip(); }

bool RealFrameBackend::GraphicsModeExists(int width, int height, int depth) {
    return platform::GraphicsModeExists(width, height, depth, 0);
}

void RealFrameBackend::Graphics3D(int width, int height, int depth, int mode, int rate) {
    ::Graphics3D(width, height, depth, mode, rate);
}

void RealFrameBackend::AmbientLight(float red, float green, float blue) { ::AmbientLight(red, green, blue); }
void RealFrameBackend::ToolkitInit(const std::string& themePath) {
    vv_TVelvarn::Init(themePath);
    // The toolkit drains the platform's key hits every frame: the debug display reads the toolkit's table.
    TDebug::SetKeySource(vv_TVelvarn::IsKeyHit);
}
void RealFrameBackend::CloseGraphics() { platform::CloseGraphics(); }
