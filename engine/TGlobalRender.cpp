// The world update and the render loop: cameras in order, lights, culling, the render list and the
// accumulation-buffer anti-aliasing.
#include <GL/glew.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <list>
#include <utility>
#include <vector>

#include "engine/CameraPassReadAhead.h"
#include "engine/TAnimation.h"
#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TLight.h"
#include "engine/TMD2Animation.h"
#include "engine/TMesh.h"
#include "engine/TRenderStateGL.h"
#include "engine/UpdateCollisions.h"
#include "platform/Window.h"

int TGlobal::UpdateWorld(float step) {
    UpdateCollisions();
    // MD2 playback does not scale by the step, so only the key frames hold on a step that is no number.
    const bool finiteStep = TAnimation::AcceptsFinite("UpdateWorld", "step", step);
    // Hidden entities animate too; exactly one kind of step per entity.
    for (TEntity* ent : TEntity::entity_list) {
        if (ent->ismd2 == 0 && ent->anim != 0 && ent->anim_update == 1) {
            if (finiteStep) TAnimation::AnimateKeyFrames(ent, step);
        } else if (ent->ismd2 != 0 && ent->md2_anim == 1) {
            AnimateMD2Frames(ent);
        }
    }
    return 0;
}

namespace {

template <typename Step>
void WithoutScissor(Step step) {
    glDisable(GL_SCISSOR_TEST);
    step();
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace

int TGlobal::RenderWorld() {
    if (aa != 0) return RenderWorldAA();
    for (TCamera* cam : TCamera::cam_list) {
        if (!cam->Hidden()) RenderCamera(cam);
    }
    return 0;
}

int TGlobal::RenderWorldAA() {
    // Without an accumulation buffer every glAccum would fail; draw one plain pass instead.
    if (!platform::HasAccumBuffer()) {
        aa = 0;
        RenderWorld();
        aa = 1;
        return 0;
    }
    // The accumulation steps act on the whole window: the scissor box of the last camera, or a smaller
    // 2D viewport, would keep the other views out of the mean or leave last frame's sums in place.
    WithoutScissor([] { glClear(GL_ACCUM_BUFFER_BIT); });
    const int samples = ACSIZE;
    for (jitter = 0; jitter < samples; ++jitter) {
        for (TCamera* cam : TCamera::cam_list) {
            if (!cam->Hidden()) RenderCamera(cam);
        }
        WithoutScissor([] { glAccum(GL_ACCUM, 1.0f / static_cast<float>(ACSIZE)); });
    }
    jitter = 0;
    WithoutScissor([] { glAccum(GL_RETURN, 1.0f); });
    glFlush();
    return 0;
}

namespace {

// The part of the render list a mesh belongs to, in drawing order.
int RenderGroup(const TMesh* mesh) {
    if (mesh->order > 0) return 0;
    if (mesh->order < 0) return 3;
    return mesh->alpha_order > 0 ? 2 : 1;
}

// A mesh's place in the drawing order as two numbers, made once before the sort, so that the sort
// compares integers and reads no mesh: the group, then in it the order or the distance, highest first,
// then the place in entity order: later first for positive orders and opaque meshes, earlier first for
// transparent meshes and negative orders. No two meshes share a place, so no two keys are equal.
struct DrawingKey {
    std::uint64_t major;
    std::uint32_t minor;
    int place;
    bool operator<(const DrawingKey& o) const { return major != o.major ? major < o.major : minor < o.minor; }
};

DrawingKey KeyOf(const TMesh& mesh, int place) {
    const int group = RenderGroup(&mesh);
    std::uint32_t first = 0;  // the smallest first
    if (group == 0 || group == 3) {
        first = static_cast<std::uint32_t>(std::int64_t{std::numeric_limits<int>::max()} - mesh.order);
    } else if (group == 2) {
        // The distance is above 0 here, and a positive float's bits grow with it.
        first = ~std::bit_cast<std::uint32_t>(mesh.alpha_order);
    }
    const auto at = static_cast<std::uint32_t>(place);
    return {static_cast<std::uint64_t>(group) << 32 | first, group <= 1 ? ~at : at, place};
}

std::vector<DrawingKey> drawingKeys;  // the sort's work space, kept so that a frame allocates nothing

// Sorts drawingKeys, made for the meshes of `list`, and puts the meshes in drawing order, each beside its
// place before the sort in render_keys.
void SortByKeys(std::vector<TMesh*>& list) {
    std::sort(drawingKeys.begin(), drawingKeys.end());
    auto& keyed = TGlobal::render_keys;
    keyed.clear();
    for (const DrawingKey& key : drawingKeys)
        keyed.emplace_back(list[static_cast<std::size_t>(key.place)], key.place);
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].first;
}

}  // namespace

int TGlobal::RenderCamera(TCamera* cam) {
    cam->Update();
    for (TLight* light : TLight::light_list) light->Update();

    std::vector<TMesh*>& renderList = render_list;
    renderList.clear();
    render_sprites.clear();
    drawingKeys.clear();
    TMesh::ClearDraws();
    const std::vector<TMesh*>& meshes = PassMeshes();
    CameraPassReadAhead readAhead(meshes);
    for (std::size_t place = 0; place < meshes.size(); ++place) {
        readAhead.Step(place);
        TMesh* mesh = meshes[place];
        if (mesh->Hidden() || (mesh->brush && mesh->brush->alpha == 0)) continue;
        mesh->GetBounds();
        if (cam->EntityInFrustum(mesh) == 0) continue;
        if (mesh->auto_fade == 1) AutoFade(cam, mesh);
        mesh->alpha_order = mesh->Alpha() != 0 ? cam->EntityDistanceSquared(mesh) : 0.0f;
        // Its records and its sort key, made while the mesh is at hand, are numbered as its place in the
        // list.
        drawingKeys.push_back(KeyOf(*mesh, static_cast<int>(renderList.size())));
        mesh->RecordDraw();
        if (mesh->IsSprite()) render_sprites.push_back(mesh);
        renderList.push_back(mesh);
    }
    // The sort leaves render_keys in drawing order beside each mesh's place before it: its record.
    SortByKeys(renderList);
    // Only the sprites: a look at every mesh's type here would read each mesh once more.
    UpdateSprites(cam, render_sprites);
    // The meshes share what each leaves set; nothing else sends OpenGL calls until the pass ends.
    TRenderStateGL::BeginPass();
    TMesh::DrawRecorded(render_keys);
    TRenderStateGL::EndPass();
    return 0;
}

const std::vector<TMesh*>& TGlobal::PassMeshes() {
    // The list's links lead from one allocation to the next, so a walk of it waits for each in turn; an
    // array of the meshes lets the pass, and its read-ahead, see every one at once.
    if (pass_meshes_of != TEntity::entity_list_changes) {
        pass_meshes.clear();
        for (TEntity* ent : TEntity::entity_list)
            if (TMesh* mesh = ent->AsMesh()) pass_meshes.push_back(mesh);
        pass_meshes_of = TEntity::entity_list_changes;
    }
    return pass_meshes;
}

int TGlobal::AutoFade(TCamera* cam, TMesh* mesh) {
    const float d = cam->EntityDistance(mesh);
    if (d <= mesh->fade_near) {
        mesh->fade_alpha = 0;
    } else if (d < mesh->fade_far) {
        mesh->fade_alpha = (d - mesh->fade_near) / (mesh->fade_far - mesh->fade_near);
    } else {
        mesh->fade_alpha = 1;
    }
    return 0;
}

namespace {

// Inserts after the last entry (walking back from the end) that meets the test, or at the front.
template <typename Stop>
void InsertAfterLastMatch(std::list<TMesh*>& list, TMesh* mesh, Stop stop) {
    auto it = std::find_if(list.rbegin(), list.rend(), stop);
    list.insert(it.base(), mesh);
}

// Inserts before the first entry (walking forward from the front) that meets the test, or at the end.
template <typename Stop>
void InsertBeforeFirstMatch(std::list<TMesh*>& list, TMesh* mesh, Stop stop) {
    list.insert(std::find_if(list.begin(), list.end(), stop), mesh);
}

}  // namespace

void TGlobal::SortRenderList(std::vector<TMesh*>& list) {
    drawingKeys.clear();
    for (std::size_t i = 0; i < list.size(); ++i) drawingKeys.push_back(KeyOf(*list[i], static_cast<int>(i)));
    SortByKeys(list);
}

int TGlobal::RenderListAdd(TMesh* mesh, std::list<TMesh*>& list) {
    const int o = mesh->order;
    const float a = mesh->alpha_order;
    if (o > 0) {
        InsertBeforeFirstMatch(list, mesh, [o](TMesh* e) { return e->order <= o; });
    } else if (o < 0) {
        InsertAfterLastMatch(list, mesh, [o](TMesh* e) { return e->order >= o; });
    } else if (a > 0) {
        // A mesh of positive order is background, drawn without depth test; a transparent mesh walking
        // past it would be drawn first and then hidden behind it.
        InsertAfterLastMatch(list, mesh, [a](TMesh* e) {
            return e->order > 0 || (e->order == 0 && (e->alpha_order >= a || e->alpha_order == 0));
        });
    } else {
        InsertBeforeFirstMatch(list, mesh, [](TMesh* e) { return e->order <= 0; });
    }
    return 0;
}
