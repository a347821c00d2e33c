/*
 * Sorts a mesh's triangles into a binary tree of boxes and uses it to find what a swept sphere
 * hits and whether two meshes cross. The constructor copies the arrays first, because the build
 * reads corners through them, then splits a list of triangle numbers recursively and also records
 * the leaves in a flat list. A sweep descends from the root, comparing boxes in the mesh's space
 * but testing triangles in world space. The mesh-to-mesh test skips the inner nodes and pairs the
 * two leaf lists. Both queries leave the tree unchanged.
 */
#include "engine/collision/MeshCollider.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/collision/Collision.h"
#include "engine/collision/TriTest.h"

bool BoxesOverlap(const Box& p, const Box& q) {
    return std::min(p.b.x, q.b.x) >= std::max(p.a.x, q.a.x) && std::min(p.b.y, q.b.y) >= std::max(p.a.y, q.a.y) &&
           std::min(p.b.z, q.b.z) >= std::max(p.a.z, q.a.z);
}

MeshCollider::MeshCollider(const MeshInfo& info) : vertices(info.verts), triangles(info.tris) {
    // The centres only serve the build; nothing reads them afterwards.
    std::vector<Vector> centres;
    centres.reserve(triangles.size());
    std::vector<int> all(triangles.size());
    std::iota(all.begin(), all.end(), 0);
    for (const Triangle& tri : triangles) centres.push_back((corner(tri, 0) + corner(tri, 1) + corner(tri, 2)) / 3.0f);
    root = createNode(all, centres);
}

Vector MeshCollider::corner(const Triangle& tri, int c) const {
    const float* p = vertices[tri.verts[c]].coords;
    return {p[0], p[1], p[2]};
}

std::unique_ptr<MeshCollider::Node> MeshCollider::createNode(const std::vector<int>& list,
                                                           const std::vector<Vector>& centres) {
    // Ends the recursion. 40 triangles split into 20 and 20, then into four leaves of 10.
    if (list.size() <= leafSize) return createLeaf(list);
    auto node = std::make_unique<Node>();
    node->box = nodeBox(list);
    const Vector extent = node->box.b - node->box.a;
    const float longest = std::max(extent.z, std::max(extent.y, extent.x));
    // On equal extents y goes before z, z before x.
    const int axis = longest == extent.y ? 1 : longest == extent.z ? 2 : 0;
    const auto key = [&](int tri) {
        const Vector& c = centres[tri];
        return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
    };
    // Equal coordinates keep their order in the list.
    std::vector<int> order = list;
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return key(p) < key(q); });
    // The cut is by count, not by coordinate, so both halves are non-empty even when all centres
    // coincide; 17 triangles give 8 and 9.
    const auto half = static_cast<std::ptrdiff_t>(order.size() / 2);
    node->left = createNode(std::vector<int>(order.begin(), order.begin() + half), centres);
    node->right = createNode(std::vector<int>(order.begin() + half, order.end()), centres);
    return node;
}

std::unique_ptr<MeshCollider::Node> MeshCollider::createLeaf(const std::vector<int>& list) {
    auto node = std::make_unique<Node>();
    node->box = nodeBox(list);
    node->triangles = list;
    // The raw pointer stays good after the return: ownership of the node moves to its parent, its
    // address does not.
    leaves.push_back(node.get());
    return node;
}

Box MeshCollider::nodeBox(const std::vector<int>& list) const {
    Box box;
    for (int tri : list)
        for (int c = 0; c < 3; ++c) box.extend(corner(triangles[tri], c));
    return box;
}

bool MeshCollider::collide(const Line& line, float radius, const Transform& transform,
                           Collision& collision) const {
    if (!root) return false;
    Box query(line);
    const Vector grow(radius, radius, radius);
    query.a -= grow;
    query.b += grow;
    // The inverse brings the world box into the mesh's space once, so no node box has to be
    // transformed on the way down. A rotation can make the result larger than needed, which costs
    // extra tests but loses no triangle.
    return visit(*root, -transform * query, line, radius, transform, collision);
}

bool MeshCollider::visit(const Node& node, const Box& local, const Line& line, float radius,
                         const Transform& transform, Collision& collision) const {
    if (!BoxesOverlap(local, node.box)) return false;
    // A mesh without triangles has a single leaf with an empty list, which lands here too; the
    // null checks on the children make it answer false.
    if (node.triangles.empty()) {
        // Both halves are visited: the nearest hit is decided by the collision, not by the order.
        const bool left = node.left && visit(*node.left, local, line, radius, transform, collision);
        // Computed before the || below, which would otherwise skip this half after a hit in the
        // left one.
        const bool right = node.right && visit(*node.right, local, line, radius, transform, collision);
        return left || right;
    }
    bool hit = false;
    for (int index : node.triangles) {
        const Triangle& tri = triangles[index];
        const Vector p0 = corner(tri, 0), p1 = corner(tri, 1), p2 = corner(tri, 2);
        Box triBox(p0, p0);
        triBox.extend(p1);
        triBox.extend(p2);
        if (!BoxesOverlap(local, triBox)) continue;
        // The corners go to world space, where the line and radius are given, so the sphere stays
        // a sphere even when the transform scales the mesh.
        if (collision.triangleCollide(line, radius, transform * p0, transform * p1, transform * p2)) {
            collision.surface = tri.surface;
            collision.index = tri.index;
            hit = true;
        }
    }
    return hit;
}

bool MeshCollider::intersects(const MeshCollider& other, const Transform& transform) const {
    if (!root || !other.root || !BoxesOverlap(transform * root->box, other.root->box)) return false;
    // Holds one leaf's corners; createNode's limit on the leaf size is what keeps the writes below
    // within bounds.
    Vector moved[leafSize][3];
    for (const Node* leaf : leaves) {
        const Box box = transform * leaf->box;
        bool filled = false;
        for (const Node* theirs : other.leaves) {
            if (!BoxesOverlap(box, theirs->box)) continue;
            // The leaf's corners are transformed at its first overlapping partner and reused for
            // the later ones; a leaf that meets none costs only its box.
            if (!filled) {
                for (std::size_t t = 0; t < leaf->triangles.size(); ++t)
                    for (int c = 0; c < 3; ++c) moved[t][c] = transform * corner(triangles[leaf->triangles[t]], c);
                filled = true;
            }
            for (std::size_t t = 0; t < leaf->triangles.size(); ++t) {
                for (int index : theirs->triangles) {
                    const Triangle& tri = other.triangles[index];
                    const Vector theirTri[3] = {other.corner(tri, 0), other.corner(tri, 1), other.corner(tri, 2)};
                    // A small triangle piercing the middle of a large one shows up only when the
                    // small one's edges are tested, so both orders are needed.
                    if (triTest(moved[t], theirTri) || triTest(theirTri, moved[t])) return true;
                }
            }
        }
    }
    return false;
}
