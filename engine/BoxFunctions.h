#pragma once

// Axis-aligned box helpers on plain floats (minimum corner, then maximum corner).

// Per axis, the smaller of the two values to the minimum and the other to the maximum. Returns 0.
int BoxFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float& minX, float& minY,
                  float& minZ, float& maxX, float& maxY, float& maxZ);

// The box around three points. Returns 0.
int BoxFromTri(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
               float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ);

// 1 when the boxes overlap, touching included; else 0.
int BoxBoxIntersection(float minX1, float minY1, float minZ1, float maxX1, float maxY1, float maxZ1,
                       float minX2, float minY2, float minZ2, float maxX2, float maxY2, float maxZ2);

// 1 when the sphere reaches the box (distance from the centre to the box at most the radius); else 0.
int BoxSphereIntersection(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, float cx,
                          float cy, float cz, float radius);
