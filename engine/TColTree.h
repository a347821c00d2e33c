#pragma once

#include <memory>

class MeshCollider;
class TMesh;

// Holder of a mesh's collision triangle tree, shared by the mesh and its instances. The tree is built
// from the mesh's surfaces when a collision or pick test first needs it.
class TColTree {
  public:
    std::shared_ptr<MeshCollider> c_col_tree;  // none until built
    int reset_col_tree = 0;                    // 1: discard the tree before its next use

    // Makes sure the holder has a tree of the mesh's present surfaces: a stale tree is dropped and a
    // missing one built, in the mesh's own space and interface coordinates. Returns 0.
    int TreeCheck(const TMesh* mesh);
};
