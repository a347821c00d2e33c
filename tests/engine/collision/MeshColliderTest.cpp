// The triangle tree: its shape (leaf size, split axis and order) and that its queries find what a test
// of every triangle finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/collision/Collision.h"
#include "engine/collision/CollisionFunctions.h"
#include "engine/collision/MeshCollider.h"
#include "tests/engine/collision/TriangleSoup.h"

namespace {

using Soup = std::vector<std::array<Vector, 3>>;

// Small triangles in a row along one axis, their centres at 0, 1, 2 ...
Soup Row(int count, const Vector& step) {
    Soup tris;
    for (int i = 0; i < count; ++i) {
        const Vector c = step * static_cast<float>(i);
        tris.push_back({c + Vector(-0.1f, 0, 0), c + Vector(0.1f, 0, 0), c + Vector(0, 0.1f, 0.1f)});
    }
    return tris;
}

// Leaf sizes and how often each triangle is listed in a leaf.
void CountLeaves(const MeshCollider& tree, std::vector<int>& perTriangle, std::size_t& biggest) {
    perTriangle.assign(tree.triangles.size(), 0);
    biggest = 0;
    for (const MeshCollider::Node* leaf : tree.leaves) {
        biggest = std::max(biggest, leaf->triangles.size());
        for (int t : leaf->triangles) ++perTriangle[t];
    }
}

}  // namespace

TEST(MeshColliderShape, SixteenTrianglesMakeOneLeafSeventeenSplitEightAndNine) {
    const auto sixteen = TreeOf(Row(16, {1, 0, 0}));
    EXPECT_EQ(sixteen->leaves.size(), 1u);
    EXPECT_EQ(sixteen->root->triangles.size(), 16u);
    const auto seventeen = TreeOf(Row(17, {1, 0, 0}));
    ASSERT_TRUE(seventeen->root->triangles.empty());
    EXPECT_EQ(seventeen->root->left->triangles.size(), 8u);
    EXPECT_EQ(seventeen->root->right->triangles.size(), 9u);
}

TEST(MeshColliderShape, SplitsOnTheLongestAxisPreferringYThenZ) {
    struct Case {
        const char* what;
        Soup tris;
        int axis;  // 0 x, 1 y, 2 z
    };
    // Triangles on a cube's diagonal have equal extents on all axes: y. On a diagonal of the x-z plane
    // with a smaller y: z. Along x only: x.
    Case cases[] = {{"equal", Row(17, {1, 1, 1}), 1}, {"x and z", Row(17, {1, 0.5f, 1}), 2}, {"x", Row(17, {1, 0, 0}), 0}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shuffled, so that only the sort on the split axis puts the low half on the left.
        std::mt19937 random(7);
        std::shuffle(c.tris.begin(), c.tris.end(), random);
        const auto tree = TreeOf(c.tris);
        const auto coordinate = [&](const Vector& v) { return c.axis == 0 ? v.x : c.axis == 1 ? v.y : v.z; };
        float leftMax = -1e9f, rightMin = 1e9f;
        for (int t : tree->root->left->triangles.empty() ? tree->root->left->left->triangles
                                                          : tree->root->left->triangles)
            leftMax = std::max(leftMax, coordinate(c.tris[t][0]));
        for (int t : tree->root->right->triangles) rightMin = std::min(rightMin, coordinate(c.tris[t][0]));
        EXPECT_LT(leftMax, rightMin);
    }
}

TEST(MeshColliderShape, EqualCentresSplitInListOrder) {
    // Seventeen copies of one triangle: the first eight go left.
    const auto tree = TreeOf(Soup(17, {Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0)}));
    EXPECT_EQ(tree->root->left->triangles, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tree->root->right->triangles.front(), 8);
}

TEST(MeshColliderShape, NoTrianglesGiveAnEmptyLeafThatNothingReaches) {
    const auto tree = TreeOf({});
    ASSERT_EQ(tree->leaves.size(), 1u);
    EXPECT_TRUE(tree->root->triangles.empty());
    Collision collision;
    EXPECT_FALSE(tree->collide(Line({0, 0, -1}, {0, 0, 2}), 1, Transform(), collision));
}

