/*
 * Camera commands that check their handles and then forward to TCamera. A TCamera pointer converts
 * to the TEntity overload of Admit, which needs the full class definition from TCamera.h, so a
 * freed camera is refused as well as a null one. Projection takes two steps: CameraProject
 * computes, then ProjectedX, ProjectedY and ProjectedZ read the result.
 */
#include "engine/commands/CameraCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TCamera.h"
#include "platform/Convert.h"

TCamera* CreateCamera(TEntity* parent) {
    // A null parent is accepted and makes a root camera; a freed or unknown parent gives null and
    // no camera is created.
    return LiveOrNone(parent, __func__) ? TCamera::CreateCamera(parent) : nullptr;
}
int CameraViewport(TCamera* camera, int x, int y, int width, int height) {
    return Admit(camera, __func__) ? camera->CameraViewport(x, y, width, height) : 0;
}
int CameraClsColor(TCamera* camera, float red, float green, float blue) {
    return Admit(camera, __func__) ? camera->CameraClsColor(red, green, blue) : 0;
}
int CameraClsMode(TCamera* camera, int clearColor, int clearDepth) {
    return Admit(camera, __func__) ? camera->CameraClsMode(clearColor, clearDepth) : 0;
}
int CameraRange(TCamera* camera, float nearRange, float farRange) {
    return Admit(camera, __func__) ? camera->CameraRange(nearRange, farRange) : 0;
}
int CameraZoom(TCamera* camera, float zoom) { return Admit(camera, __func__) ? camera->CameraZoom(zoom) : 0; }
int CameraProjMode(TCamera* camera, int mode) {
    return Admit(camera, __func__) ? camera->CameraProjMode(mode) : 0;
}
int CameraFogMode(TCamera* camera, int mode) {
    return Admit(camera, __func__) ? camera->CameraFogMode(mode) : 0;
}
int CameraFogColor(TCamera* camera, float red, float green, float blue) {
    return Admit(camera, __func__) ? camera->CameraFogColor(red, green, blue) : 0;
}
int CameraFogRange(TCamera* camera, float nearRange, float farRange) {
    return Admit(camera, __func__) ? camera->CameraFogRange(nearRange, farRange) : 0;
}
int CameraProject(TCamera* camera, float x, float y, float z) {
    return Admit(camera, __func__) ? camera->CameraProject(x, y, z) : 0;
}
// The result lives in static members shared by all cameras, so read it before the next
// CameraProject. A refused camera leaves the previous result standing.
float ProjectedX() { return TCamera::projected_x; }
float ProjectedY() { return TCamera::projected_y; }
float ProjectedZ() { return TCamera::projected_z; }
namespace {

// The frustum value as a whole number: truncated, except that a value between 0 and 1 (in view, the
// sphere straddling the near plane) still reads as in view.
int InViewNumber(float value) { return value > 0 && value < 1 ? 1 : platform::FloatToInt(value); }

}  // namespace

int EntityInView(TEntity* entity, TCamera* camera) {
    // Both handles must be live before the camera tests the entity. InViewNumber then turns 0.4
    // into 1 and 3.7 into 3, while -0.4 becomes 0. A refused handle also reads 0, the same as out
    // of view.
    return Admit(entity, __func__) && Admit(camera, __func__) ? InViewNumber(camera->EntityInView(entity))
                                                              : 0;
}
