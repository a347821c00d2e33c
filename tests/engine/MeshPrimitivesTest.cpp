// The sphere, cylinder and cone: sizes, exact vertices for small counts, range tests and normals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TEntity.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"

namespace {

// Builds spheres, cylinders and cones over their accepted segment counts and checks sizes, exact
// vertices, facing and normals. The table of builders gives the range tests one way to make each
// shape, together with the formulas for its size. Small counts are compared vertex by vertex,
// while larger ones are checked by properties such as unit normals and outward faces. Vertex order
// matters throughout, since the expected triangles refer to vertices by number. Loops over many
// counts free their meshes as they go; the rest is left to the clearing after the test.
class Primitives : public ::testing::Test {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }
};

// An expected vertex in interface coordinates; u and v belong to texture set 0.
struct Vertex {
    float x, y, z, u, v;
};

// Every vertex of the surface in order, position and texture set 0, against the table.
void ExpectVertices(const TSurface* s, const std::vector<Vertex>& want) {
    // Fatal, because the loop runs over the surface's count and indexes the table with it.
    ASSERT_EQ(s->CountVertices(), static_cast<int>(want.size()));
    for (int i = 0; i < s->CountVertices(); ++i) {
        const Vertex& w = want[i];
        EXPECT_NEAR(s->VertexX(i), w.x, 1e-6f) << "vertex " << i;
        EXPECT_NEAR(s->VertexY(i), w.y, 1e-6f) << "vertex " << i;
        EXPECT_NEAR(s->VertexZ(i), w.z, 1e-6f) << "vertex " << i;
        EXPECT_NEAR(s->VertexU(i, 0), w.u, 1e-6f) << "vertex " << i;
        EXPECT_NEAR(s->VertexV(i, 0), w.v, 1e-6f) << "vertex " << i;
    }
}

// Corners are compared in order and not just as a set, since their order decides which way the
// triangle faces.
void ExpectTriangles(const TSurface* s, const std::vector<std::array<int, 3>>& want) {
    ASSERT_EQ(s->CountTriangles(), static_cast<int>(want.size()));
    for (int t = 0; t < s->CountTriangles(); ++t) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s->TriangleVertex(t, k), want[t][k]) << "triangle " << t;
    }
}

// The texture sets agree on every vertex.
void ExpectSetOneAlike(const TSurface* s) {
    // Meant for the cylinder and the cone. A sphere would fail it, as its caps leave set 1 at 0.
    for (int i = 0; i < s->CountVertices(); ++i) {
        EXPECT_EQ(s->VertexU(i, 1), s->VertexU(i, 0)) << "vertex " << i;
        EXPECT_EQ(s->VertexV(i, 1), s->VertexV(i, 0)) << "vertex " << i;
    }
}

// `low` and `high` are both accepted counts. `make` takes `solid` for all shapes so that the tests
// can loop over it, though the sphere ignores it.
struct Builder {
    std::string name;
    std::function<TMesh*(int segments, int solid)> make;
    int low, high;
    // Vertices and triangles of surface 1 and of surface 2 (solid 1) for s segments.
    std::function<std::array<int, 4>(int s)> sizes;
};

// A sphere of s segments has 2s columns, each with two caps of 3 vertices and s - 2 quads of 4:
// for s = 8 that is 16 * (6 + 24) = 480. Two segments are a special case with 4 vertices per
// column, 16 instead of the formula's 24. Cylinder and cone sides repeat the seam, hence s + 1
// ring vertices, and the cone has one apex vertex per segment. At 90 segments a sphere has 64,440
// vertices; at 91 it would have 65,884, past the 65,536 that 16-bit corners reach.
const std::vector<Builder> builders = {
    {"sphere", [](int s, int) { return CreateSphere(s, nullptr); }, 2, 90,
     [](int s) {
         return s == 2 ? std::array{16, 8, 0, 0} : std::array{8 * s * s - 4 * s, 4 * s * s - 4 * s, 0, 0};
     }},
    {"cylinder", [](int s, int solid) { return CreateCylinder(s, solid, nullptr); }, 3, 100,
     [](int s) {
         return std::array{2 * (s + 1), 2 * s, 2 * s, 2 * (s - 2)};
     }},
    {"cone", [](int s, int solid) { return CreateCone(s, solid, nullptr); }, 3, 100,
     [](int s) {
         return std::array{2 * s + 1, s, s + 1, s - 1};
     }},
};