TEST(MeshColliderShape, TrianglesNamingAMissingVertexAreLeftOut) {
    MeshInfo* info = C_NewMeshInfo();
    const float coords[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const int first[] = {0, 1, 2, 0, 1, 3, 0, 1, 2};
    C_AddSurface(info, 3, 3, first, coords, 1);
    // The second surface's corners count from 3; one that points back into the first is left out too.
    const int second[] = {3, 4, 5, 0, 4, 5};
    C_AddSurface(info, 2, 3, second, coords, 2);
    ASSERT_EQ(info->tris.size(), 3u);
    EXPECT_EQ(info->tris[0].index, 0);
    EXPECT_EQ(info->tris[1].index, 2);
    EXPECT_EQ(info->tris[2].surface, 2);
    EXPECT_EQ(info->tris[2].verts[0], 3);
    C_DeleteMeshInfo(info);
}

TEST(MeshColliderQuery, FindsWhatTestingEveryTriangleFinds) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> place(-50, 50), size(-2, 2), unit(-1, 1);
    Soup tris;
    for (int i = 0; i < 5000; ++i) {
        const Vector c(place(random), place(random), place(random));
        tris.push_back({c + Vector(size(random), size(random), size(random)),
                        c + Vector(size(random), size(random), size(random)),
                        c + Vector(size(random), size(random), size(random))});
    }
    const auto tree = TreeOf(tris);

    std::vector<int> perTriangle;
    std::size_t biggest = 0;
    CountLeaves(*tree, perTriangle, biggest);
    EXPECT_LE(biggest, 16u);
    EXPECT_EQ(std::count(perTriangle.begin(), perTriangle.end(), 1), 5000);

    // Turned, scaled and moved, so that the query box is carried into the tree's space.
    Transform frame(Matrix(Vector(0.8f, 0, -0.6f), Vector(0, 1.5f, 0), Vector(0.6f, 0, 0.8f)), Vector(3, -2, 5));
    const Transform toTree = -frame;
    int hits = 0;
    for (int sweep = 0; sweep < 1000; ++sweep) {
        const Line line(Vector(place(random), place(random), place(random)),
                        Vector(unit(random), unit(random), unit(random)) * 20.0f);
        const float radius = sweep % 4 == 0 ? 0.0f : 0.5f + (sweep % 3);
        Box reach(line);
        reach.a -= Vector(radius, radius, radius);
        reach.b += Vector(radius, radius, radius);
        reach = toTree * reach;
        // Every triangle, and every triangle whose own box the grown segment reaches.
        Collision byTree, byAll, byReach;
        const bool treeHit = tree->collide(line, radius, frame, byTree);
        bool allHit = false, reachHit = false;
        for (std::size_t t = 0; t < tris.size(); ++t) {
            const Vector p0 = frame * tris[t][0], p1 = frame * tris[t][1], p2 = frame * tris[t][2];
            if (byAll.triangleCollide(line, radius, p0, p1, p2)) {
                byAll.index = static_cast<int>(t);
                allHit = true;
            }
            Box own(tris[t][0], tris[t][0]);
            own.extend(tris[t][1]);
            own.extend(tris[t][2]);
            if (BoxesOverlap(reach, own) && byReach.triangleCollide(line, radius, p0, p1, p2)) {
                byReach.index = static_cast<int>(t);
                reachHit = true;
            }
        }
        ASSERT_EQ(treeHit, reachHit) << "sweep " << sweep;
        if (treeHit) {
            ++hits;
            EXPECT_EQ(byTree.time, byReach.time) << "sweep " << sweep;
            EXPECT_EQ(byTree.index, byReach.index) << "sweep " << sweep;
        }
        // Testing every triangle finds more only where a start within 0.001 of a plane lets a grazing move
        // hit it before the start (t < 0), beyond the segment's reach.
        if (allHit && byAll.time >= 0) {
            EXPECT_TRUE(treeHit) << "sweep " << sweep;
            EXPECT_EQ(byTree.time, byAll.time) << "sweep " << sweep;
            EXPECT_EQ(byTree.index, byAll.index) << "sweep " << sweep;
        }
    }
    // Enough sweeps hit something for the comparison to mean something.
    EXPECT_GT(hits, 100);
}

TEST(MeshColliderQuery, AQueryBoxThatOnlyTouchesANodeStillVisitsIt) {
    // The triangle's box ends at x = 0; a radius-1 sweep at x = -1 grows its box exactly to it and grazes
    // the triangle's edge.
    const auto tree = TreeOf({{Vector(0, -1, 0), Vector(0, 1, 0), Vector(1, 0, 0)}});
    Box query(Line({-1, 0, -5}, {0, 0, 10}));
    query.a -= Vector(1, 1, 1);
    query.b += Vector(1, 1, 1);
    EXPECT_TRUE(BoxesOverlap(query, tree->root->box));
    EXPECT_FALSE(BoxesOverlap(Box(Vector(-3, -1, -1), Vector(-0.0001f, 1, 1)), tree->root->box));
}

TEST(MeshColliderQuery, TreesIntersectOnlyWhenATriangleCrossesAnother) {
    const auto a = TreeOf({{Vector(-1, -1, 0), Vector(-1, 1, 0), Vector(1, 0, 0)}});
    const auto b = TreeOf({{Vector(0, 0, -1), Vector(0, 0.2f, 1), Vector(0.2f, 0, 1)}});
    EXPECT_TRUE(a->intersects(*b, Transform()));
    Transform away;
    away.v = Vector(0, 0, 5);
    EXPECT_FALSE(a->intersects(*b, away));
}
