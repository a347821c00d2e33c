/*
 * Finds when a moving sphere first touches a sphere, a triangle or a box. The tests treat the
 * mover as its centre point and grow the target by the radius, then solve for the time along the
 * line. Triangles and boxes try the flat face first and fall back to edgeTest for the rounded
 * borders. Candidates end in Collision::update, whose held time also lets the tests drop later
 * hits early.
 */
#include "engine/collision/Collision.h"

#include <cmath>
#include <optional>

#include "engine/collision/Plane.h"

namespace {

// The smaller root of a t^2 + b t + c = 0, taken in double precision to keep grazing contacts stable;
// none when there is no real root or a is 0.
std::optional<float> SmallerRoot(float a, float b, float c) {
    // a is 0 when the line does not move, or in edgeTest when it runs parallel to the edge.
    if (a == 0.0f) return std::nullopt;
    const float disc = b * b + c * (-4.0f * a);
    if (disc < 0.0f) return std::nullopt;
    const double root = std::sqrt(static_cast<double>(disc));
    const auto t1 = static_cast<float>((-static_cast<double>(b) + root) / (2.0 * a));
    const auto t2 = static_cast<float>((-static_cast<double>(b) - root) / (2.0 * a));
    return t1 < t2 ? t1 : t2;
}

// The four corner codes of each box face: minimum z, maximum x, maximum z, minimum x, maximum y,
// minimum y. Plane(c0, c1, c2) of each has its normal pointing out of the box.
constexpr int quads[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5}, {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};

bool Inside(const Plane& plane, const Vector& p) { return plane.n.dot(p) + plane.d >= 0.0f; }

}  // namespace

bool Collision::update(const Line& line, float t, const Vector& n) {
    // An equal time passes; a slightly negative one can too, if the start lies just behind the
    // surface.
    if (!std::isfinite(t) || t > time) return false;
    if (!(n.dot(n) > 0.0f) || !std::isfinite(n.dot(n))) return false;
    const Vector p = line * t;
    if (n.dot(line.d) >= 0.0f) return false;
    // Depth of the start behind the contact plane: with a movement of 10 straight at it, t =
    // -0.00005 gives -0.0005 and passes, t = -0.001 gives -0.01 and fails.
    if (n.dot(line.o) - n.dot(p) < -0.001f) return false;
    time = t;
    normal = n;
    return true;
}

bool Collision::sphereCollide(const Line& line, float radius, const Vector& centre, float destRadius) {
    const float r = radius + destRadius;
    const Vector e = line.o - centre;
    // Example: centres 5 apart, r = 1 and a movement of 10 straight at the target give a = 100, b
    // = -100, c = 24; the roots are 0.4 and 0.6, and 0.4 is the first touch.
    const auto t = SmallerRoot(line.d.dot(line.d), 2.0f * line.d.dot(e), e.dot(e) - r * r);
    if (!t || *t > time) return false;
    return update(line, *t, (e + line.d * *t).normalized());
}

bool Collision::triangleCollide(const Line& line, float radius, const Vector& p0, const Vector& p1,
                                const Vector& p2) {
    Plane face(p0, p1, p2);
    if (face.n.dot(line.d) >= 0.0f) return false;
    // Shifts the plane out by the radius, so that the centre can be tested as a point: with radius
    // 2 over a floor at y = 0 it is met at y = 2.
    face.d -= radius;
    const float t = face.t_intersect(line);
    if (t > time) return false;
    const Vector& n = face.n;
    // Planes standing on the three edges, facing inward; a point in front of all three is over the
    // triangle.
    const Plane e0(p0 + n, p1, p0), e1(p1 + n, p2, p1), e2(p2 + n, p0, p2);
    const Vector i = line * t;
    if (Inside(e0, i) && Inside(e1, i) && Inside(e2, i)) return update(line, t, n);
    if (!(radius > 0.0f)) return false;
    // All three are run before the results are joined, as a later edge may hold the nearer hit.
    const bool hit0 = edgeTest(p0, p1, n, e0.n, line, radius, *this);
    const bool hit1 = edgeTest(p1, p2, n, e1.n, line, radius, *this);
    const bool hit2 = edgeTest(p2, p0, n, e2.n, line, radius, *this);
    return hit0 || hit1 || hit2;
}

bool edgeTest(const Vector& a, const Vector& b, const Vector& faceNormal, const Vector& edgeNormal,
              const Line& line, float radius, Collision& collision) {
    const Vector e = (b - a).normalized();
    // Local frame: x along the edge plane's normal, y along the edge, z along the face normal.
    const auto local = [&](const Vector& q) {
        const Vector r = q - a;
        return Vector(edgeNormal.dot(r), e.dot(r), faceNormal.dot(r));
    };
    const Vector s = local(line.o);
    const Vector delta = local(line.o + line.d) - s;
    // The y part is left out, which treats the edge as an endless cylinder; the ends are sorted
    // out below.
    auto t = SmallerRoot(delta.x * delta.x + delta.z * delta.z, 2.0f * (delta.x * s.x + delta.z * s.z),
                         s.x * s.x + s.z * s.z - radius * radius);
    if (!t || *t > collision.time) return false;
    Vector i = s + delta * *t;
    // The sphere at b belongs to the next edge, which starts there.
    if (i.y > (b - a).length()) return false;
    Vector localNormal(i.x, 0.0f, i.z);
    // Before a, the cylinder's hit does not count: the sphere around a is solved with all three
    // axes.
    if (i.y < 0.0f) {
        t = SmallerRoot(delta.dot(delta), 2.0f * delta.dot(s), s.dot(s) - radius * radius);
        if (!t || *t > collision.time) return false;
        i = s + delta * *t;
        localNormal = i;
    }
    const Vector normal =
        (edgeNormal * localNormal.x + e * localNormal.y + faceNormal * localNormal.z).normalized();
    return collision.update(line, *t, normal);
}

bool Collision::boxCollide(const Line& line, float radius, const Box& box) {
    bool hit = false;
    for (const auto& quad : quads) {
        const Vector c0 = box.corner(quad[0]), c1 = box.corner(quad[1]);
        const Vector c2 = box.corner(quad[2]), c3 = box.corner(quad[3]);
        Plane face(c0, c1, c2);
        if (face.n.dot(line.d) >= 0.0f) continue;
        face.d -= radius;
        const float t = face.t_intersect(line);
        if (t > time) continue;
        const Vector& n = face.n;
        const Plane g0(c0 + n, c1, c0), g1(c1 + n, c2, c1), g2(c2 + n, c3, c2), g3(c3 + n, c0, c3);
        const Vector i = line * t;
        if (Inside(g0, i) && Inside(g1, i) && Inside(g2, i) && Inside(g3, i)) {
            // update stands before hit in the ||, so it runs even when an earlier face was struck.
            hit = update(line, t, n) || hit;
            continue;
        }
        if (!(radius > 0.0f)) continue;
        hit = edgeTest(c0, c1, n, g0.n, line, radius, *this) || hit;
        hit = edgeTest(c1, c2, n, g1.n, line, radius, *this) || hit;
        hit = edgeTest(c2, c3, n, g2.n, line, radius, *this) || hit;
        hit = edgeTest(c3, c0, n, g3.n, line, radius, *this) || hit;
    }
    return hit;
}
