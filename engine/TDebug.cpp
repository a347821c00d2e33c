// TDebug: world counts and the entity inspector with its overlays, markers and pages.
#include "engine/TDebug.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TFlarn2D.h"
#include "engine/TLight.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSprite.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "platform/Convert.h"
#include "platform/Input.h"

// The selection, page and overlays are static, so they carry over from one frame's call to the
// next, even when another entity is inspected.
int TDebug::cno = 0;
int TDebug::surf_no = 0;
int TDebug::info = 1;
int TDebug::show_ents = 1;
TMesh* TDebug::bounding_sphere = nullptr;
TMesh* TDebug::debug_mesh = nullptr;
TSurface* TDebug::debug_surf = nullptr;

namespace {

std::function<int(int)> keySource;

// The source is looked up at each call, so a replacement takes effect with the next key asked for.
int Hits(int key) { return keySource ? keySource(key) : platform::KeyHit(key); }

std::string F(float v) { return platform::FloatToText(v); }
std::string I(int v) { return std::to_string(v); }
void Line(int x, int y, const std::string& text) { TFlarn2D::Text(x, y, text); }

// Small values shown as 0, so that rounding noise reads as nothing.
std::string Small(float v) { return F(v > -0.0001f && v < 0.0001f ? 0.0f : v); }

// The world position of the middle of the mesh's stored bounds.
void BoundsCentre(TMesh* mesh, float& x, float& y, float& z) {
    // The middle is the minimum plus half the extent: -1 and 3 give -1 + 4 / 2 = 1. TFormPoint
    // leaves its result in statics shared by all callers, so it must be read before the next
    // transform.
    TEntity::TFormPoint(mesh->min_x + (mesh->max_x - mesh->min_x) / 2, mesh->min_y + (mesh->max_y - mesh->min_y) / 2,
                        mesh->min_z + (mesh->max_z - mesh->min_z) / 2, mesh, nullptr);
    x = TEntity::tformed_x, y = TEntity::tformed_y, z = TEntity::tformed_z;
}

// Draws one brush as a column at x. Each texture slot has a fixed block of 60 pixels, so slot 2
// starts at 240 + 120 = 360 and an empty slot leaves a gap instead of moving the later ones up.
void BrushBlock(int x, const TBrush& brush) {
    Line(x, 100, "Name: " + brush.name);
    Line(x, 120, "Red: " + F(brush.red));
    Line(x, 140, "Green: " + F(brush.green));
    Line(x, 160, "Blue: " + F(brush.blue));
    Line(x, 180, "Alpha: " + F(brush.alpha));
    Line(x, 200, "Blend: " + I(brush.blend));
    Line(x, 220, "FX: " + I(brush.fx));
    for (int k = 0; k < 4; ++k) {
        const auto& tex = brush.tex[k];
        if (!tex) continue;
        const std::string slot = "Tex" + I(k);
        Line(x, 240 + 60 * k, slot + " Name: " + tex->file);
        Line(x, 260 + 60 * k, slot + " Flags: " + I(tex->flags));
        Line(x, 280 + 60 * k, slot + " Blend: " + I(tex->blend));
    }
}

}  // namespace

void TDebug::SetKeySource(std::function<int(int)> source) { keySource = std::move(source); }

void TDebug::Reset() {
    cno = 0;
    surf_no = 0;
    info = 1;
    show_ents = 1;
    bounding_sphere = nullptr;
    debug_mesh = nullptr;
    debug_surf = nullptr;
}

// Only addresses are compared, so the entity's contents are not touched. The overlay surface goes
// with its mesh, because UpdateSurface tests the mesh alone before using both.
void TDebug::Forget(const TEntity* ent) {
    if (ent == bounding_sphere) bounding_sphere = nullptr;
    if (ent == debug_mesh) {
        debug_mesh = nullptr;
        debug_surf = nullptr;
    }
}

// The tests are independent, so an entity is counted under each class it derives from and the
// lines need not add up to the total. Bones are told by their class name instead of their type.
int TDebug::DebugWorld() {
    int entities = 0, cameras = 0, lights = 0, pivots = 0, meshes = 0, sprites = 0, bones = 0;
    for (const TEntity* ent : TEntity::entity_list) {
        ++entities;
        if (dynamic_cast<const TCamera*>(ent)) ++cameras;
        if (dynamic_cast<const TLight*>(ent)) ++lights;
        if (dynamic_cast<const TPivot*>(ent)) ++pivots;
        if (dynamic_cast<const TMesh*>(ent)) ++meshes;
        if (dynamic_cast<const TSprite*>(ent)) ++sprites;
        if (ent->class_name == "Bone") ++bones;
    }
    Line(0, 120, "Entities: " + I(entities));
    Line(0, 140, "Cameras: " + I(cameras));
    Line(0, 160, "Lights: " + I(lights));
    Line(0, 180, "Pivots: " + I(pivots));
    Line(0, 200, "Meshes: " + I(meshes));
    Line(0, 220, "Sprites: " + I(sprites));
    Line(0, 240, "Bones: " + I(bones));
    return 0;
}

