#pragma once

#include <memory>
#include <vector>

#include "engine/collision/Box.h"
#include "engine/collision/Line.h"
#include "engine/collision/Transform.h"
#include "engine/collision/Vector.h"

struct Collision;
struct MeshInfo;

// A mesh's triangles in a tree of axis-aligned boxes, in the mesh's own space: leaves of at most 16
// triangles, split at the median of the triangle centres along the box's longest axis. A sweep visits
// only the triangles whose boxes its grown segment box reaches.
class MeshCollider {
  public:
    static constexpr int leafSize = 16;

    struct Vertex {
        float coords[3];
    };
    struct Triangle {
        int surface;   // 1-based surface number of the mesh
        int verts[3];  // into `vertices`, corners in the order they were added
        int index;     // 0-based triangle number within that surface
    };
    struct Node {
        Box box;  // around every corner of the node's triangles
        std::unique_ptr<Node> left, right;
        std::vector<int> triangles;  // into `triangles`; empty in an inner node
    };

    // Builds the tree over a copy of the info's vertices and triangles.
    explicit MeshCollider(const MeshInfo& info);

    // Sweeps a sphere of `radius` along `line` (world space) against every reachable triangle, the tree's
    // space carried to the world by `transform`. Each accepted hit updates `collision` with its surface
    // and triangle. True when at least one hit was accepted.
    bool collide(const Line& line, float radius, const Transform& transform, Collision& collision) const;
    // Whether a triangle of this tree, carried by `transform` into the other's space, crosses one of the
    // other's.
    bool intersects(const MeshCollider& other, const Transform& transform) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::unique_ptr<Node> root;
    std::vector<Node*> leaves;  // every leaf in creation order

  private:
    std::unique_ptr<Node> createNode(const std::vector<int>& list, const std::vector<Vector>& centres);
    std::unique_ptr<Node> createLeaf(const std::vector<int>& list);
    Box nodeBox(const std::vector<int>& list) const;
    Vector corner(const Triangle& tri, int c) const;
    bool visit(const Node& node, const Box& local, const Line& line, float radius, const Transform& transform,
               Collision& collision) const;
};

// The tree's input, appended surface by surface.
struct MeshInfo {
    std::vector<MeshCollider::Triangle> tris;
    std::vector<MeshCollider::Vertex> verts;
};

// Whether two boxes overlap on every axis; touching counts.
bool BoxesOverlap(const Box& p, const Box& q);
