#include "engine/collision/UpdateNormals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/collision/Vector.h"
#include "tests/engine/collision/GeomExpect.h"

using geomexpect::ExpectVector;

namespace {

// A surface's stored arrays, built vertex by vertex and triangle by triangle.
struct Surface {
    std::vector<float> coords;
    std::vector<std::uint16_t> tris;
    std::vector<float> norms;

    int Add(const Vector& p) {
        coords.insert(coords.end(), {p.x, p.y, p.z});
        return static_cast<int>(coords.size() / 3 - 1);
    }
    void Tri(int a, int b, int c) {
        tris.insert(tris.end(), {std::uint16_t(a), std::uint16_t(b), std::uint16_t(c)});
    }
    int Verts() const { return static_cast<int>(coords.size() / 3); }
    void Smooth() {
        norms.assign(coords.size(), -7.0f);
        C_UpdateNormals(static_cast<int>(tris.size() / 3), Verts(), tris.data(), coords.data(), norms.data());
    }
    Vector Normal(int v) const { return {norms[3 * v], norms[3 * v + 1], norms[3 * v + 2]}; }
};

Vector Axis(int axis, float length) {
    Vector v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = length;
    return v;
}

// One face of the cube from (-1,-1,-1) to (1,1,1) as a fan of four triangles around its centre, wound
// so that its normal points out: every corner is touched by two triangles of each face it lies on.
void AddCubeFace(Surface& s, int axis, float sign) {
    const Vector centre = Axis(axis, sign);
    Vector u = Axis((axis + 1) % 3, 1), v = Axis((axis + 2) % 3, 1);
    if (sign < 0) std::swap(u, v);  // u x v along the outward normal
    const int m = s.Add(centre);
    const int q0 = s.Add(centre - u - v), q1 = s.Add(centre + u - v);
    const int q2 = s.Add(centre + u + v), q3 = s.Add(centre - u + v);
    s.Tri(m, q0, q1);
    s.Tri(m, q1, q2);
    s.Tri(m, q2, q3);
    s.Tri(m, q3, q0);
}

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

TEST(UpdateNormals, CubeFacesApartKeepTheirFaceNormals) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Surface face;
            AddCubeFace(face, axis, sign);
            face.Smooth();
            for (int v = 0; v < face.Verts(); ++v) ExpectVector(face.Normal(v), Axis(axis, sign));
        }
}

TEST(UpdateNormals, CubeWeldedAtCornersSharesOneNormalPerCorner) {
    Surface cube;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) AddCubeFace(cube, axis, sign);
    cube.Smooth();
    const float third = 1.0f / std::sqrt(3.0f);
    for (int v = 0; v < cube.Verts(); ++v) {
        const Vector p(cube.coords[3 * v], cube.coords[3 * v + 1], cube.coords[3 * v + 2]);
        if (v % 5 == 0) {
            ExpectVector(cube.Normal(v), p);  // a face centre: only its own face touches it
        } else {
            // Three vertices (one per face) at each corner: all get the diagonal.
            ExpectVector(cube.Normal(v), {Sign(p.x) * third, Sign(p.y) * third, Sign(p.z) * third});
        }
    }
}

TEST(UpdateNormals, FlatGridPointsStraightUp) {
    Surface grid;
    constexpr int n = 4;
    for (int row = 0; row <= n; ++row)
        for (int col = 0; col <= n; ++col) grid.Add({float(col), 0, float(row)});
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const int a = row * (n + 1) + col, b = a + 1, c = a + n + 1, d = c + 1;
            // (c - a) x (b - c) = (0,0,1) x (1,0,-1) = (0, 1, 0).
            grid.Tri(a, c, b);
            grid.Tri(b, c, d);
        }
    grid.Smooth();
    for (int v = 0; v < grid.Verts(); ++v) ExpectVector(grid.Normal(v), {0, 1, 0});
}

TEST(UpdateNormals, FaceNormalIsAlongFirstEdgeCrossSecondEdge) {
    Surface s;
    s.Add({0, 0, 0});
    s.Add({1, 0, 0});
    s.Add({1, 0, 1});
    s.Tri(0, 1, 2);  // (1,0,0) x (0,0,1) = (0, -1, 0)
    s.Smooth();
    ExpectVector(s.Normal(0), {0, -1, 0});
    // The other corner order flips it.
    s.tris = {0, 2, 1};
    s.Smooth();
    ExpectVector(s.Normal(2), {0, 1, 0});
}

