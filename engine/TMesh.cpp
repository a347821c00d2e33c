// TMesh: creation, instancing, freeing, surfaces and their queries, bounds and transparency.
#include "engine/TMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/TBone.h"
#include "engine/TBrush.h"
#include "engine/TColTree.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"

TMesh::TMesh() : col_tree(std::make_shared<TColTree>()) {}

TMesh::~TMesh() = default;

TMesh* TMesh::CreateMesh(TEntity* parent) {
    auto* mesh = new TMesh();
    mesh->class_name = "Mesh";
    mesh->Place(parent);
    return mesh;
}

namespace {

// An instance's own animation surface: its own positions and buffers, the source's bone data.
std::shared_ptr<TSurface> AnimationSurfaceCopy(const TSurface& source) {
    auto copy = std::make_shared<TSurface>();
    copy->no_verts = source.no_verts;
    copy->vert_coords = source.vert_coords;
    copy->vert_bone1_no = source.vert_bone1_no;
    copy->vert_bone2_no = source.vert_bone2_no;
    copy->vert_bone3_no = source.vert_bone3_no;
    copy->vert_bone4_no = source.vert_bone4_no;
    copy->vert_weight1 = source.vert_weight1;
    copy->vert_weight2 = source.vert_weight2;
    copy->vert_weight3 = source.vert_weight3;
    copy->vert_weight4 = source.vert_weight4;
    copy->vbo_enabled = source.vbo_enabled;
    copy->vert_array_size = source.vert_array_size;
    copy->tri_array_size = source.tri_array_size;
    copy->vmin = source.vmin;
    copy->vmax = source.vmax;
    return copy;
}

}  // namespace

TMesh* TMesh::CopyEntity(TEntity* parent) {
    auto* copy = new TMesh();
    CopyMeshInto(copy, parent);
    return copy;
}

void TMesh::CopyMeshInto(TMesh* copy, TEntity* parent) const {
    CopyInto(copy, parent);
    copy->auto_fade = auto_fade, copy->fade_near = fade_near, copy->fade_far = fade_far;
    copy->brush = brush ? brush->Copy() : std::make_shared<TBrush>();
    copy->anim = anim, copy->anim_render = anim_render, copy->anim_mode = anim_mode;
    copy->anim_time = anim_time, copy->anim_speed = anim_speed, copy->anim_seq = anim_seq;
    copy->anim_trans = anim_trans, copy->anim_dir = anim_dir;
    copy->anim_seqs_first = anim_seqs_first, copy->anim_seqs_last = anim_seqs_last;
    copy->no_seqs = no_seqs, copy->anim_update = anim_update;
    copy->min_x = min_x, copy->min_y = min_y, copy->min_z = min_z;
    copy->max_x = max_x, copy->max_y = max_y, copy->max_z = max_z;
    copy->no_surfs = no_surfs;
    copy->surf_list = surf_list;
    for (const auto& surface : anim_surf_list) copy->anim_surf_list.push_back(AnimationSurfaceCopy(*surface));
    copy->col_tree = col_tree;
    copy->reset_bounds = reset_bounds;
    int count = 0;
    CopyBonesList(copy, copy->bones, count);
}

int TMesh::FreeEntity() {
    TEntity::FreeEntity();
    anim_surf_list.clear();
    bones.clear();
    return 0;
}

int TMesh::EntityBlend(int blend) {
    TEntity::EntityBlend(blend);
    for (const auto& surface : *surf_list) {
        if (surface->brush) surface->brush->BrushBlend(blend);
    }
    return 0;
}

TSurface* TMesh::CreateSurface(const std::shared_ptr<TBrush>& brush) {
    auto surface = std::make_shared<TSurface>();
    if (brush) surface->brush = brush->Copy();
    surf_list->push_back(surface);
    ++no_surfs;
    reset_bounds = 1;
    col_tree->reset_col_tree = 1;
    return surface.get();
}

float TMesh::MeshWidth() {
    GetBounds();
    return max_x - min_x;
}

float TMesh::MeshHeight() {
    GetBounds();
    return max_y - min_y;
}

float TMesh::MeshDepth() {
    GetBounds();
    return max_z - min_z;
}