// The order matters: the keys settle the entity first, then the surface within it, and only then
// are the overlays, markers and text made from that selection, so they agree within one frame.
TEntity* TDebug::DebugEntity(TEntity* ent, TCamera* camera) {
    if (!ent) return nullptr;
    int counter = 0;
    if (TEntity* shown = ent->GetChildFromAll(cno, counter)) shown->EntityColor(255, 255, 255);
    // A hit count is used as yes or no, so several hits between two calls still move the selection
    // by one step.
    if (Hits(keyNextEntity)) ++cno;
    if (Hits(keyPrevEntity)) --cno;
    const int descendants = TEntity::CountAllChildren(ent, 0);
    // The selection stops at both ends without wrapping: with 5 descendants, 6 becomes 5 and -1
    // becomes 0. This also pulls it back in range when descendants have gone or a smaller
    // hierarchy is inspected.
    cno = std::clamp(cno, 0, descendants);
    // The second search must count from 0 again, whatever the first one left in the counter.
    counter = 0;
    TEntity* selection = cno == 0 ? ent : ent->GetChildFromAll(cno, counter);
    if (!selection) selection = ent;
    TSurface* surface = nullptr;
    if (auto* mesh = dynamic_cast<TMesh*>(selection)) {
        if (Hits(keyPrevSurface)) --surf_no;
        if (Hits(keyNextSurface)) ++surf_no;
        // The upper limit is applied last, so a mesh without surfaces gives 0, while one with 3
        // turns 0 into 1 and 4 into 3. std::clamp would not do here, as its lower bound may not
        // exceed the upper one.
        surf_no = std::min(std::max(surf_no, 1), mesh->CountSurfaces());
        surface = mesh->GetSurface(surf_no);
    } else {
        surf_no = 0;
    }
    if (Hits(keyToggleOverlay)) show_ents = 1 - show_ents;
    UpdateBoundingSphere(selection);
    UpdateSurface(selection, surface);
    UpdateMarker(selection, camera);
    // If several page keys were hit since the last call, the highest page wins, because the loop
    // runs upwards and each hit overwrites the one before.
    for (int page = 1; page <= 5; ++page)
        if (Hits(keyFirstPage + page - 1)) info = page;
    Line(0, 0, "Entity: " + I(cno) + "/" + I(descendants) + ". Name: " + selection->EntityName() +
                   ". Class: " + selection->EntityClass());
    switch (info) {
        case 1: EntityInfo1(selection); break;
        case 2: EntityInfo2(selection, surface); break;
        case 3: EntityInfo3(selection, surface); break;
        default: EntityInfo4(selection, camera); break;
    }
    return selection;
}

// The sphere is made on first use and afterwards only hidden or shown, so one mesh serves each
// selection in turn.
int TDebug::UpdateBoundingSphere(TEntity* ent) {
    if (!bounding_sphere) {
        bounding_sphere = TMesh::CreateSphere(16, nullptr);
        bounding_sphere->EntityAlpha(0.25f);
        bounding_sphere->EntityColor(255, 0, 0);
    }
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (show_ents == 0 || !mesh) {
        bounding_sphere->HideEntity();
        return 0;
    }
    bounding_sphere->ShowEntity();
    float x = 0, y = 0, z = 0;
    BoundsCentre(mesh, x, y, z);
    // A mirrored axis is as long as it was: the largest absolute scale.
    const float scale = std::max({std::fabs(mesh->EntityScaleX(1)), std::fabs(mesh->EntityScaleY(1)),
                                  std::fabs(mesh->EntityScaleZ(1))});
    // The largest scale keeps the sphere around an unevenly scaled mesh: a cull radius of -2 with
    // scales 1, -3 and 2 gives 2 * 3 = 6.
    const float radius = std::fabs(mesh->cull_radius) * scale;
    bounding_sphere->PositionEntity(x, y, z, 1);
    bounding_sphere->ScaleEntity(radius, radius, radius, 0);
    return 0;
}

// Rebuilds the overlay from the selected surface on each call, so it follows a moving entity or
// changed vertices. The old triangles are cleared before the early return, so a hidden overlay
// holds none.
int TDebug::UpdateSurface(TEntity* ent, TSurface* surface) {
    if (!debug_mesh) {
        debug_mesh = TMesh::CreateMesh(nullptr);
        debug_surf = debug_mesh->CreateSurface(nullptr);
        debug_mesh->EntityColor(255, 0, 0);
        debug_mesh->EntityAlpha(0.5f);
        debug_mesh->EntityOrder(-99);
    } else {
        debug_surf->ClearSurface(1, 1);
    }
    if (show_ents == 0 || !surface) {
        debug_mesh->HideEntity();
        return 0;
    }
    debug_mesh->ShowEntity();
    for (int t = 0; t < surface->CountTriangles(); ++t) {
        int corners[3];
        for (int c = 0; c < 3; ++c) {
            const int v = surface->TriangleVertex(t, c);
            // The corners are stored as world positions, so the overlay needs no transform of its
            // own. Each triangle gets three new vertices and shares none: 10 triangles make 30.
            TEntity::TFormPoint(surface->VertexX(v), surface->VertexY(v), surface->VertexZ(v), ent, nullptr);
            corners[c] = debug_surf->AddVertex(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z, 0, 0, 0);
        }
        debug_surf->AddTriangle(corners[0], corners[1], corners[2]);
    }
    debug_mesh->PositionMesh(0, 0, 0);
    return 0;
}