TEST_F(Primitives, SizesFollowTheFormulasOverTheWholeRange) {
    for (const Builder& b : builders) {
        // Both ends of the range, the count next to the lower end, and an even and an odd one
        // between.
        for (int s : {b.low, b.low + 1, 8, 33, b.high}) {
            for (int solid : {0, 1, 2}) {
                SCOPED_TRACE(b.name + " " + std::to_string(s) + " solid " + std::to_string(solid));
                TMesh* mesh = b.make(s, solid);
                ASSERT_NE(mesh, nullptr);
                const auto want = b.sizes(s);
                // Only the value 1 makes a solid: 2 is treated like 0 and gives no second surface.
                const int surfaces = solid == 1 && b.name != "sphere" ? 2 : 1;
                ASSERT_EQ(mesh->CountSurfaces(), surfaces);
                EXPECT_EQ(mesh->GetSurface(1)->CountVertices(), want[0]);
                EXPECT_EQ(mesh->GetSurface(1)->CountTriangles(), want[1]);
                if (surfaces == 2) {
                    EXPECT_EQ(mesh->GetSurface(2)->CountVertices(), want[2]);
                    EXPECT_EQ(mesh->GetSurface(2)->CountTriangles(), want[3]);
                }
                EXPECT_EQ(EntityClass(mesh), "Mesh");
                // The surface comes with a brush equal to a default one, not with a null brush.
                EXPECT_EQ(TBrush::CompareBrushes(mesh->GetSurface(1)->brush, std::make_shared<TBrush>()), 1);
                // Keeps the many large meshes of these loops from piling up until the test ends.
                FreeEntity(mesh);
            }
        }
    }
}

// 91 or more sphere segments would need more vertices than one surface addresses.
TEST_F(Primitives, OutOfRangeCountsMakeNothing) {
    for (const Builder& b : builders) {
        for (int s : {-1, 0, b.low - 1, b.high + 1, 101, 1000}) {
            SCOPED_TRACE(b.name + " " + std::to_string(s));
            // The size is taken before the call to show that a refused count leaves no half-built
            // entity in the global list.
            const auto listed = TEntity::entity_list.size();
            EXPECT_EQ(b.make(s, 1), nullptr);
            EXPECT_EQ(TEntity::entity_list.size(), listed);
        }
    }
}

TEST_F(Primitives, ParentIsPassedOn) {
    TPivot* parent = CreatePivot(nullptr);
    EXPECT_EQ(CreateSphere(4, parent)->GetParent(), parent);
    EXPECT_EQ(CreateCylinder(4, 1, parent)->GetParent(), parent);
    EXPECT_EQ(CreateCone(4, 1, parent)->GetParent(), parent);
}

