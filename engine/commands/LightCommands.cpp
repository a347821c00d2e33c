/*
 * Light commands that check the light or its parent, then forward to TLight.
 */
#include "engine/commands/LightCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TLight.h"

TLight* CreateLight(int type, TEntity* parent) {
    // Null can mean a dead parent as well as the limit of eight lights; a null parent is fine and
    // makes a root light.
    return LiveOrNone(parent, __func__) ? TLight::CreateLight(type, parent) : nullptr;
}
int LightRange(TLight* light, float range) { return Admit(light, __func__) ? light->LightRange(range) : 0; }
int LightColor(TLight* light, float red, float green, float blue) {
    return Admit(light, __func__) ? light->LightColor(red, green, blue) : 0;
}
int LightConeAngles(TLight* light, float inner, float outer) {
    return Admit(light, __func__) ? light->LightConeAngles(inner, outer) : 0;
}
