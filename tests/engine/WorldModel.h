#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "engine/TEntity.h"

// An independent model of an entity's world matrix, in double precision with textbook matrices: the
// parent's world matrix times T(x, y, -z) * Ry(yaw) * Rx(-pitch) * Rz(roll) * S, rows by columns, from the
// entity's interface values (left-handed position, pitch, yaw, roll in degrees).
namespace worldmodel {

using M4 = std::array<std::array<double, 4>, 4>;  // [row][column]

inline M4 Identity() {
    M4 m{};
    for (int i = 0; i < 4; ++i) m[i][i] = 1;
    return m;
}

inline M4 Mul(const M4& a, const M4& b) {
    M4 p{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k) p[r][c] += a[r][k] * b[k][c];
    return p;
}

inline double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

inline M4 Translation(double x, double y, double z) {
    M4 m = Identity();
    m[0][3] = x, m[1][3] = y, m[2][3] = z;
    return m;
}

inline M4 Scaling(double x, double y, double z) {
    M4 m = Identity();
    m[0][0] = x, m[1][1] = y, m[2][2] = z;
    return m;
}

// A right-handed rotation that turns axis a towards axis b.
inline M4 Rotation(int a, int b, double degrees) {
    double c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
    M4 m = Identity();
    m[a][a] = c, m[a][b] = -s, m[b][a] = s, m[b][b] = c;
    return m;
}

inline M4 AboutX(double degrees) { return Rotation(1, 2, degrees); }
inline M4 AboutY(double degrees) { return Rotation(2, 0, degrees); }
inline M4 AboutZ(double degrees) { return Rotation(0, 1, degrees); }

// The world matrix from the local values the entity and its ancestors hold, read through the local getters.
inline M4 World(const TEntity* e) {
    if (!e) return Identity();
    M4 local = Mul(Translation(e->EntityX(0), e->EntityY(0), -e->EntityZ(0)),
                   Mul(AboutY(e->EntityYaw(0)),
                       Mul(AboutX(-e->EntityPitch(0)),
                           Mul(AboutZ(e->EntityRoll(0)),
                               Scaling(e->EntityScaleX(0), e->EntityScaleY(0), e->EntityScaleZ(0))))));
    return Mul(World(e->GetParent()), local);
}

// The entity's cached world matrix matches the model built from its and its ancestors' local values.
inline void ExpectWorldMatrix(const TEntity* e, double tolerance = 1e-4) {
    M4 expected = World(e);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(e->mat.grid[c][r], expected[r][c], tolerance)
                << "entity '" << e->EntityName() << "' grid[" << c << "][" << r << "]";
}

struct Vec3 {
    double x, y, z;
};

inline void ExpectVec(float x, float y, float z, const Vec3& expected, double tolerance = 1e-4) {
    EXPECT_NEAR(x, expected.x, tolerance);
    EXPECT_NEAR(y, expected.y, tolerance);
    EXPECT_NEAR(z, expected.z, tolerance);
}

inline void ExpectWorldPosition(const TEntity* e, const Vec3& expected, double tolerance = 1e-4) {
    ExpectVec(e->EntityX(1), e->EntityY(1), e->EntityZ(1), expected, tolerance);
}

inline void ExpectLocalPosition(const TEntity* e, const Vec3& expected, double tolerance = 1e-4) {
    ExpectVec(e->EntityX(0), e->EntityY(0), e->EntityZ(0), expected, tolerance);
}

}  // namespace worldmodel
