// Picking under a screen point: the camera's last pass unprojected through GLU.
#include <GL/glu.h>

#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TPick.h"

TEntity* TPick::CameraPick(TCamera* camera, float x, float y) {
    if (!camera) return nullptr;
    const double windowY = TGlobal::height - y;
    GLdouble nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    // A camera that never rendered has all-zero matrices, which cannot be inverted.
    if (gluUnProject(x, windowY, 0.0, camera->mod_mat, camera->proj_mat, camera->viewport, &nx, &ny, &nz) != GL_TRUE ||
        gluUnProject(x, windowY, 1.0, camera->mod_mat, camera->proj_mat, camera->viewport, &fx, &fy, &fz) != GL_TRUE) {
        picked_ent = nullptr;
        picked_time = 1;
        return nullptr;
    }
    return Pick(static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(-nz), static_cast<float>(fx),
                static_cast<float>(fy), static_cast<float>(-fz), 0);
}

TEntity* TCamera::CameraPick(float x, float y) { return TPick::CameraPick(this, x, y); }