// Draws an X at the middle of a mesh's bounds and an O at the entity's own position; the two fall
// together when the mesh is centred on its origin. The projected values are read before the camera
// projects the second point.
int TDebug::UpdateMarker(TEntity* ent, TCamera* camera) {
    if (!camera) return 0;
    // Only a mesh has bounds to mark.
    if (auto* mesh = dynamic_cast<TMesh*>(ent)) {
        float x = 0, y = 0, z = 0;
        BoundsCentre(mesh, x, y, z);
        camera->CameraProject(x, y, z);
        Line(platform::FloatToInt(camera->ProjectedX()), platform::FloatToInt(camera->ProjectedY()), "X");
    }
    camera->CameraProject(ent->EntityX(1), ent->EntityY(1), ent->EntityZ(1));
    Line(platform::FloatToInt(camera->ProjectedX()), platform::FloatToInt(camera->ProjectedY()), "O");
    return 0;
}

int TDebug::EntityInfo1(TEntity* ent) {
    Line(0, 40, "1. Entity Position Info");
    Line(0, 80, "Global:");
    const char* axes[3] = {"X: ", "Y: ", "Z: "};
    const char* angles[3] = {"Pitch: ", "Yaw: ", "Roll: "};
    for (int global = 1; global >= 0; --global) {
        // The world block starts at 100 and the local one at 260. Each has three position rows and
        // then three angle rows, so world pitch is at 100 + 60 = 160.
        const int top = global == 1 ? 100 : 260;
        const float position[3] = {ent->EntityX(global), ent->EntityY(global), ent->EntityZ(global)};
        const float rotation[3] = {ent->EntityPitch(global), ent->EntityYaw(global), ent->EntityRoll(global)};
        for (int k = 0; k < 3; ++k) {
            Line(0, top + 20 * k, axes[k] + Small(position[k]));
            Line(0, top + 60 + 20 * k, angles[k] + Small(rotation[k]));
        }
    }
    Line(0, 240, "Local:");
    // The raw world matrix, with the first index running across. The translation in grid[3] is
    // therefore the column at x = 300, and its z has the opposite sign to the global Z above,
    // since EntityZ negates it.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) Line(100 * c, 400 + 20 * r, Small(ent->mat.grid[c][r]));
    return 0;
}

int TDebug::EntityInfo2(TEntity* ent, TSurface* surface) {
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (!mesh) {
        Line(0, 80, "Entity is not a mesh!");
        return 0;
    }
    Line(0, 40, "2. Surface Info");
    // A mesh can be selected and still have no surface, so this is tested apart from the class.
    if (!surface) {
        Line(0, 80, "No surface");
        return 0;
    }
    Line(0, 80, "Surface " + I(surf_no) + "/" + I(mesh->CountSurfaces()));
    Line(0, 100, "Vertices: " + I(surface->CountVertices()) + "/" + I(mesh->CountVertices()));
    Line(0, 120, "Triangles: " + I(surface->CountTriangles()) + "/" + I(mesh->CountTriangles()));
    Line(0, 160, "Alpha Enabled: " + I(surface->alpha_enable));
    Line(0, 200, "Surf Vmin: " + I(surface->vmin));
    Line(0, 220, "Surf Vmax: " + I(surface->vmax));
    return 0;
}

int TDebug::EntityInfo3(TEntity* ent, TSurface* surface) {
    Line(0, 40, "3. Brush Info");
    if (!surface) {
        Line(0, 100, "No surface");
    } else {
        const auto* mesh = dynamic_cast<const TMesh*>(ent);
        // The surface comes from a mesh when DebugEntity calls; the fallback to 0 covers a direct
        // call with another kind of entity.
        Line(0, 80, "Surface " + I(surf_no) + "/" + I(mesh ? mesh->CountSurfaces() : 0) + " Brush:");
        if (surface->brush) {
            BrushBlock(0, *surface->brush);
        } else {
            Line(0, 100, "No brush");
        }
    }
    Line(200, 80, "Entity Brush:");
    // The entity's brush is drawn even without a surface, so this page also serves entities that
    // are not meshes.
    if (ent->brush) {
        BrushBlock(200, *ent->brush);
    } else {
        Line(200, 100, "No brush");
    }
    return 0;
}

int TDebug::EntityInfo4(TEntity* ent, TCamera* camera) {
    Line(0, 40, "3. Camera Info");
    // The camera is optional here as in UpdateMarker, so the page states its absence instead of
    // asking it about the view.
    if (camera) {
        Line(0, 80, "EntityInView: " + F(camera->EntityInView(ent)));
    } else {
        Line(0, 80, "Camera entity not specified!");
    }
    return 0;
}