TSurface* TMesh::GetSurface(int index) const {
    if (index < 1 || index > static_cast<int>(surf_list->size())) return nullptr;
    return (*surf_list)[index - 1].get();
}

TSurface* TMesh::FindSurface(const std::shared_ptr<TBrush>& brush) const {
    for (const auto& surface : *surf_list) {
        if (TBrush::CompareBrushes(brush, surface->brush)) return surface.get();
    }
    return nullptr;
}

std::vector<TSurface*> TMesh::CountedSurfaces() const {
    std::vector<TSurface*> surfaces;
    for (int i = 1; i <= CountSurfaces(); ++i) {
        if (TSurface* surface = GetSurface(i)) surfaces.push_back(surface);
    }
    return surfaces;
}

int TMesh::CountVertices() const {
    int total = 0;
    for (const TSurface* surface : CountedSurfaces()) total += surface->CountVertices();
    return total;
}

int TMesh::CountTriangles() const {
    int total = 0;
    for (const TSurface* surface : CountedSurfaces()) total += surface->CountTriangles();
    return total;
}

int TMesh::CopyBonesList(TEntity* ent, std::vector<TBone*>& list, int& count) {
    for (TEntity* child : ent->child_list) {
        if (auto* bone = dynamic_cast<TBone*>(child)) {
            list.resize(++count);
            list.back() = bone;
        }
        CopyBonesList(child, list, count);
    }
    return 0;
}

int TMesh::GetBounds() {
    if (reset_bounds != 1) return 0;
    reset_bounds = 0;
    min_x = min_y = min_z = 1e9f;
    max_x = max_y = max_z = -1e9f;
    for (const auto& surface : *surf_list) {
        for (int v = 0; v < surface->CountVertices(); ++v) {
            const float x = surface->VertexX(v), y = surface->VertexY(v), z = surface->VertexZ(v);
            min_x = std::min(min_x, x), max_x = std::max(max_x, x);
            min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            min_z = std::min(min_z, z), max_z = std::max(max_z, z);
        }
    }
    // A negative radius was fixed by hand. -0 is not negative: MeshCullRadius(0) restores the automatic one.
    if (!(cull_radius < 0)) {
        const float r = std::max({max_x - min_x, max_y - min_y, max_z - min_z}) / 2;
        cull_radius = std::sqrt(3 * r * r);
    }
    return 0;
}

namespace {

bool NeedsBlending(const TBrush& b) {
    if (b.alpha < 1 || b.blend == TBrush::blendMultiply || b.blend == TBrush::blendAdd ||
        (b.fx & TBrush::fxForceAlpha))
        return true;
    return b.tex[0] && (b.tex[0]->flags & TTexture::flagAlpha);
}

}  // namespace

int TMesh::Alpha() {
    // Once set, `a` marks this and every later surface of the list.
    int a = brush && NeedsBlending(*brush) ? 1 : 0;
    for (const auto& surface : *surf_list) {
        if (surface->brush && NeedsBlending(*surface->brush)) a = 1;
        if (fade_alpha != 0) a = 1;
        // Written only on a change: every camera pass asks, and the answer rarely moves.
        if (surface->alpha_enable != a) surface->alpha_enable = a;
    }
    return a;
}

int TMesh::BoundingSphereNew(float& x, float& y, float& z, float& radius) {
    // The middle of the bounds as they stand, carried into the world by the world matrix (stored z is
    // negated): the sums of a point's TFormPoint, without its scratch matrix or its stored result, which
    // a render pass would otherwise overwrite under the caller.
    const float mx = min_x + (max_x - min_x) / 2, my = min_y + (max_y - min_y) / 2,
                mz = -(min_z + (max_z - min_z) / 2);
    const auto& g = mat.grid;
    float world[3];
    for (int r = 0; r < 3; ++r) world[r] = g[0][r] * mx + g[1][r] * my + g[2][r] * mz + g[3][r];
    x = world[0];
    y = world[1];
    z = -world[2];
    // Grown by the largest world scale, whatever its sign: a mirrored axis is as long as it was.
    radius = std::fabs(cull_radius) *
             std::max({std::fabs(EntityScaleX(1)), std::fabs(EntityScaleY(1)), std::fabs(EntityScaleZ(1))});
    return 0;
}