TEST_F(Primitives, TwoSegmentSphereIsAnOctahedron) {
    TSurface* s = CreateSphere(2, nullptr)->GetSurface(1);
    // Each column: its poles at the middle u of the column, then the equator points at its edges.
    ExpectVertices(s, {
                          {0, 1, 0, 0.875f, 0},
                          {0, -1, 0, 0.875f, 1},
                          {0, 0, 1, 1, 0.5f},
                          {1, 0, 0, 0.75f, 0.5f},
                          {0, 1, 0, 0.625f, 0},
                          {0, -1, 0, 0.625f, 1},
                          {1, 0, 0, 0.75f, 0.5f},
                          {0, 0, -1, 0.5f, 0.5f},
                          {0, 1, 0, 0.375f, 0},
                          {0, -1, 0, 0.375f, 1},
                          {0, 0, -1, 0.5f, 0.5f},
                          {-1, 0, 0, 0.25f, 0.5f},
                          {0, 1, 0, 0.125f, 0},
                          {0, -1, 0, 0.125f, 1},
                          {-1, 0, 0, 0.25f, 0.5f},
                          {0, 0, 1, 0, 0.5f},
                      });
    // Column c owns vertices 4c to 4c + 3: north pole, south pole, then its two equator points.
    // The upper triangle is (0, 2, 3) and the lower (3, 2, 1), turned round so that both face
    // outwards.
    ExpectTriangles(
        s,
        {{0, 2, 3}, {3, 2, 1}, {4, 6, 7}, {7, 6, 5}, {8, 10, 11}, {11, 10, 9}, {12, 14, 15}, {15, 14, 13}});
}

TEST_F(Primitives, SphereStartsWithItsCapsThenItsBands) {
    TSurface* s = CreateSphere(8, nullptr)->GetSurface(1);
    // One latitude step of 180 / 8 = 22.5 degrees: the first ring below the pole lies at height
    // cos with radius sin.
    const float sin = static_cast<float>(std::sin(22.5 * M_PI / 180)),
                cos = static_cast<float>(std::cos(22.5 * M_PI / 180));
    // North pole, south pole, then the first cap corners.
    EXPECT_NEAR(s->VertexU(0, 0), 1 - 1.0f / 32, 1e-6f);
    // The poles alternate in the buffer: vertex 0 is the north pole of the first column and vertex
    // 1 its south pole. The cap corners go on in that way, north on even and south on odd numbers.
    EXPECT_EQ(s->VertexY(0), 1);
    EXPECT_EQ(s->VertexV(1, 0), 1);
    EXPECT_NEAR(s->VertexX(2), 0, 1e-6f);
    EXPECT_NEAR(s->VertexY(2), cos, 1e-6f);
    EXPECT_NEAR(s->VertexZ(2), sin, 1e-6f);
    EXPECT_EQ(s->VertexU(2, 0), 1);
    EXPECT_EQ(s->VertexV(2, 0), 0.125f);
    EXPECT_NEAR(s->VertexY(3), -cos, 1e-6f);
    EXPECT_EQ(s->VertexV(3, 0), 1 - 0.125f);
    EXPECT_EQ(s->VertexU(3, 1), 0);  // caps keep set 1 at 0
    for (int k = 0; k < 3; ++k) {
        // The north cap uses the even vertices 0, 2, 4. The south cap takes 5, 3, 1, backwards,
        // because it is seen from below.
        EXPECT_EQ(s->TriangleVertex(0, k), (std::array{0, 2, 4})[k]);
        EXPECT_EQ(s->TriangleVertex(1, k), (std::array{5, 3, 1})[k]);
    }
    // The first band quad, after the 16 caps of 6 vertices: A, B at angle 90, C, D one step on.
    const int a = 96;
    EXPECT_NEAR(s->VertexY(a), cos, 1e-6f);
    EXPECT_NEAR(s->VertexY(a + 1), static_cast<float>(std::cos(45 * M_PI / 180)), 1e-6f);
    EXPECT_EQ(s->VertexV(a + 1, 0), 0.25f);
    // A column is 1 / 16 of the texture wide and u falls from 1, so C lies at 15 / 16.
    EXPECT_EQ(s->VertexU(a + 2, 0), 1 - 1.0f / 16);
    EXPECT_EQ(s->VertexU(a + 2, 1), 1 - 1.0f / 16);
    // The 16 columns put 2 cap triangles each in front, so band triangles start at 32.
    EXPECT_EQ(s->TriangleVertex(32, 0), a + 2);
    EXPECT_EQ(s->TriangleVertex(32, 1), a);
    EXPECT_EQ(s->TriangleVertex(33, 0), a + 3);
    // The seam: the last column ends where the first began, with u 0. Its last quad's D lies where the
    // first column's last B lies.
    const int last = s->CountVertices() - 1, firstColumnLastB = a + 4 * (8 - 3) + 1;
    // A column has 6 band quads; the last starts 20 vertices after `a`, and B is its second
    // vertex, number 117. The tolerance is wider than above because the two positions come from
    // angles a full turn apart.
    EXPECT_NEAR(s->VertexX(last), s->VertexX(firstColumnLastB), 1e-5f);
    EXPECT_NEAR(s->VertexY(last), s->VertexY(firstColumnLastB), 1e-5f);
    EXPECT_NEAR(s->VertexZ(last), s->VertexZ(firstColumnLastB), 1e-5f);
    // Same place, but u is 1 here and 0 at the other end. That is why the seam needs its own
    // vertices: sharing them would squeeze the whole texture into the last column.
    EXPECT_EQ(s->VertexU(firstColumnLastB, 0), 1);
    EXPECT_NEAR(s->VertexU(last, 0), 0, 1e-6f);
}