TEST(UpdateNormals, EveryTriangleWeighsTheSame) {
    // At the origin: two triangles of the face y = 0 (normal +y) and one of x = 0 (normal +x).
    Surface s;
    const int o1 = s.Add({0, 0, 0}), a = s.Add({0, 0, 1}), b = s.Add({1, 0, 1}), c = s.Add({1, 0, 0});
    s.Tri(o1, a, b);  // (0,0,1) x (1,0,0) = (0, 1, 0)
    s.Tri(o1, b, c);  // (1,0,1) x (0,0,-1) = (0, 1, 0)
    const int o2 = s.Add({0, 0, 0}), d = s.Add({0, 1, 0}), e = s.Add({0, 0, 5});
    s.Tri(o2, d, e);  // (0,1,0) x (0,-1,5) = (5, 0, 0): unit (1, 0, 0) whatever its size
    s.Smooth();
    const Vector expected = Vector(1, 2, 0).normalized();
    ExpectVector(s.Normal(o1), expected);
    ExpectVector(s.Normal(o2), expected);
}

TEST(UpdateNormals, FanAveragesDirectionsNotAreas) {
    // A fan round the origin: one large triangle in y = 0 (normal +y) and five small ones in x = 0
    // (normal +x). The plain average of six unit normals is (5, 1, 0) / |(5, 1, 0)|.
    Surface s;
    const int hub = s.Add({0, 0, 0});
    const int far1 = s.Add({0, 0, 100}), far2 = s.Add({100, 0, 0});
    s.Tri(hub, far1, far2);  // (0,0,100) x (100,0,-100) = (0, 10000, 0)
    for (int i = 0; i < 5; ++i) {
        const int p = s.Add({0, 0.01f, 0.01f * i}), q = s.Add({0, 0, 0.01f * i + 0.01f});
        s.Tri(hub, p, q);  // in x = 0, wound towards +x
    }
    s.Smooth();
    ExpectVector(s.Normal(hub), Vector(5, 1, 0).normalized());
}

TEST(UpdateNormals, PositionsWithinAMillionthShareASum) {
    Surface s;
    const int a = s.Add({0, 0, 0}), b = s.Add({0, 0, 1}), c = s.Add({1, 0, 0});
    s.Tri(a, b, c);  // normal +y
    const int near = s.Add({0.0000005f, 0, 0}), apart = s.Add({0.00001f, 0, 0});
    const int d = s.Add({0, 1, 0}), e = s.Add({0, 0, 1});
    s.Tri(near, d, e);  // normal +x, at a position within the tolerance of a
    s.Tri(apart, d, e);
    s.Smooth();
    const Vector shared = Vector(1, 1, 0).normalized();
    ExpectVector(s.Normal(a), shared);
    ExpectVector(s.Normal(near), shared);
    // Positions beyond the tolerance keep their own sums.
    EXPECT_GT(std::fabs(s.Normal(apart).y - shared.y), 0.1f);
}

// Positions each within the tolerance of the next form one position, in whatever order the triangles
// name them: the first and the last, 1.6e-6 apart, share the sum too.
TEST(UpdateNormals, AChainOfNearPositionsSharesOneSum) {
    for (const bool reversed : {false, true}) {
        Surface s;
        std::vector<int> corners;
        for (int k = 0; k < 3; ++k) {
            const float x = 0.0000008f * static_cast<float>(reversed ? 2 - k : k);
            const int at = s.Add({x, 0, 0});
            const Vector along = Axis(k, 1), across = Axis((k + 1) % 3, 1);
            s.Tri(at, s.Add(along), s.Add(across));  // a face of its own direction at each
            corners.push_back(at);
        }
        s.Smooth();
        for (int v : corners) ExpectVector(s.Normal(v), s.Normal(corners[0]));
        EXPECT_NEAR(s.Normal(corners[0]).length(), 1, 1e-6f);
    }
}

