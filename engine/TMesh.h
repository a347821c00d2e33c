#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/TEntity.h"
#include "engine/TMatrix.h"

class TBone;
class TBrush;
class TColTree;
class TSurface;

// The entity that carries geometry: an ordered list of surfaces, the bounds and culling radius the
// camera pass asks for, the animation surfaces and bones of a skinned mesh, and the holder of its
// collision tree.
//
// NOTE: a mesh and every instance made from it by CopyEntity share one surface list (and so the
// surfaces and their brushes) and one collision-tree holder; each has its own transform, entity brush,
// bounds, surface count and animation surfaces. Positions are stored with z negated; the bounds'
// `min_z` and `max_z` are interface z.
class TMesh : public TEntity {
  public:
    using SurfaceList = std::vector<std::shared_ptr<TSurface>>;

    float min_x = 0, min_y = 0, min_z = 0;  // bounds in the mesh's own space, as last computed
    float max_x = 0, max_y = 0, max_z = 0;
    int no_surfs = 0;  // this mesh's surface count: the bound of the counting queries
    std::shared_ptr<SurfaceList> surf_list = std::make_shared<SurfaceList>();  // creation order
    SurfaceList anim_surf_list;  // skinned positions, one per surface of surf_list
    int no_bones = 0;            // stays 0; the bone count is bones.size()
    std::vector<TBone*> bones;   // the bones deforming the mesh, depth-first pre-order
    TMatrix mat_sp;              // a sprite's camera-facing world matrix
    std::shared_ptr<TColTree> col_tree;
    int reset_bounds = 1;  // 1: the next GetBounds recomputes the bounds
    SurfaceList md2_surfaces;

    TMesh();
    ~TMesh() override;

    // A new empty mesh under the parent (none: a root), class "Mesh".
    static TMesh* CreateMesh(TEntity* parent);
    // A model file as a hierarchy under the parent. A file named ".3ds" is read as ".b3d"; a missing
    // file gives a cube at the root of the scene.
    static TMesh* LoadAnimMesh(const std::string& file, TEntity* parent);
    // A model file collapsed into one new mesh under the parent, its nodes' transforms baked into the
    // vertices; none when the file holds no mesh.
    static TMesh* LoadMesh(const std::string& file, TEntity* parent);
    // A cube from -1 to 1 on each axis: one surface of 24 vertices (four per face) and 12 triangles.
    static TMesh* CreateCube(TEntity* parent);

    // An instance under the parent sharing this mesh's surfaces and collision tree; the subtree is copied.
    TMesh* CopyEntity(TEntity* parent) override;
    // Draws the mesh in the current camera pass.
    int Update() override;
    // Frees the subtree; the shared surfaces and collision tree stay for the instances.
    int FreeEntity() override;
    // The sphere about the middle of the bounds as they stand, |cull_radius| grown by the largest world
    // scale.
    int BoundingSphereNew(float& x, float& y, float& z, float& radius) override;
    // Sets the blend of the entity's brush and of every surface's brush.
    int EntityBlend(int blend) override;

    // A new empty surface with a copy of the brush (none: a default brush).
    TSurface* CreateSurface(const std::shared_ptr<TBrush>& brush);
    float MeshWidth();
    float MeshHeight();
    float MeshDepth();
    int CountSurfaces() const { return no_surfs; }
    // The surface numbered from 1 in surf_list; none outside it.
    TSurface* GetSurface(int index) const;
    // The first surface whose brush draws like the given one, or none.
    TSurface* FindSurface(const std::shared_ptr<TBrush>& brush) const;
    int CountVertices() const;
    int CountTriangles() const;
    // Lists the bones among the entity's descendants, depth-first pre-order, after `count` others.
    static int CopyBonesList(TEntity* ent, std::vector<TBone*>& list, int& count);
    // The geometry of this hierarchy (this mesh and every mesh below it, each baked by its world
    // matrix) appended to `mesh`, or to a new unlisted mesh when none is given.
    TMesh* CollapseAnimMesh(TMesh* mesh);
    static TMesh* CollapseChildren(TEntity* ent, TMesh* mesh);

    // Appends copies of this mesh's surfaces to the destination, merging each into the first surface
    // the destination had before whose brush draws alike.
    int AddMesh(TMesh* mesh);
    // Bakes a matrix into the positions (all four columns) and normals (its 3x3 part) of the surfaces.
    int TransformMesh(const TMatrix& matrix);

    // Recomputes the bounds and the automatic culling radius when they are stale.
    int GetBounds();
    // 1 when the mesh needs blending; marks the surfaces drawn blended.
    int Alpha();

  private:
    // Surface numbers 1..no_surfs that exist.
    std::vector<TSurface*> CountedSurfaces() const;
};
