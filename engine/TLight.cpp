#include "engine/TLight.h"

#include <GL/glew.h>

#include "engine/Color255.h"

int TLight::light_no = 0;
int TLight::no_lights = 0;
int TLight::max_lights = 8;
int TLight::gl_light[8] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3,
                           GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};
std::list<TLight*> TLight::light_list;

namespace {

// Switches on the OpenGL light that a newly counted light takes and sets what stays on it for good.
void EnableCountedLight(int type) {
    const GLenum gl = TLight::gl_light[TLight::no_lights - 1];
    const GLfloat white[4] = {1, 1, 1, 1};
    glEnable(gl);
    glLightfv(gl, GL_SPECULAR, white);
    if (type > 1) glLightf(gl, GL_CONSTANT_ATTENUATION, 0);
    if (type == 3) glLightf(gl, GL_SPOT_EXPONENT, 10);
}

}  // namespace

TLight* TLight::CreateLight(int type, TEntity* parent) {
    if (no_lights >= max_lights) return nullptr;
    auto* light = new TLight();
    light->light_type = type;
    light->class_name = "Light";
    ++no_lights;
    EnableCountedLight(type);
    light_list.push_back(light);
    light->Place(parent);
    return light;
}

// A copy counts against the limit like a created light, so that freeing either switches off the
// OpenGL light that is really in use; none once the limit is reached.
TLight* TLight::CopyEntity(TEntity* parent) {
    if (no_lights >= max_lights) return nullptr;
    auto* copy = new TLight();
    CopyInto(copy, parent);
    copy->collision_type = collision_type;
    ++no_lights;
    EnableCountedLight(light_type);
    light_list.push_back(copy);
    copy->light_type = light_type;
    copy->range = range;
    copy->red = red, copy->green = green, copy->blue = blue;
    copy->inner_ang = inner_ang, copy->outer_ang = outer_ang;
    return copy;
}

int TLight::FreeEntity() {
    TEntity::FreeEntity();
    light_list.remove(this);
    if (no_lights > 0) --no_lights;
    glDisable(gl_light[no_lights]);
    return 0;
}

int TLight::LightRange(float lightRange) {
    range = 1.0f / lightRange;
    return 0;
}

int TLight::LightColor(float r, float g, float b) { return StoreColor255(red, green, blue, r, g, b); }

int TLight::LightConeAngles(float inner, float outer) {
    inner_ang = inner / 2.0f;
    outer_ang = outer / 2.0f;
    return 0;
}

int TLight::Update() {
    ++light_no;
    if (light_no > no_lights) light_no = 1;
    const GLenum gl = gl_light[light_no - 1];
    if (Hidden()) {
        glDisable(gl);
        return 0;
    }
    glEnable(gl);
    glPushMatrix();
    glMultMatrixf(&mat.grid[0][0]);
    const GLfloat direction[4] = {0, 0, 1, 0};
    const GLfloat origin[4] = {0, 0, 0, 1};
    glLightfv(gl, GL_POSITION, light_type <= 1 ? direction : origin);
    const GLfloat diffuse[4] = {red, green, blue, 1};
    glLightfv(gl, GL_DIFFUSE, diffuse);
    if (light_type > 1) glLightf(gl, GL_LINEAR_ATTENUATION, range);
    if (light_type == 3) {
        const GLfloat forward[3] = {0, 0, -1};
        glLightfv(gl, GL_SPOT_DIRECTION, forward);
        glLightf(gl, GL_SPOT_CUTOFF, outer_ang);
    }
    glPopMatrix();
    return 0;
}
