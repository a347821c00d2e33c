// The camera's OpenGL side: the viewport, clears, fog and projection of a pass, the matrices and frustum
// read back from it, and projecting a point with them.
#include <GL/glew.h>
#include <GL/glu.h>

#include <cmath>

#include "engine/Degrees.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TRenderStateGL.h"

int TCamera::CameraProject(float x, float y, float z) {
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, -z, mod_mat, proj_mat, viewport, &wx, &wy, &wz);
    projected_x = static_cast<float>(wx - vx);
    projected_y = static_cast<float>((vy + vheight) - wy);
    projected_z = static_cast<float>(wz);
    return 0;
}

void TCamera::ApplyClears() {
    if (cls_color == 1 && cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cls_color == 1) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void TCamera::ApplyFog() {
    TRenderStateGL::SetStandingFog(fog_mode > 0);
    if (fog_mode > 0) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, fog_range_near);
        glFogf(GL_FOG_END, fog_range_far);
        const GLfloat color[4] = {fog_r, fog_g, fog_b, 1.0f};
        glFogfv(GL_FOG_COLOR, color);
    } else {
        glDisable(GL_FOG);
    }
}

int TCamera::Update() {
    glViewport(vx, vy, vwidth, vheight);
    glScissor(vx, vy, vwidth, vheight);
    glClearColor(cls_r, cls_g, cls_b, 1.0f);
    ApplyClears();
    ApplyFog();

    // A viewport of no height would make the aspect NaN and poison every matrix, one of no width a frustum
    // of no width, which OpenGL refuses; 1 keeps both drawable.
    const bool flat = vwidth == 0 || vheight == 0;
    const float aspect = flat ? 1.0f : static_cast<float>(vwidth) / static_cast<float>(vheight);
    float pixdx = 0, pixdy = 0;
    if (TGlobal::aa != 0) {
        pixdx = TGlobal::j[TGlobal::jitter][0];
        pixdy = TGlobal::j[TGlobal::jitter][1];
    }
    const float fovy = static_cast<float>(2.0 * degrees::ATan2(1.0, zoom * aspect));
    accPerspective(fovy, aspect, range_near, range_far, pixdx, pixdy, 0, 0, 1);

    const TMatrix view = mat.Inverse();
    glLoadMatrixf(&view.grid[0][0]);

    glGetDoublev(GL_MODELVIEW_MATRIX, mod_mat);
    glGetDoublev(GL_PROJECTION_MATRIX, proj_mat);
    glGetIntegerv(GL_VIEWPORT, viewport);
    ExtractFrustum();
    return 0;
}

int TCamera::accPerspective(float fovy, float aspect, float zNear, float zFar, float pixdx, float pixdy,
                            float eyedx, float eyedy, float focus) {
    const double halfAngle = fovy / 2.0;
    const float top = static_cast<float>(zNear / (degrees::Cos(halfAngle) / degrees::Sin(halfAngle)));
    const float right = top * aspect;
    accFrustum(-right, right, -top, top, zNear, zFar, pixdx, pixdy, eyedx, eyedy, focus);
    return 0;
}

int TCamera::accFrustum(float left, float right, float bottom, float top, float zNear, float zFar,
                        float pixdx, float pixdy, float eyedx, float eyedy, float focus) {
    // A viewport side of 0 pixels has no pixel to shift by.
    const float perPixelX = vwidth != 0 ? (right - left) / static_cast<float>(vwidth) : 0.0f;
    const float perPixelY = vheight != 0 ? (top - bottom) / static_cast<float>(vheight) : 0.0f;
    const float dx = -(pixdx * perPixelX + eyedx * zNear / focus);
    const float dy = -(pixdy * perPixelY + eyedy * zNear / focus);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (proj_mode == projPerspective) {
        glFrustum(left + dx, right + dx, bottom + dy, top + dy, zNear, zFar);
    } else if (proj_mode == projOrthographic) {
        glOrtho(left + dx, right + dx, bottom + dy, top + dy, zNear, zFar);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-eyedx, -eyedy, 0);
    return 0;
}

int TCamera::ExtractFrustum() {
    float proj[16], modl[16], clip[16];
    glGetFloatv(GL_PROJECTION_MATRIX, proj);
    glGetFloatv(GL_MODELVIEW_MATRIX, modl);
    // clip = proj * modl, both column-major: element (row r, column c) at index c * 4 + r.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += proj[k * 4 + r] * modl[c * 4 + k];
            clip[c * 4 + r] = sum;
        }
    }
    auto row = [&](int r, int c) { return clip[c * 4 + r]; };
    // Plane p = row 3 + sign * row axis, in the order right, left, bottom, top, far, near.
    const int axes[6] = {0, 0, 1, 1, 2, 2};
    const float signs[6] = {-1, 1, 1, -1, -1, 1};
    for (int p = 0; p < 6; ++p) {
        for (int c = 0; c < 4; ++c) frustum[p][c] = row(3, c) + signs[p] * row(axes[p], c);
        const float len = std::sqrt(frustum[p][0] * frustum[p][0] + frustum[p][1] * frustum[p][1] +
                                    frustum[p][2] * frustum[p][2]);
        for (int c = 0; c < 4; ++c) frustum[p][c] /= len;
    }
    return 0;
}
