/*
 * Keeps a camera's settings and its place in the list of cameras, and tests entities against its
 * view. The setters only store; Update hands the values to OpenGL and reads back the matrices and
 * frustum planes that EntityInFrustum uses. A visibility test therefore answers for the last pass,
 * not for settings changed since. The list and the projected point are static, so a projection
 * through one camera replaces the result of another.
 */
#include "engine/TCamera.h"

#include "engine/Color255.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"

namespace {

// The setters store their values as given, untested, and return 0.
template <class T>
int Store(T& field, T value) {
    field = value;
    return 0;
}

template <class T>
int Store(T& first, T firstValue, T& second, T secondValue) {
    first = firstValue;
    second = secondValue;
    return 0;
}

}  // namespace

std::list<TCamera*> TCamera::cam_list;
float TCamera::projected_x = 0;
float TCamera::projected_y = 0;
float TCamera::projected_z = 0;

TCamera* TCamera::CreateCamera(TEntity* parent) {
    auto* cam = new TCamera();
    cam->CameraViewport(0, 0, TGlobal::width, TGlobal::height);
    cam->class_name = "Camera";
    cam->Place(parent);
    cam->EntityListAdd(cam_list);
    return cam;
}

TCamera* TCamera::CopyEntity(TEntity* parent) {
    auto* copy = new TCamera();
    CopyInto(copy, parent);
    copy->collision_type = collision_type;
    copy->EntityListAdd(cam_list);
    copy->CopyCameraFields(*this);
    return copy;
}

void TCamera::CopyCameraFields(const TCamera& src) {
    // vy is already flipped to count from the bottom; passing it through CameraViewport would flip
    // it again.
    vx = src.vx, vy = src.vy, vwidth = src.vwidth, vheight = src.vheight;
    cls_r = src.cls_r, cls_g = src.cls_g, cls_b = src.cls_b;
    cls_color = src.cls_color, cls_zbuffer = src.cls_zbuffer;
    range_near = src.range_near, range_far = src.range_far;
    zoom = src.zoom;
    proj_mode = src.proj_mode;
    fog_mode = src.fog_mode;
    fog_r = src.fog_r, fog_g = src.fog_g, fog_b = src.fog_b;
    fog_range_near = src.fog_range_near, fog_range_far = src.fog_range_far;
}

int TCamera::EntityOrder(int newOrder) {
    order = newOrder;
    // Taken out first, or the camera would be listed twice.
    cam_list.remove(this);
    EntityListAdd(cam_list);
    return 0;
}

int TCamera::FreeEntity() {
    TEntity::FreeEntity();
    // The list holds plain pointers, so a freed camera left in it would dangle.
    cam_list.remove(this);
    return 0;
}

int TCamera::CameraViewport(int x, int y, int width, int height) {
    vx = x;
    // In a window 600 high, a viewport 200 high at y 50 gets vy 350. The window height is read
    // only now, so a later change of it needs a new call.
    vy = TGlobal::height - height - y;
    vwidth = width;
    vheight = height;
    return 0;
}

int TCamera::CameraClsColor(float red, float green, float blue) {
    return StoreColor255(cls_r, cls_g, cls_b, red, green, blue);
}

int TCamera::CameraClsMode(int clearColor, int clearDepth) {
    return Store(cls_color, clearColor, cls_zbuffer, clearDepth);
}

int TCamera::CameraRange(float nearRange, float farRange) {
    return Store(range_near, nearRange, range_far, farRange);
}

int TCamera::CameraZoom(float zoomFactor) { return Store(zoom, zoomFactor); }

int TCamera::CameraProjMode(int mode) { return Store(proj_mode, mode); }

int TCamera::CameraFogMode(int mode) { return Store(fog_mode, mode); }

int TCamera::CameraFogColor(float red, float green, float blue) {
    return StoreColor255(fog_r, fog_g, fog_b, red, green, blue);
}

int TCamera::CameraFogRange(float nearRange, float farRange) {
    return Store(fog_range_near, nearRange, fog_range_far, farRange);
}

float TCamera::ProjectedX() { return projected_x; }
float TCamera::ProjectedY() { return projected_y; }
float TCamera::ProjectedZ() { return projected_z; }

float TCamera::EntityInView(TEntity* ent) {
    if (auto* mesh = dynamic_cast<TMesh*>(ent)) mesh->GetBounds();
    return EntityInFrustum(ent);
}

float TCamera::EntityInFrustum(TEntity* ent) {
    float x = 0, y = 0, z = 0, radius = 0;
    ent->BoundingSphereNew(x, y, z, radius);
    float d = 0;
    for (int p = 0; p < 6; ++p) {
        // The planes are in OpenGL's space, where z runs opposite to the sphere's, hence -z. A
        // sphere that just touches a plane from outside counts as out.
        d = frustum[p][0] * x + frustum[p][1] * y + frustum[p][2] * -z + frustum[p][3];
        if (d <= -radius) return 0;
    }
    // The near plane is tested last, so d is now the distance to it: 10 with radius 2 gives 12.
    // The test above keeps the sum positive, apart from 0 for out of view.
    return d + radius;
}
