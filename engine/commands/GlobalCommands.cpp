/*
 * Forwards display setup, world-wide settings and the per-frame steps to TGlobal's static
 * functions. No handles come in, so nothing is checked here. UpdateWorld runs collisions and
 * animation; RenderWorld draws the outcome through the shown cameras.
 */
#include "engine/commands/GlobalCommands.h"

#include "engine/TGlobal.h"

int Graphics3D(int width, int height, int depth, int mode, int rate) {
    return TGlobal::Graphics3D(width, height, depth, mode, rate);
}
int AntiAlias(int samples) { return TGlobal::AntiAlias(samples); }
int Wireframe(int on) { return TGlobal::Wireframe(on); }
int AmbientLight(float red, float green, float blue) { return TGlobal::AmbientLight(red, green, blue); }
int ClearWorld(int entities, int brushes, int textures) {
    return TGlobal::ClearWorld(entities, brushes, textures);
}
int UpdateWorld(float step) { return TGlobal::UpdateWorld(step); }
int RenderWorld() { return TGlobal::RenderWorld(); }
