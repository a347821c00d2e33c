// The light's OpenGL side: the fixed-function light a counted light holds, and its settings for a pass.
#include <GL/glew.h>

#include "engine/TLight.h"

int TLight::gl_light[8] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3,
                           GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};

namespace {

// What a light of the type keeps for good: set in each pass, since the switch to 2D and back restores the
// OpenGL lights as they were before the light was made.
void ApplyFixedSettings(GLenum gl, int type) {
    const GLfloat white[4] = {1, 1, 1, 1};
    glLightfv(gl, GL_SPECULAR, white);
    if (type > TLight::typeDirectional) glLightf(gl, GL_CONSTANT_ATTENUATION, 0);
    if (type == TLight::typeSpot) glLightf(gl, GL_SPOT_EXPONENT, 10);
}

}  // namespace

void TLight::EnableCountedLight(int type) {
    const GLenum gl = gl_light[no_lights - 1];
    glEnable(gl);
    ApplyFixedSettings(gl, type);
}

void TLight::DisableUncountedLight() { glDisable(gl_light[no_lights]); }

int TLight::Update() {
    ++light_no;
    if (light_no > no_lights) light_no = 1;
    const GLenum gl = gl_light[light_no - 1];
    if (Hidden()) {
        glDisable(gl);
        return 0;
    }
    glEnable(gl);
    ApplyFixedSettings(gl, light_type);
    glPushMatrix();
    glMultMatrixf(&mat.grid[0][0]);
    const GLfloat direction[4] = {0, 0, 1, 0};
    const GLfloat origin[4] = {0, 0, 0, 1};
    glLightfv(gl, GL_POSITION, light_type <= typeDirectional ? direction : origin);
    const GLfloat diffuse[4] = {red, green, blue, 1};
    glLightfv(gl, GL_DIFFUSE, diffuse);
    if (light_type > typeDirectional) glLightf(gl, GL_LINEAR_ATTENUATION, range);
    if (light_type == typeSpot) {
        const GLfloat forward[3] = {0, 0, -1};
        glLightfv(gl, GL_SPOT_DIRECTION, forward);
        glLightf(gl, GL_SPOT_CUTOFF, outer_ang);
    }
    glPopMatrix();
    return 0;
}