TEST_F(Primitives, ThreeSegmentCylinder) {
    TMesh* mesh = CreateCylinder(3, 1, nullptr);
    const float c = static_cast<float>(std::sqrt(3.0) / 2);
    // Angles 90, 210, 330, 450: x = -cos, z = sin.
    ExpectVertices(mesh->GetSurface(1), {
                                            {0, 1, 1, 1, 0},
                                            {c, 1, -0.5f, 2.0f / 3, 0},
                                            {-c, 1, -0.5f, 1.0f / 3, 0},
                                            {0, 1, 1, 0, 0},
                                            {0, -1, 1, 1, 1},
                                            {c, -1, -0.5f, 2.0f / 3, 1},
                                            {-c, -1, -0.5f, 1.0f / 3, 1},
                                            {0, -1, 1, 0, 1},
                                        });
    // Top ring 0 to 3, bottom ring 4 to 7. Vertices 3 and 7 repeat 0 and 4 in position but end the
    // texture at u 0.
    ExpectTriangles(mesh->GetSurface(1), {{1, 0, 4}, {5, 1, 4}, {2, 1, 5}, {6, 2, 5}, {3, 2, 6}, {7, 3, 6}});
    ExpectSetOneAlike(mesh->GetSurface(1));
    // Top and bottom corners alternate and the seam isn't repeated, so there are 6. The texture is
    // laid flat over the cap: u = 0.5 + x / 2 and v = 0.5 + z / 2, so z = -0.5 gives v 0.25.
    ExpectVertices(mesh->GetSurface(2), {
                                            {0, 1, 1, 0.5f, 1},
                                            {0, -1, 1, 0.5f, 1},
                                            {c, 1, -0.5f, 0.5f + c / 2, 0.25f},
                                            {c, -1, -0.5f, 0.5f + c / 2, 0.25f},
                                            {-c, 1, -0.5f, 0.5f - c / 2, 0.25f},
                                            {-c, -1, -0.5f, 0.5f - c / 2, 0.25f},
                                        });
    // The top cap runs forwards over the even vertices and the bottom one backwards over the odd
    // ones, so that they face up and down.
    ExpectTriangles(mesh->GetSurface(2), {{0, 2, 4}, {5, 3, 1}});
    ExpectSetOneAlike(mesh->GetSurface(2));
}

