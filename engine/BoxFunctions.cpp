#include "engine/BoxFunctions.h"

#include <initializer_list>
#include <limits>

namespace {

// The smaller of a and b to `low`, the other to `high`.
void Order(float a, float b, float& low, float& high) {
    low = a < b ? a : b;
    high = a < b ? b : a;
}

// Lowers the minimum or raises the maximum (or both) to take in v.
void TakeIn(float v, float& low, float& high) {
    if (v < low) low = v;
    if (v > high) high = v;
}

}  // namespace

int BoxFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float& minX, float& minY,
                  float& minZ, float& maxX, float& maxY, float& maxZ) {
    Order(x1, x2, minX, maxX);
    Order(y1, y2, minY, maxY);
    Order(z1, z2, minZ, maxZ);
    return 0;
}

int BoxFromTri(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
               float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) {
    // Start from the widest range a float has, so that no coordinate is out of reach.
    constexpr float largest = std::numeric_limits<float>::max();
    minX = minY = minZ = largest;
    maxX = maxY = maxZ = -largest;
    for (float x : {x1, x2, x3}) TakeIn(x, minX, maxX);
    for (float y : {y1, y2, y3}) TakeIn(y, minY, maxY);
    for (float z : {z1, z2, z3}) TakeIn(z, minZ, maxZ);
    return 0;
}

int BoxBoxIntersection(float minX1, float minY1, float minZ1, float maxX1, float maxY1, float maxZ1,
                       float minX2, float minY2, float minZ2, float maxX2, float maxY2, float maxZ2) {
    if (maxX1 < minX2 || minX1 > maxX2) return 0;
    if (maxY1 < minY2 || minY1 > maxY2) return 0;
    if (maxZ1 < minZ2 || minZ1 > maxZ2) return 0;
    return 1;
}

namespace {

// Squared distance from c to the range low..high on one axis.
float AxisGap(float c, float low, float high) {
    if (c < low) return (c - low) * (c - low);
    if (c > high) return (c - high) * (c - high);
    return 0.0f;
}

}  // namespace

int BoxSphereIntersection(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, float cx,
                          float cy, float cz, float radius) {
    const float gap = AxisGap(cx, minX, maxX) + AxisGap(cy, minY, maxY) + AxisGap(cz, minZ, maxZ);
    return gap <= radius * radius ? 1 : 0;
}
