#pragma once

#include <list>

#include "engine/TEntity.h"

// A light driving one of the eight fixed-function OpenGL lights: directional along the entity's forward
// axis, a point at its position, or a spot cone from its position.
class TLight : public TEntity {
  public:
    // Light types (`light_type`): 1 or less is directional, above 1 a point, exactly 3 a spot.
    static constexpr int typeDirectional = 1;
    static constexpr int typePoint = 2;
    static constexpr int typeSpot = 3;

    int light_type = 0;    // 1 or less directional, above 1 point, exactly 3 adds the spot cone
    float range = 0.001f;  // reciprocal of the range; OpenGL's linear attenuation
    float red = 1, green = 1, blue = 1;
    float inner_ang = 0;   // half the inner cone angle, kept but not drawn
    float outer_ang = 45;  // half the outer cone angle: the spot cut-off

    static int light_no;   // 1-based OpenGL light used by the last Update
    static int no_lights;  // lights counted against max_lights
    static int max_lights;
    static int gl_light[8];
    static std::list<TLight*> light_list;

    TLight* CopyEntity(TEntity* parent) override;
    // Sets this light on the next OpenGL light of the counter for the running camera pass.
    int Update() override;
    int FreeEntity() override;

    // No object when max_lights counted lights exist.
    static TLight* CreateLight(int type, TEntity* parent);
    int LightRange(float lightRange);
    int LightColor(float r, float g, float b);
    int LightConeAngles(float inner, float outer);

  private:
    // Switches on the OpenGL light that a newly counted light takes and sets what stays on it for good.
    static void EnableCountedLight(int type);
    // Switches off the OpenGL light just past the counted ones, after a light stopped counting.
    static void DisableUncountedLight();
};
