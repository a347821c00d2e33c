/*
 * Intersects a segment with a one-sided triangle, holding back every division until all tests have
 * passed.
 */
#include "engine/collision/SegmentTriangle.h"

#include "engine/collision/Vector.h"

namespace {

Vector At(const float p[3]) { return {p[0], p[1], p[2]}; }

}  // namespace

int C_IntersectSegmentTriangle(const float p[3], const float q[3], const float a[3], const float b[3],
                               const float c[3], float& u, float& v, float& w, float& t) {
    const Vector P = At(p), A = At(a);
    const Vector ab = At(b) - A, ac = At(c) - A, qp = P - At(q), ap = P - A;
    const Vector n = ab.cross(ac);
    const float k = qp.dot(n);
    // Zero means a parallel segment or a flat triangle, negative an approach from behind. With k
    // positive, the undivided t, v and w can be compared with k instead of 1.
    if (k <= 0) return 0;
    t = ap.dot(n);
    if (t < 0 || t > k) return 0;
    const Vector e = qp.cross(ap);
    v = ac.dot(e);
    if (v < 0 || v > k) return 0;
    w = -ab.dot(e);
    if (w < 0 || v + w > k) return 0;
    t /= k;
    v /= k;
    w /= k;
    u = 1 - v - w;
    return 1;
}