// Positions that are not numbers group with nothing and take no direction.
TEST(UpdateNormals, APositionThatIsNoNumberGetsZero) {
    Surface s;
    const int a = s.Add({0, 0, 0}), b = s.Add({0, 0, 1}), c = s.Add({1, 0, 0});
    s.Tri(a, b, c);
    const int lost = s.Add({std::nanf(""), 0, 0});
    s.Tri(lost, b, c);
    s.Smooth();
    ExpectVector(s.Normal(lost), {0, 0, 0}, 0);
    for (int v : {a, b, c}) ExpectVector(s.Normal(v), {0, 1, 0});
}

TEST(UpdateNormals, DegenerateAndUnusedVerticesGetZero) {
    Surface s;
    const int a = s.Add({0, 0, 0}), b = s.Add({1, 1, 1}), c = s.Add({2, 2, 2});
    s.Tri(a, b, c);  // collinear: no direction
    const int lone = s.Add({5, 5, 5});
    const int p = s.Add({0, 3, 0}), q = s.Add({0, 3, 1}), r = s.Add({1, 3, 0});
    s.Tri(p, q, r);                     // normal +y
    const int twin = s.Add({0, 3, 0});  // unused, at a used position
    s.Smooth();
    for (int v : {a, b, c, lone}) ExpectVector(s.Normal(v), {0, 0, 0}, 0);
    ExpectVector(s.Normal(p), {0, 1, 0});
    ExpectVector(s.Normal(twin), {0, 1, 0});
}

TEST(UpdateNormals, DegenerateTriangleLeavesItsNeighboursAlone) {
    Surface s;
    const int a = s.Add({0, 0, 0}), b = s.Add({0, 0, 1}), c = s.Add({1, 0, 0});
    s.Tri(a, b, c);
    s.Tri(a, a, b);  // zero area, shares two corners
    s.Smooth();
    for (int v : {a, b, c}) ExpectVector(s.Normal(v), {0, 1, 0});
}

TEST(UpdateNormals, CornerNumbersAboveThirtyTwoThousandAreUnsigned) {
    Surface s;
    for (int v = 0; v < 65536; ++v) s.Add({float(v % 256), float(v / 256), 0});
    // At (64, 156), (255, 255) and (0, 128): (191, 99, 0) x (-255, -127, 0) = (0, 0, 988).
    s.Tri(40000, 65535, 32768);
    s.Smooth();
    for (int v : {40000, 65535, 32768}) ExpectVector(s.Normal(v), {0, 0, 1});
    ExpectVector(s.Normal(0), {0, 0, 0}, 0);
}

TEST(UpdateNormals, TriangleNamingAMissingVertexIsPassedOver) {
    Surface s;
    const int a = s.Add({0, 0, 0}), b = s.Add({0, 0, 1}), c = s.Add({1, 0, 0});
    s.Tri(a, b, c);
    s.Tri(a, c, 3);  // there is no vertex 3
    s.Smooth();
    for (int v : {a, b, c}) ExpectVector(s.Normal(v), {0, 1, 0});
}

TEST(UpdateNormals, EmptySurfaceWritesNothing) {
    float untouched[3] = {4, 5, 6};
    C_UpdateNormals(0, 0, nullptr, nullptr, untouched);
    EXPECT_EQ(untouched[0], 4);
    EXPECT_EQ(untouched[2], 6);
}

namespace {

// A fan closed on itself by rounding: its last triangle's two end corners lie 1e-5 apart, so its face
// normal is noise. It may not turn its neighbours' normals; the corner that only it touches takes theirs.
TEST(UpdateNormals, ASliverAddsNothingAndItsLoneCornerTakesItsNeighboursNormal) {
    Surface s;
    const int a = s.Add({0, 0, 0}), b = s.Add({0, 0, 1}), c = s.Add({1, 0, 0});
    s.Tri(a, b, c);  // normal +y
    const int end = s.Add({1.00001f, 0, 0.00001f});
    s.Tri(c, a, end);  // 1e-5 wide, 1 long
    s.Smooth();
    for (int v : {a, b, c, end}) ExpectVector(s.Normal(v), {0, 1, 0});
    // Thin but sound, down to 1 : 2000 (a long rope's side is 1 : 300): it counts.
    for (const float width : {0.01f, 0.0005f}) {
        Surface t;
        const int p = t.Add({0, 0, 0}), q = t.Add({0, 0, width}), r = t.Add({1, 0, 0});
        t.Tri(p, q, r);
        t.Smooth();
        for (int v : {p, q, r}) ExpectVector(t.Normal(v), {0, 1, 0});
    }
}

}  // namespace
