#pragma once

#include <cstdint>

// Gives every vertex of one surface the direction of the summed unit normals of all triangles touching
// its position, so that vertices split at one position (for texturing or hard edges) share one normal.
// Works on the surface's stored arrays as they lie: `tris` holds 3 * noTris corner numbers, `coords`
// and `norms` 3 * noVerts floats; only `norms` is written, every vertex of it. Every triangle weighs the
// same; positions within 1e-6 on every axis, directly or through a chain of such neighbours, share a
// sum. A triangle of no area, or flatter than 1 : 10000, adds nothing; a position that only such
// triangles touch takes the normalised sum of their other corners' normals. A vertex whose sum is still
// zero (used by no triangle, or only by flat ones among themselves) gets (0, 0, 0), and so does one at a
// position that is not finite. A triangle naming a vertex beyond noVerts is passed over.
void C_UpdateNormals(int noTris, int noVerts, const std::uint16_t* tris, const float* coords, float* norms);