TEST_F(Primitives, ThreeSegmentCone) {
    TMesh* mesh = CreateCone(3, 1, nullptr);
    const float c = static_cast<float>(std::sqrt(3.0) / 2), third = 1.0f / 3;
    // The apex is repeated for each segment with u at the segment's middle: 5/6, 1/2 and 1/6. One
    // shared apex could hold only one u and would skew the texture.
    ExpectVertices(mesh->GetSurface(1), {
                                            {0, 1, 0, 1 - third / 2, 0},
                                            {0, -1, 1, 1, 1},
                                            {c, -1, -0.5f, 1 - third, 1},
                                            {0, 1, 0, 1 - 1.5f * third, 0},
                                            {-c, -1, -0.5f, 1 - 2 * third, 1},
                                            {0, 1, 0, 1 - 2.5f * third, 0},
                                            {0, -1, 1, 0, 1},
                                        });
    ExpectTriangles(mesh->GetSurface(1), {{2, 0, 1}, {4, 3, 2}, {6, 5, 4}});
    ExpectSetOneAlike(mesh->GetSurface(1));
    ExpectVertices(mesh->GetSurface(2), {
                                            {0, -1, 1, 0.5f, 1},
                                            {c, -1, -0.5f, 0.5f + c / 2, 0.25f},
                                            {-c, -1, -0.5f, 0.5f - c / 2, 0.25f},
                                            {0, -1, 1, 0.5f, 1},
                                        });
    // A fan around vertex 0. Vertex 3 repeats vertex 0's position, so the last triangle has two
    // corners in one place and no area.
    ExpectTriangles(mesh->GetSurface(2), {{2, 1, 0}, {3, 2, 0}});
}

// A triangle's face normal points away from the origin: its dot product with the triangle's centre.
float Outwards(const TSurface* s, int t) {
    float centre[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const int v = s->TriangleVertex(t, k);
        // Sums the corners without dividing by 3; only the sign of the result is used.
        centre[0] += s->VertexX(v), centre[1] += s->VertexY(v), centre[2] += s->VertexZ(v);
    }
    return s->TriangleNX(t) * centre[0] + s->TriangleNY(t) * centre[1] + s->TriangleNZ(t) * centre[2];
}

// A positive sign means outwards because the three shapes are convex and have the origin inside.
TEST_F(Primitives, EveryTriangleFacesOutwards) {
    for (const Builder& b : builders) {
        for (int segments : {b.low, 7, 16}) {
            TMesh* mesh = b.make(segments, 1);
            for (int n = 1; n <= mesh->CountSurfaces(); ++n) {
                const TSurface* s = mesh->GetSurface(n);
                // The cone base's last triangle closes the fan on itself and has no area to speak of.
                const int count = b.name == "cone" && n == 2 ? s->CountTriangles() - 1 : s->CountTriangles();
                for (int t = 0; t < count; ++t)
                    EXPECT_GT(Outwards(s, t), 0)
                        << b.name << " " << segments << " surface " << n << " triangle " << t;
            }
        }
    }
}

float Dot(const TSurface* s, int v, float x, float y, float z) {
    return s->VertexNX(v) * x + s->VertexNY(v) * y + s->VertexNZ(v) * z;
}

// A vector's dot product with itself is its squared length.
float Length(const TSurface* s, int v) {
    return std::sqrt(Dot(s, v, s->VertexNX(v), s->VertexNY(v), s->VertexNZ(v)));
}

TEST_F(Primitives, SphereNormalsPointAwayFromTheCentre) {
    for (int segments : {2, 3, 8, 24}) {
        const TSurface* s = CreateSphere(segments, nullptr)->GetSurface(1);
        for (int v = 0; v < s->CountVertices(); ++v) {
            EXPECT_NEAR(Length(s, v), 1, 1e-5f) << segments << " vertex " << v;
            // Unit position and unit normal: the cosine between them.
            EXPECT_GT(Dot(s, v, s->VertexX(v), s->VertexY(v), s->VertexZ(v)), segments == 2 ? 0.57f : 0.97f)
                << segments << " vertex " << v;
        }
        EXPECT_NEAR(s->VertexNY(0), 1, 1e-6f);  // the north pole straight up
    }
}

