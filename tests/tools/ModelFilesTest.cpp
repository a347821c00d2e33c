#include "tests/tools/B3DWalker.h"
#include "tests/tools/DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace toolstest {
namespace {

using V3 = std::array<double, 3>;
using Map = std::function<V3(V3)>;

const char* const modelFiles[] = {"models/body.b3d",      "models/body_hit.b3d",     "models/r_arm_resting.b3d",
                                  "models/r_arm_punch.b3d", "models/r_arm_hit.b3d", "models/r_arm_block.b3d",
                                  "models/ring.b3d"};

B3DContent Load(const std::string& file) {
    B3DContent content;
    std::string error;
    EXPECT_TRUE(WalkB3D(ReadBytes(AppFile(file)), content, error)) << file << ": " << error;
    return content;
}

V3 Pos(const B3DVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }
V3 Sub(V3 a, V3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(V3 a, V3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Cross(V3 a, V3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }

// The game turns the boxer files with RotateMesh(0,-90,0): file (a, b, c) becomes (c, b, -a).
V3 RightSide(V3 f) { return {f[2], f[1], -f[0]}; }
// The left arm is the same file with RotateMesh(180,-90,0): a further roll to (-x, -y, z).
V3 LeftSide(V3 f) {
    const V3 r = RightSide(f);
    return {-r[0], -r[1], r[2]};
}
// The ring state scales the ring by (1.5, 0.5, 1.5) and places it at (18, 0, -10).
V3 RingWorld(V3 m) { return {m[0] * 1.5 + 18, m[1] * 0.5, m[2] * 1.5 - 10}; }

struct Bounds {
    V3 lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    V3 hi{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    void Add(V3 p) {
        for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
    }
    bool Contains(V3 p, double margin) const {
        for (int i = 0; i < 3; ++i)
            if (p[i] < lo[i] + margin || p[i] > hi[i] - margin) return false;
        return true;
    }
};

// The bounds of the vertices one triangle chunk uses (each part of a model is its own chunk).
Bounds ChunkBounds(const B3DContent& m, const B3DTriangles& t, const Map& map) {
    Bounds b;
    for (const auto& tri : t.corners)
        for (int c : tri) b.Add(map(Pos(m.vertices[c])));
    return b;
}

Bounds ModelBounds(const B3DContent& m, const Map& map) {
    Bounds b;
    for (const auto& v : m.vertices) b.Add(map(Pos(v)));
    return b;
}

class EveryModel : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryModel, IsOneIdentityNodeWithOneMeshOfNormalsColoursAndOneUVSet) {
    const B3DContent m = Load(GetParam());
    EXPECT_EQ(m.version, 1);
    EXPECT_EQ(m.nodes, 1);
    EXPECT_EQ(m.meshes, 1);
    EXPECT_EQ(m.vertexChunks, 1);
    EXPECT_EQ(m.textureChunks, 0);
    EXPECT_EQ(m.nodeName, "");
    const std::array<float, 10> identity = {0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(m.nodeTransform, identity);
    EXPECT_EQ(m.meshBrush, -1);
    EXPECT_EQ(m.vertexFlags, 3);
    EXPECT_EQ(m.setCount, 1);
    EXPECT_EQ(m.setSize, 2);
    EXPECT_GT(m.vertices.size(), 0u);
    EXPECT_LT(m.vertices.size(), 65536u);
}

TEST_P(EveryModel, VerticesAreWhiteWithUnitNormalsAndSmallFirstCoordinate) {
    const B3DContent m = Load(GetParam());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const B3DVertex& v = m.vertices[i];
        ASSERT_LT(std::fabs(v.position[0]), 2048.f) << "vertex " << i;
        const double length = std::sqrt(Dot({v.normal[0], v.normal[1], v.normal[2]}, {v.normal[0], v.normal[1], v.normal[2]}));
        ASSERT_NEAR(length, 1.0, 1e-5) << "vertex " << i;
        ASSERT_EQ(v.colour, (std::array<float, 4>{1, 1, 1, 1})) << "vertex " << i;
    }
}

TEST_P(EveryModel, EachTriangleChunkUsesItsOwnContiguousRunOfVertices) {
    const B3DContent m = Load(GetParam());
    ASSERT_FALSE(m.triangleChunks.empty());
    int next = 0;
    for (size_t k = 0; k < m.triangleChunks.size(); ++k) {
        int lo = std::numeric_limits<int>::max(), hi = -1;
        std::vector<bool> used(m.vertices.size());
        for (const auto& tri : m.triangleChunks[k].corners) {
            for (int c : tri) {
                ASSERT_GE(c, 0);
                ASSERT_LT(c, static_cast<int>(m.vertices.size()));
                lo = std::min(lo, c), hi = std::max(hi, c);
                used[c] = true;
            }
        }
        EXPECT_EQ(lo, next) << "chunk " << k;
        for (int i = lo; i <= hi; ++i) EXPECT_TRUE(used[i]) << "chunk " << k << " leaves vertex " << i << " unused";
        next = hi + 1;
    }
    EXPECT_EQ(next, static_cast<int>(m.vertices.size()));
}

TEST_P(EveryModel, EveryFaceNormalPointsTheWayOfItsVertexNormals) {
    const B3DContent m = Load(GetParam());
    for (const auto& chunk : m.triangleChunks) {
        for (const auto& tri : chunk.corners) {
            const V3 p0 = Pos(m.vertices[tri[0]]), p1 = Pos(m.vertices[tri[1]]), p2 = Pos(m.vertices[tri[2]]);
            const V3 face = Cross(Sub(p1, p0), Sub(p2, p1));
            ASSERT_GT(Dot(face, face), 0) << "degenerate triangle " << tri[0] << "," << tri[1] << "," << tri[2];
            for (int c : tri) {
                const auto& n = m.vertices[c].normal;
                ASSERT_GT(Dot(face, {n[0], n[1], n[2]}), 0) << "triangle " << tri[0] << "," << tri[1] << "," << tri[2];
            }
        }
    }
}

// The outlines push every vertex out along normals recomputed by position: each part must be a
// closed solid. Welded by position, every edge of a part is used once in each direction.
TEST_P(EveryModel, EveryPartIsAClosedConsistentlyWoundSolid) {
    const B3DContent m = Load(GetParam());
    for (size_t k = 0; k < m.triangleChunks.size(); ++k) {
        std::map<std::array<float, 3>, int> weld;
        auto id = [&](int vertex) { return weld.emplace(m.vertices[vertex].position, static_cast<int>(weld.size())).first->second; };
        std::map<std::pair<int, int>, int> edges;
        for (const auto& tri : m.triangleChunks[k].corners)
            for (int i = 0; i < 3; ++i) ++edges[{id(tri[i]), id(tri[(i + 1) % 3])}];
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1) << "part " << k << " edge used twice the same way";
            const auto back = edges.find({edge.second, edge.first});
            ASSERT_TRUE(back != edges.end()) << "part " << k << " has an open edge";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModel, ::testing::ValuesIn(modelFiles));

TEST(BoxerModels, HavePlainWhiteSurfacesWithoutBrushes) {
    for (const char* file : modelFiles) {
        if (std::string(file) == "models/ring.b3d") continue;
        const B3DContent m = Load(file);
        EXPECT_TRUE(m.brushes.empty()) << file;
        for (const auto& chunk : m.triangleChunks) EXPECT_EQ(chunk.brush, -1) << file;
    }
}

TEST(BoxerModels, BodyStandsOnSolesAtMinusSevenAndHoldsTheBodySphere) {
    for (const char* file : {"models/body.b3d", "models/body_hit.b3d"}) {
        const Bounds b = ModelBounds(Load(file), RightSide);
        EXPECT_NEAR(b.lo[1], -7.0, 1e-4) << file;
        EXPECT_TRUE(b.Contains({0, 0, 0.5}, 0.3)) << file;
    }
    // The upright body's chest reaches the body sphere's front.
    EXPECT_GE(ModelBounds(Load("models/body.b3d"), RightSide).hi[2], 1.2 - 1e-4);
}

struct GloveCase {
    const char* file;
    double reach;  // the hit sphere's forward position
};

// The glove is the part whose bounds hold the pose's hit sphere centre; it must hold it on both
// sides once the game has turned the file.
TEST(BoxerModels, EveryGloveSurroundsItsHitSphereOnBothSides) {
    const GloveCase cases[] = {{"models/r_arm_resting.b3d", 1.25}, {"models/r_arm_punch.b3d", 4.0},
                               {"models/r_arm_hit.b3d", 6.5}, {"models/r_arm_block.b3d", 0.75}};
    for (const GloveCase& c : cases) {
        const B3DContent m = Load(c.file);
        for (double side : {1.0, -1.0}) {
            const Map map = side > 0 ? Map(RightSide) : Map(LeftSide);
            const V3 centre{side * 2.45, 0, c.reach};
            bool found = false;
            for (const auto& chunk : m.triangleChunks) {
                const Bounds b = ChunkBounds(m, chunk, map);
                // A glove: about 1.3 wide and 1.6 long around the centre.
                if (b.Contains(centre, 0.5) && b.hi[0] - b.lo[0] < 1.5) found = true;
            }
            EXPECT_TRUE(found) << c.file << (side > 0 ? " right" : " left");
        }
    }
}

TEST(BoxerModels, FullReachGloveCoversTheWholeHitSphere) {
    const B3DContent m = Load("models/r_arm_hit.b3d");
    EXPECT_GE(ModelBounds(m, RightSide).hi[2], 6.5 + 0.75);
    EXPECT_GE(ModelBounds(m, LeftSide).hi[2], 6.5 + 0.75);
}

TEST(BoxerModels, ArmsAreSymmetricAboutTheHorizontalPlane) {
    // The left arm is the right one rolled over, so a raised part would become a lowered one.
    for (const GloveCase& c : {GloveCase{"models/r_arm_resting.b3d", 0}, GloveCase{"models/r_arm_hit.b3d", 0}}) {
        const Bounds b = ModelBounds(Load(c.file), RightSide);
        EXPECT_NEAR(b.lo[1], -b.hi[1], 1e-4) << c.file;
    }
}

TEST(RingModel, SurfacesAreOpaqueTintsWithoutEffects) {
    const B3DContent m = Load("models/ring.b3d");
    ASSERT_EQ(m.brushes.size(), 4u);
    for (const B3DBrush& b : m.brushes) {
        EXPECT_EQ(b.alpha, 1.f) << b.name;
        EXPECT_TRUE(b.blend == 0 || b.blend == 1) << b.name;
        EXPECT_EQ(b.fx, 0) << b.name;
    }
    for (const auto& chunk : m.triangleChunks) {
        EXPECT_GE(chunk.brush, 0);
        EXPECT_LT(chunk.brush, 4);
    }
}

TEST(RingModel, FloorLiesAtMinusSevenInTheWorldAndTheWholeRingFitsTheOrthoView) {
    const Bounds world = ModelBounds(Load("models/ring.b3d"), RingWorld);
    EXPECT_NEAR(world.lo[0], -23.5, 1e-3);
    EXPECT_NEAR(world.hi[0], 23.5, 1e-3);
    EXPECT_NEAR(world.lo[2], -21, 1e-3);
    EXPECT_NEAR(world.hi[2], 21, 1e-3);
    EXPECT_LE(world.hi[2], 21.43);
    EXPECT_NEAR(world.hi[1], 1.2, 1e-3);  // post tops

    // The canvas is the first part: its top face is the floor.
    const B3DContent m = Load("models/ring.b3d");
    const Bounds canvas = ChunkBounds(m, m.triangleChunks[0], RingWorld);
    EXPECT_NEAR(canvas.hi[1], -7, 1e-4);
}

TEST(RingModel, InsideThePostsAndRopesNothingStandsAboveTheFloor) {
    // Boxers start at (-16.7, 0, 11) and (17.5, 0, -12.5) with a collision radius of 3 (so 20.5 and
    // 15.5 must be clear), and the first sweep runs from the origin.
    const B3DContent m = Load("models/ring.b3d");
    for (const auto& v : m.vertices) {
        const V3 w = RingWorld(Pos(v));
        if (w[1] > -7 + 1e-3) {
            ASSERT_FALSE(std::fabs(w[0]) < 21.35 && std::fabs(w[2]) < 18.85) << "vertex at " << w[0] << "," << w[1] << "," << w[2];
        }
    }
    // The ropes' inner faces stand at 21.78 and 19.28.
    for (const auto& chunk : m.triangleChunks) {
        if (chunk.brush != 3) continue;
        for (const auto& tri : chunk.corners) {
            for (int c : tri) {
                const V3 w = RingWorld(Pos(m.vertices[c]));
                ASSERT_TRUE(std::fabs(w[0]) > 21.78 - 1e-3 || std::fabs(w[2]) > 19.28 - 1e-3) << w[0] << "," << w[2];
            }
        }
    }
}

}  // namespace
}  // namespace toolstest
