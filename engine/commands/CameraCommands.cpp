#include "engine/commands/CameraCommands.h"

#include "engine/commands/Handles.h"

#include "engine/TCamera.h"
#include "platform/Convert.h"

TCamera* CreateCamera(TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TCamera::CreateCamera(parent) : nullptr;
}
int CameraViewport(TCamera* camera, int x, int y, int width, int height) {
    return Live(camera, __func__) ? camera->CameraViewport(x, y, width, height) : 0;
}
int CameraClsColor(TCamera* camera, float red, float green, float blue) {
    return Live(camera, __func__) ? camera->CameraClsColor(red, green, blue) : 0;
}
int CameraClsMode(TCamera* camera, int clearColor, int clearDepth) {
    return Live(camera, __func__) ? camera->CameraClsMode(clearColor, clearDepth) : 0;
}
int CameraRange(TCamera* camera, float nearRange, float farRange) {
    return Live(camera, __func__) ? camera->CameraRange(nearRange, farRange) : 0;
}
int CameraZoom(TCamera* camera, float zoom) { return Live(camera, __func__) ? camera->CameraZoom(zoom) : 0; }
int CameraProjMode(TCamera* camera, int mode) {
    return Live(camera, __func__) ? camera->CameraProjMode(mode) : 0;
}
int CameraFogMode(TCamera* camera, int mode) {
    return Live(camera, __func__) ? camera->CameraFogMode(mode) : 0;
}
int CameraFogColor(TCamera* camera, float red, float green, float blue) {
    return Live(camera, __func__) ? camera->CameraFogColor(red, green, blue) : 0;
}
int CameraFogRange(TCamera* camera, float nearRange, float farRange) {
    return Live(camera, __func__) ? camera->CameraFogRange(nearRange, farRange) : 0;
}
int CameraProject(TCamera* camera, float x, float y, float z) {
    return Live(camera, __func__) ? camera->CameraProject(x, y, z) : 0;
}
float ProjectedX() { return TCamera::projected_x; }
float ProjectedY() { return TCamera::projected_y; }
float ProjectedZ() { return TCamera::projected_z; }
int EntityInView(TEntity* entity, TCamera* camera) {
    return Live(entity, __func__) && Live(camera, __func__)
               ? platform::FloatToInt(camera->EntityInView(entity))
               : 0;
}
