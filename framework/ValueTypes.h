#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Recti.h"
#include "framework/SColor.h"
#include "framework/Vector3df.h"

class TEntity;

// The short constructors through which code makes the value types.
std::shared_ptr<Recti> _RECTI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
// NOTE: alpha LAST here, unlike SColor::Create.
std::shared_ptr<SColor> _SCOLOR(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha);
std::shared_ptr<Vector3df> _VECTOR3DF(float x, float y, float z);

// A snapshot of a text-keyed map's keys in the map's order, so that a caller can remove entries while
// it walks them.
template <class V, class C, class A>
std::vector<std::string> GetMapStringKeys(const std::map<std::string, V, C, A>& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// x, y and z joined by " | " (spaced, unlike Vector3df::ToString); "" for no vector.
std::string VectorToString(const Vector3df* v);

// The centroid, per component as the midpoint of b and c moved a third of the way back to a, in floats.
std::shared_ptr<Vector3df> TriangleCenter(const Vector3df& a, const Vector3df& b, const Vector3df& c);

// The signed angle in degrees, in the entity's own x-y plane, from its +y axis to the target's origin:
// positive on its -x side. Movers roll by it; the boxer picks its punching arm by its sign.
float DeltaRoll(TEntity* entity, TEntity* target);