TEST_F(Primitives, CylinderSidesAreRoundAndItsCapsFlat) {
    TMesh* mesh = CreateCylinder(12, 1, nullptr);
    const TSurface* side = mesh->GetSurface(1);
    // With 12 segments the quad normals lie 15 degrees to either side of a ring vertex. Weighted 2
    // to 1 they leave about 5 degrees, cosine 0.996. A seam vertex that saw only its own quad
    // would stay at 15 degrees, cosine 0.966, and fail, so the two ends of the seam have to be
    // smoothed together.
    for (int v = 0; v < side->CountVertices(); ++v) {
        EXPECT_NEAR(side->VertexNY(v), 0, 1e-6f) << v;
        EXPECT_NEAR(Length(side, v), 1, 1e-5f) << v;
        // Each ring vertex touches two triangles of one quad and one of the next: nearly radial.
        EXPECT_GT(Dot(side, v, side->VertexX(v), 0, side->VertexZ(v)), 0.99f) << v;
    }
    // The caps are a surface of their own, so smoothing can't mix their normals with those of the
    // side at the shared rim.
    const TSurface* caps = mesh->GetSurface(2);
    for (int v = 0; v < caps->CountVertices(); ++v) {
        EXPECT_NEAR(caps->VertexNY(v), caps->VertexY(v), 1e-6f) << v;  // up on top, down below
    }
}

// Every count of every builder, solid or not: no vertex is left without a direction. Rounding puts the
// sphere's seam and the cone base's closing corner a little apart from where their columns began.
TEST_F(Primitives, EveryNormalIsUnitLengthAtEveryCount) {
    const TSurface* cube = CreateCube(nullptr)->GetSurface(1);
    for (int v = 0; v < cube->CountVertices(); ++v)
        EXPECT_NEAR(Length(cube, v), 1, 1e-5f) << "cube vertex " << v;
    for (const Builder& b : builders) {
        for (int segments = b.low; segments <= b.high; ++segments) {
            for (const int solid : {0, 1}) {
                // The sphere ignores `solid`, so a second round would repeat the first.
                if (b.name == "sphere" && solid == 1) continue;
                TMesh* mesh = b.make(segments, solid);
                // Counted per mesh, so a broken count reports one line instead of thousands. A
                // normal of length 0 differs from 1 by the full 1 and is counted.
                int bad = 0;
                for (int n = 1; n <= mesh->CountSurfaces(); ++n) {
                    const TSurface* s = mesh->GetSurface(n);
                    for (int v = 0; v < s->CountVertices(); ++v) bad += std::fabs(Length(s, v) - 1) > 1e-5f;
                }
                EXPECT_EQ(bad, 0) << b.name << " " << segments << " solid " << solid;
                FreeEntity(mesh);
            }
        }
    }
}

// Over every count: the base's closing triangle, of (nearly) no area, turns no other base normal, and
// the closing corner points down with the rest.
TEST_F(Primitives, ConeApexPointsUpAndItsBaseDown) {
    for (int segments = 3; segments <= 100; ++segments) {
        TMesh* mesh = CreateCone(segments, 1, nullptr);
        const TSurface* side = mesh->GetSurface(1);
        for (int v = 0; v < side->CountVertices(); ++v) {
            // Only apex vertices lie at y 1, and the value is assigned exactly, so the comparison
            // needs no tolerance. For the rim, 0.5 is the telling bound at 3 segments: a single
            // face normal gives 0.485 there, while the two neighbouring faces together give 0.894.
            if (side->VertexY(v) == 1)
                EXPECT_NEAR(side->VertexNY(v), 1, 1e-6f) << segments << " apex " << v;
            else
                EXPECT_GT(Dot(side, v, side->VertexX(v), 0, side->VertexZ(v)), 0.5f)
                    << segments << " rim " << v;
        }
        const TSurface* base = mesh->GetSurface(2);
        for (int v = 0; v < base->CountVertices(); ++v) {
            EXPECT_NEAR(base->VertexNY(v), -1, 1e-6f) << segments << " base " << v;
            // Exactly 0, without a tolerance: the slightest tilt taken over from the closing
            // triangle would show.
            EXPECT_EQ(base->VertexNX(v), 0) << segments << " base " << v;
            EXPECT_EQ(base->VertexNZ(v), 0) << segments << " base " << v;
        }
    }
}

}  // namespace
