#include "engine/TLight.h"

#include <string>

#include "engine/Color255.h"
#include "platform/Log.h"

int TLight::light_no = 0;
int TLight::no_lights = 0;
int TLight::max_lights = 8;
std::list<TLight*> TLight::light_list;

namespace {

// No light is made past the fixed-function limit; a caller that asks anyway learns why from this line.
bool LimitReached(const char* command) {
    if (TLight::no_lights < TLight::max_lights) return false;
    platform::DebugLog(std::string(command) + ": all " + std::to_string(TLight::max_lights) +
                       " lights in use, no light made");
    return true;
}

}  // namespace

TLight* TLight::CreateLight(int type, TEntity* parent) {
    if (LimitReached("CreateLight")) return nullptr;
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
    if (LimitReached("CopyEntity")) return nullptr;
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
    DisableUncountedLight();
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
