#pragma once

class TCamera;
class TEntity;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Cameras: viewport, clears, projection, fog and projecting world points. A null camera does nothing,
// reads 0 and writes a debug line.
TCamera* CreateCamera(TEntity* parent);  // new camera over the whole screen [G]
int CameraViewport(TCamera* camera, int x, int y, int width, int height);  // top-left x, y from the top
int CameraClsColor(TCamera* camera, float red, float green, float blue);   // clear colour 0..255 [G]
int CameraClsMode(TCamera* camera, int clearColor, int clearDepth);        // 1 clears that buffer
int CameraRange(TCamera* camera, float nearRange, float farRange);         // near and far clip distances
int CameraZoom(TCamera* camera, float zoom);                               // 1 is a 90-degree view across
int CameraProjMode(TCamera* camera, int mode);  // 0 none, 1 perspective, 2 ortho [F]
int CameraFogMode(TCamera* camera, int mode);   // linear fog when above 0
int CameraFogColor(TCamera* camera, float red, float green, float blue);  // fog colour 0..255
int CameraFogRange(TCamera* camera, float nearRange, float farRange);     // where fog starts and is full
int CameraProject(TCamera* camera, float x, float y, float z);            // world point to ProjectedX..Z
float ProjectedX();                                                       // pixels from the viewport's left
float ProjectedY();                                                       // pixels down from its top
float ProjectedZ();                                                       // window depth, 0 near .. 1 far
int EntityInView(TEntity* entity, TCamera* camera);                       // frustum value, truncated
