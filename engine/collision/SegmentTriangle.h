#pragma once

// Whether the segment p -> q crosses the triangle a, b, c from its front (the side (b - a) x (c - a)
// points to). On a hit returns 1 with t the segment parameter of the crossing and u, v, w its
// barycentric weights (the point is u*a + v*b + w*c); else 0. t, v and w are written as soon as each is
// known, also when the test then fails; u only on a hit.
int C_IntersectSegmentTriangle(const float p[3], const float q[3], const float a[3], const float b[3],
                               const float c[3], float& u, float& v, float& w, float& t);
