#pragma once

#include <list>

#include "engine/TEntity.h"

// A camera: one picture through a viewport, with its clears, projection, fog and view matrix. After each
// pass it holds the matrices, viewport and frustum planes that OpenGL used, for culling, projecting and
// picking.
class TCamera : public TEntity {
  public:
    // Projection modes (`proj_mode`).
    static constexpr int projNone = 0;
    static constexpr int projPerspective = 1;
    static constexpr int projOrthographic = 2;

    int vx = 0;  // viewport left, pixels from the window's left edge
    int vy = 0;  // viewport bottom, pixels up from the window's bottom edge (OpenGL window coordinates)
    int vwidth = 0;
    int vheight = 0;
    float cls_r = 0, cls_g = 0, cls_b = 0;
    int cls_color = 1;    // colour cleared when exactly 1
    int cls_zbuffer = 1;  // depth cleared when exactly 1
    float range_near = 1;
    float range_far = 1000;
    float zoom = 1;
    int proj_mode = 1;  // 0 identity, 1 perspective, 2 orthographic
    int fog_mode = 0;   // linear fog when > 0
    float fog_r = 0, fog_g = 0, fog_b = 0;
    float fog_range_near = 1;
    float fog_range_far = 1000;
    // State of the last pass, read back from OpenGL; zeros until the first pass.
    double mod_mat[16] = {};
    double proj_mat[16] = {};
    int viewport[4] = {};
    float frustum[6][4] = {};  // right, left, bottom, top, far, near: (a, b, c, d), inside positive

    static std::list<TCamera*> cam_list;
    static float projected_x, projected_y, projected_z;

    TCamera* CopyEntity(TEntity* parent) override;
    int Update() override;
    int FreeEntity() override;
    // Also moves the camera to its new place in cam_list.
    int EntityOrder(int newOrder) override;

    static TCamera* CreateCamera(TEntity* parent);

    // x and y give the top-left corner in window pixels, y from the top; stored flipped.
    int CameraViewport(int x, int y, int width, int height);
    int CameraClsColor(float red, float green, float blue);
    int CameraClsMode(int clearColor, int clearDepth);
    int CameraRange(float nearRange, float farRange);
    int CameraZoom(float zoomFactor);
    int CameraProjMode(int mode);
    int CameraFogMode(int mode);
    int CameraFogColor(float red, float green, float blue);
    int CameraFogRange(float nearRange, float farRange);

    // Projects a world point with the last pass's state into projected_x/y (pixels from the viewport's
    // top-left, y down) and projected_z (window depth).
    int CameraProject(float x, float y, float z);
    float ProjectedX();
    float ProjectedY();
    float ProjectedZ();

    // The nearest pickable entity under pixel (x, y) of this camera's last pass (TPick::CameraPick).
    TEntity* CameraPick(float x, float y);

    // The frustum value of an entity, a mesh's bounds refreshed first.
    float EntityInView(TEntity* ent);
    int ExtractFrustum();
    // 0 when the entity's bounding sphere (BoundingSphereNew) lies wholly outside a plane of the last pass,
    // otherwise its distance in front of the near plane plus its radius.
    float EntityInFrustum(TEntity* ent);

    int accPerspective(float fovy, float aspect, float zNear, float zFar, float pixdx, float pixdy,
                       float eyedx, float eyedy, float focus);
    int accFrustum(float left, float right, float bottom, float top, float zNear, float zFar, float pixdx,
                   float pixdy, float eyedx, float eyedy, float focus);

  private:
    // Every field from vx to fog_range_far; the read-back arrays stay zero until the first pass.
    void CopyCameraFields(const TCamera& src);
    void ApplyClears();
    void ApplyFog();
};
