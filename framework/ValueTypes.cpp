/*
 * Makes value objects, formats a vector and computes a triangle's centre and a roll towards a
 * target.
 */
#include "framework/ValueTypes.h"

#include "engine/commands/EntityCommands.h"
#include "platform/Convert.h"

std::shared_ptr<Recti> _RECTI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return Recti::Create(x, y, width, height);
}

std::shared_ptr<SColor> _SCOLOR(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    return SColor::Create(alpha, red, green, blue);
}

std::shared_ptr<Vector3df> _VECTOR3DF(float x, float y, float z) { return Vector3df::Create(x, y, z); }

std::string VectorToString(const Vector3df* v) {
    if (!v) return "";
    using platform::FloatToText;
    return FloatToText(v->_x) + " | " + FloatToText(v->_y) + " | " + FloatToText(v->_z);
}

namespace {

// Two float steps; folding them into (a + b + c) / 3 changes the last bit.
float CenterOf(float a, float b, float c) {
    // With a = 0, b = 3, c = 6 the midpoint is 4.5, and a third of the way back to a gives 3, the
    // mean.
    float m = b + (c - b) / 2.0f;
    return m - (m - a) / 3.0f;
}

}  // namespace

std::shared_ptr<Vector3df> TriangleCenter(const Vector3df& a, const Vector3df& b, const Vector3df& c) {
    return _VECTOR3DF(CenterOf(a._x, b._x, c._x), CenterOf(a._y, b._y, c._y), CenterOf(a._z, b._z, c._z));
}

float DeltaRoll(TEntity* entity, TEntity* target) {
    // Expresses the target's origin in the entity's space; TFormedX and TFormedY read that latest
    // result, so no other transform may come between. Passing y as the z of VectorYaw turns a yaw
    // into an angle in the x-y plane: a target along +y gives 0, one along +x gives -90.
    TFormPoint(0, 0, 0, target, entity);
    return VectorYaw(TFormedX(), 0, TFormedY());
}
