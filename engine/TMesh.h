#pragma once

#include <memory>
#include <string>
#include <utility>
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
    int no_surfs = 0;      // this mesh's surface count: the bound of the counting queries
    int reset_bounds = 1;  // 1: the next GetBounds recomputes the bounds
    std::shared_ptr<SurfaceList> surf_list = std::make_shared<SurfaceList>();  // creation order
    SurfaceList anim_surf_list;  // skinned positions, one per surface of surf_list
    int no_bones = 0;            // stays 0; the bone count is bones.size()
    std::vector<TBone*> bones;   // the bones deforming the mesh, depth-first pre-order
    TMatrix mat_sp;              // a sprite's camera-facing world matrix
    std::shared_ptr<TColTree> col_tree;
    SurfaceList md2_surfaces;

    TMesh();
    TMesh* AsMesh() override { return this; }
    // A sprite faces its camera and is drawn with the matrix that camera's pass builds.
    virtual bool IsSprite() const { return false; }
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
    // A sphere of radius 1 in one surface; none for fewer than 2 segments or for more than fit one
    // surface's 65,536 vertices (90 is the most).
    static TMesh* CreateSphere(int segments, TEntity* parent);
    // A cylinder of radius 1 from y -1 to 1: the side, and with solid 1 a second surface of both caps;
    // none outside 3..100 segments.
    static TMesh* CreateCylinder(int segments, int solid, TEntity* parent);
    // A cone with its base of radius 1 at y -1 and its apex at y 1: the side, and with solid 1 a second
    // surface of the base; none outside 3..100 segments.
    static TMesh* CreateCone(int segments, int solid, TEntity* parent);

    // An instance under the parent sharing this mesh's surfaces and collision tree; the subtree is copied.
    TMesh* CopyEntity(TEntity* parent) override;
    // Draws the mesh in the current camera pass.
    int Update() override;
    // A camera pass draws in two steps: each mesh is recorded while the cull pass has it at hand (the
    // number returned counts from 0 since ClearDraws), then the records are drawn in the order given by
    // those numbers, as Update one mesh after another would. Nothing may change the recorded meshes
    // between the two but a sprite's matrix.
    static void ClearDraws();
    int RecordDraw();
    static void DrawRecorded(const std::vector<std::pair<TMesh*, int>>& order);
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

    // A new mesh under the parent holding copies of this mesh's surfaces, one surface for each.
    TMesh* CopyMesh(TEntity* parent);
    // Appends copies of this mesh's surfaces to the destination, merging each into the first surface
    // the destination had before whose brush draws alike and that has room for it under 65,536
    // vertices; otherwise into a new surface with a copy of the brush. The destination may be this
    // mesh or an instance of it: what stands before the call is appended once.
    int AddMesh(TMesh* mesh);
    // Turns every surface inside out: the winding of each triangle and the direction of each normal.
    int FlipMesh();
    // Paints every surface's brush with the given brush's values and textures (not its frame).
    int PaintMesh(const std::shared_ptr<TBrush>& brush);
    // Fits the vertices into the box from (x, y, z) to (x + width, y + height, z + depth); uniform 1
    // keeps the mesh's proportions, centred in the box. An axis of box size 0 is left as it is.
    int FitMesh(float x, float y, float z, float width, float height, float depth, int uniform);
    // Multiplies the positions; normals stay as they are.
    int ScaleMesh(float x, float y, float z);
    // Turns the positions and normals as an entity of these angles would be turned.
    int RotateMesh(float pitch, float yaw, float roll);
    // Moves the positions by an offset.
    int PositionMesh(float x, float y, float z);
    // Smooths the normals within each surface: vertices at one position share one normal.
    int UpdateNormals();
    // Bakes a matrix into the positions (all four columns) and normals (its 3x3 part) of the surfaces.
    int TransformMesh(const TMatrix& matrix);

    // An MD2 file as a new mesh (TMD2Loader::LoadMD2).
    static TMesh* LoadMD2(const std::string& file);
    // Blends the two key-frame surfaces around md2_time into the first surface, positions and normals.
    int SetMD2Frame();
    static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
    // Key-frame surface `number`, from 1 (frame number - 1), or none.
    TSurface* Getmd2Surface(int number) const;

    // Recomputes the bounds and the automatic culling radius when they are stale.
    int GetBounds();
    // 1 when the mesh needs blending; marks the surfaces drawn blended.
    int Alpha();

  protected:
    // The steps of CopyEntity on a new `copy` of this mesh's class: the entity's, then the brush copy,
    // animation state, bounds, the shared surfaces and collision tree, and the copied bones.
    void CopyMeshInto(TMesh* copy, TEntity* parent) const;

  private:
    // Surface numbers 1..no_surfs that exist.
    std::vector<TSurface*> CountedSurfaces() const;
    // After positions changed: the counted surfaces' buffers named by `dirty`, the bounds and the tree.
    void VerticesMoved(int dirty);
};
