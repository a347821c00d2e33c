// The draw of one mesh: per surface the merged material, blending, effect flags, texture layers and one
// indexed draw, from vertex buffers or from the surface's arrays.
#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "engine/CacheAsk.h"
#include "engine/TBrush.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TRenderStateGL.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "platform/Window.h"

namespace {

// A missing brush draws as a default one.
const TBrush& BrushOf(const std::shared_ptr<TBrush>& brush) {
    static const TBrush defaults;
    return brush ? *brush : defaults;
}

// Blending, effects and the material: what every surface draw sets first.
struct SurfaceLook {
    bool blended;
    int blend, fx;
    GLfloat color[4];
    GLfloat shine;
    bool operator==(const SurfaceLook&) const = default;
};

// The entity brush merged over the surface brush, for a surface blended or not, written into `look` field
// by field: a look returned whole is read back before its stores have landed, which the camera pass, making
// one for every surface, would wait on.
void SetLook(SurfaceLook& look, const TSurface& surf, const TBrush& e, const TBrush& s, float fadeAlpha) {
    look.blended = surf.alpha_enable == 1;
    look.blend = e.blend != 0 ? e.blend : s.blend;
    look.fx = e.fx | s.fx;
    look.color[0] = e.red * s.red;
    look.color[1] = e.green * s.green;
    look.color[2] = e.blue * s.blue;
    look.color[3] = e.alpha * s.alpha - fadeAlpha;
    look.shine = e.shine != 0 ? e.shine : s.shine;
    if (look.shine != 0 && s.shine != 0) look.shine *= s.shine;
}

void SetLook(SurfaceLook& look, const TMesh& mesh, const TSurface& surf) {
    SetLook(look, surf, BrushOf(mesh.brush), BrushOf(surf.brush), mesh.fade_alpha);
}

// The texture layers of the entity brush over the surface brush; only the first `count` slots are set.
struct Layers {
    int count;
    TTexture* tex[TBrush::slotCount];
    int frame[TBrush::slotCount];
};

int LayerCount(const TBrush& e, const TBrush& s) { return std::max(e.no_texs, s.no_texs); }

Layers MergeLayers(const TBrush& e, const TBrush& s) {
    Layers m;
    m.count = LayerCount(e, s);
    // Only the layers drawn are read: the slots beyond stay untouched, which keeps the draw of an
    // untextured mesh off the brushes' texture slots.
    for (int n = 0; n < std::min(m.count, TBrush::slotCount); ++n) {
        const bool fromEntity = e.tex[n] != nullptr;
        m.tex[n] = fromEntity ? e.tex[n].get() : s.tex[n].get();
        m.frame[n] = fromEntity ? e.tex_frame : s.tex_frame;
    }
    return m;
}

using State = TRenderStateGL;

// A group of state calls made with `values`, and the state record's count of changes just after. While
// neither has moved, making them again would send nothing, so the checks themselves are skipped: the
// steady run of meshes alike costs only its buffers, matrices and draws.
template <class T>
struct Settled {
    T values{};
    unsigned long long at = ~0ull;
    bool Holds(const T& v) const { return at == State::Changes() && values == v; }
    void Mark(const T& v) {
        values = v;
        at = State::Changes();
    }
};

void ApplyBlend(bool blended, int blend) {
    State::Enable(State::capBlend, blended);
    State::DepthMask(!blended);
    switch (blend) {
        case TBrush::blendDefault:
        case TBrush::blendAlpha:
            State::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case TBrush::blendMultiply:
            State::BlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        case TBrush::blendAdd:
            State::BlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        default:
            break;  // the previous draw's blend function stays
    }
}

// Applies the effect flags and returns the ambient light for this surface.
void ApplyEffects(int fx, GLfloat ambient[4]) {
    const bool fullBright = fx & TBrush::fxFullBright;
    ambient[0] = fullBright ? 1.0f : TGlobal::ambient_red;
    ambient[1] = fullBright ? 1.0f : TGlobal::ambient_green;
    ambient[2] = fullBright ? 1.0f : TGlobal::ambient_blue;
    ambient[3] = 1.0f;
    State::Enable(State::capColorMaterial, fx & TBrush::fxVertexColors);
    State::ShadeModel(fx & TBrush::fxFlat ? GL_FLAT : GL_SMOOTH);
    State::Enable(State::capFog, State::StandingFog() && !(fx & TBrush::fxNoFog));
    State::Enable(State::capCullFace, !(fx & TBrush::fxNoCulling));
}

// The buffers of a surface drawn from buffer objects: positions (perhaps the animation surface's),
// triangles, normals and colours.
struct Buffers {
    GLuint positions, triangles, normals, colors;
};

Buffers BuffersOf(const TSurface& surf, const TSurface& positions) {
    return {positions.vbo_id[TSurface::vboPositions], surf.vbo_id[TSurface::vboTriangles],
            surf.vbo_id[TSurface::vboNormals], surf.vbo_id[TSurface::vboColors]};
}

void BindBuffers(const Buffers& b) { State::BufferArrays(b.positions, b.triangles, b.normals, b.colors); }

void BindArrays(const TSurface& surf, const TSurface& positions) {
    if (surf.vbo_enabled == 1) {
        BindBuffers(BuffersOf(surf, positions));
        return;
    }
    // A buffer left bound by an earlier draw would turn these pointers into offsets.
    State::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    State::Pointer(State::arrayVertex, 0, positions.vert_coords.data());
    State::Pointer(State::arrayColor, 0, surf.vert_col.data());
    State::Pointer(State::arrayNormal, 0, surf.vert_norm.data());
}

void ApplyMaterial(const GLfloat color[4], GLfloat shine) {
    const GLfloat specular[4] = {shine, shine, shine, shine};
    State::Material(GL_AMBIENT, color);
    State::Material(GL_DIFFUSE, color);
    State::Material(GL_SPECULAR, specular);
    State::Shininess(100);
}

void ApplyTextureFilters(int flags) {
    glEnable(GL_TEXTURE_2D);
    State::Enable(State::capAlphaTest, flags & TTexture::flagMasked);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    flags & TTexture::flagMipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    flags & TTexture::flagClampU ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    flags & TTexture::flagClampV ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

void ApplyCoordGeneration(const TTexture& tex, GLuint name) {
    const int flags = tex.flags;
    if (flags & TTexture::flagSphereMap) {
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
    } else {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    }
    if (!(flags & TTexture::flagCubeMap)) {
        glDisable(GL_TEXTURE_CUBE_MAP);
        if (!(flags & TTexture::flagSphereMap)) {
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
        }
        glDisable(GL_TEXTURE_GEN_R);
        return;
    }
    glEnable(GL_TEXTURE_CUBE_MAP);
    glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_GEN_R);
    if (tex.cube_mode == TTexture::cubeReflection || tex.cube_mode == TTexture::cubeNormal) {
        const GLint mode = tex.cube_mode == TTexture::cubeReflection ? GL_REFLECTION_MAP : GL_NORMAL_MAP;
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
        glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, mode);
    }
}

void ApplyTextureEnv(int blend) {
    switch (blend) {
        case 0:
        case TTexture::blendReplace:
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            break;
        case TTexture::blendAdd:
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
            break;
        case TTexture::blendDot3:
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_DOT3_RGB_EXT);
            break;
        case TTexture::blendMultiply2:
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
            glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 2);
            break;
        default:
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            break;
    }
}

void BindTexCoords(const TSurface& surf, int set) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    if (surf.vbo_enabled == 1) {
        State::BindBuffer(GL_ARRAY_BUFFER,
                          surf.vbo_id[set == 0 ? TSurface::vboTexCoords0 : TSurface::vboTexCoords1]);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    } else {
        glTexCoordPointer(2, GL_FLOAT, 0,
                          set == 0 ? surf.vert_tex_coords0.data() : surf.vert_tex_coords1.data());
    }
}

void ApplyTextureMatrix(const TTexture& tex) {
    State::MatrixMode(GL_TEXTURE);
    glLoadIdentity();
    if (tex.u_pos != 0 || tex.v_pos != 0) glTranslatef(tex.u_pos, tex.v_pos, 0);
    if (tex.angle != 0) glRotatef(tex.angle, 0, 0, 1);
    if (tex.u_scale != 0 || tex.v_scale != 0) glScalef(tex.u_scale, tex.v_scale, 1);
    if (tex.flags & TTexture::flagSphereMap) glScalef(1, -1, -1);
    if (tex.flags & TTexture::flagCubeMap) {
        glScalef(1, -1, -1);
        // Reflection and normal vectors come in eye space; the inverse view rotation turns them back
        // into world orientation for the lookup.
        GLdouble view[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, view);
        GLfloat inverse[16] = {};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) inverse[c * 4 + r] = static_cast<GLfloat>(view[r * 4 + c]);
        inverse[15] = 1;
        glMultMatrixf(inverse);
    }
}

void SetUpLayer(const TSurface& surf, int unit, const TTexture& tex, int frame) {
    const GLuint name = tex.gltex[frame];
    State::TextureUnit(unit);
    // A cube map's name is no 2D texture: binding it there fails and keeps the unit's last 2D texture
    // bound, whose filters and wrap modes the next step would overwrite.
    glBindTexture(GL_TEXTURE_2D, tex.flags & TTexture::flagCubeMap ? 0 : name);
    ApplyTextureFilters(tex.flags);
    ApplyCoordGeneration(tex, name);
    ApplyTextureEnv(tex.blend);
    BindTexCoords(surf, tex.coords);
    ApplyTextureMatrix(tex);
}

// A layer draws only when its frame is one of the texture's: a freed texture has none.
bool LayerDrawable(const TTexture* tex, int frame) {
    return tex && frame >= 0 && frame < static_cast<int>(tex->gltex.size()) && frame < tex->no_frames;
}

void ResetLayers(int layers) {
    for (int n = 0; n < layers; ++n) {
        State::TextureUnit(n);
        State::MatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_CUBE_MAP);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_TEXTURE_GEN_R);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

// Whether a surface's own buffers, or its animation surface's, need an upload before a draw.
bool OwnUploadDue(const TSurface& surf) {
    return surf.vbo_enabled != 0 && (surf.reset_vbo != 0 || surf.vbo_id[TSurface::vboPositions] == 0);
}

bool AnimUploadDue(const TSurface* animSurf) {
    return animSurf && animSurf->vbo_enabled != 0 && animSurf->reset_vbo != 0;
}

bool UploadDue(const TSurface& surf, const TSurface* animSurf) {
    return OwnUploadDue(surf) || AnimUploadDue(animSurf);
}

// Uploads buffers where needed; an upload binds buffers behind the record's back.
void RefreshBuffers(TSurface& surf, TSurface* animSurf) {
    if (!UploadDue(surf, animSurf)) return;
    if (OwnUploadDue(surf)) {
        if (surf.reset_vbo == 0) surf.reset_vbo = -1;  // never uploaded: every buffer
        surf.UpdateVBO();
    }
    if (AnimUploadDue(animSurf)) animSurf->UpdateVBO();
    State::ForgetBuffers();
}

// Whether the surface's data can be handed to OpenGL: uploaded buffers, or arrays that cover every
// vertex its triangles name. Anything else would read past the data.
bool ReadyToDraw(const TSurface& surf, const TSurface& positions) {
    if (surf.vbo_enabled == 1) {
        return surf.reset_vbo == 0 && surf.vbo_id[TSurface::vboPositions] != 0 &&
               positions.vbo_id[TSurface::vboPositions] != 0;
    }
    return surf.Drawable() && positions.vert_coords.size() >= 3 * static_cast<std::size_t>(surf.no_verts);
}

Settled<bool> modelview;

// The matrix push, the indexed draw (from the bound element buffer when `indices` is none) and the pop.
void DrawTriangles(const TMatrix& world, int tris, const void* indices) {
    if (!modelview.Holds(true)) {
        State::MatrixMode(GL_MODELVIEW);
        modelview.Mark(true);
    }
    glPushMatrix();
    glMultMatrixf(&world.grid[0][0]);
    glDrawElements(GL_TRIANGLES, 3 * tris, GL_UNSIGNED_SHORT, indices);
    glPopMatrix();
}

Settled<SurfaceLook> lastLook;

// Sets the look, and the ambient light its effects choose. With vertex colours the material is sent at
// every draw, so such a look is always set.
void ApplySurfaceLook(const SurfaceLook& look) {
    if (lastLook.Holds(look) && !(look.fx & TBrush::fxVertexColors)) return;
    ApplyBlend(look.blended, look.blend);
    GLfloat ambient[4];
    ApplyEffects(look.fx, ambient);
    State::LightModelAmbient(ambient);
    ApplyMaterial(look.color, look.shine);
    lastLook.Mark(look);
}

// Returns whether the surface was drawn.
bool DrawSurface(TMesh& mesh, TSurface& surf, TSurface* animSurf, const TMatrix& world) {
    RefreshBuffers(surf, animSurf);
    const TSurface& positions = (mesh.anim_render != 0 && animSurf) ? *animSurf : surf;
    if (!ReadyToDraw(surf, positions)) return false;
    SurfaceLook look;
    SetLook(look, mesh, surf);
    ApplySurfaceLook(look);
    BindArrays(surf, positions);

    const Layers m = MergeLayers(BrushOf(mesh.brush), BrushOf(surf.brush));
    const int layers = std::min(m.count, std::clamp(platform::TextureUnits(), 1, 8));
    for (int n = 0; n < layers; ++n) {
        if (LayerDrawable(m.tex[n], m.frame[n])) SetUpLayer(surf, n, *m.tex[n], m.frame[n]);
    }
    DrawTriangles(world, surf.no_tris, surf.vbo_enabled == 1 ? nullptr : surf.tris.data());
    ResetLayers(layers);
    return true;
}

// One surface of a pass as the draw will send it, gathered while the cull pass has the mesh in the
// caches: the driver's work between two meshes pushes meshes, surfaces and brushes out of them, so the
// draw of a surface whose buffers are in place and that has no texture layer reads nothing but this
// record. Any other surface (an upload due, client arrays, textures) and every sprite (its matrix comes
// later in the pass) is drawn from the mesh as it then stands.
struct SurfaceDraw {
    TMesh* mesh;
    TSurface* surf;
    TSurface* anim;
    bool sprite;
    bool prepared;  // the values below hold the whole draw
    SurfaceLook look;
    int tris;
    Buffers buffers;
    TMatrix world;
};

// A mesh of the pass: its surfaces' records, in drawing order.
struct MeshDraw {
    std::size_t first, count;
    bool depth;  // order 0: depth-tested, and depth writes when nothing is drawn
};

// Writes the record field by field into its slot.
void RecordSurface(SurfaceDraw& d, TMesh& mesh, TSurface& surf, TSurface* animSurf, bool sprite) {
    d.mesh = &mesh;
    d.surf = &surf;
    d.anim = animSurf;
    d.sprite = sprite;
    d.prepared = false;
    if (sprite) return;
    d.world = mesh.mat;
    const TSurface& positions = (mesh.anim_render != 0 && animSurf) ? *animSurf : surf;
    if (surf.vbo_enabled != 1 || UploadDue(surf, animSurf) || !ReadyToDraw(surf, positions)) return;
    if (LayerCount(BrushOf(mesh.brush), BrushOf(surf.brush)) > 0) return;
    d.prepared = true;
    SetLook(d.look, mesh, surf);
    d.tris = surf.no_tris;
    d.buffers = BuffersOf(surf, positions);
}

// Returns whether the surface was drawn.
bool DrawSurfaceRecord(const SurfaceDraw& d) {
    if (!d.prepared) {
        // A sprite is drawn with the matrix its camera pass built.
        return DrawSurface(*d.mesh, *d.surf, d.anim, d.sprite ? d.mesh->mat_sp : d.mesh->mat);
    }
    ApplySurfaceLook(d.look);
    BindBuffers(d.buffers);
    DrawTriangles(d.world, d.tris, nullptr);
    return true;
}

// The surfaces of one mesh in drawing order, with their animation surfaces.
struct DrawItem {
    TSurface* surf;
    TSurface* anim;
    std::size_t index;
};

// Records kept between passes: a pass writes over the last one's slots field by field, so that making a
// record costs only its stores (one made whole on the stack and then copied in waits on its own stores).
template <class T>
class Records {
  public:
    T& Add() {
        if (count_ == slots_.size()) slots_.resize(std::max<std::size_t>(64, 2 * slots_.size()));
        return slots_[count_++];
    }
    // Keeps the first `n` records.
    void KeepFirst(std::size_t n) { count_ = std::min(n, count_); }
    std::size_t size() const { return count_; }
    T& operator[](std::size_t i) { return slots_[i]; }

  private:
    std::vector<T> slots_;
    std::size_t count_ = 0;
};

// The records of the pass; kept between passes so that a frame allocates nothing.
std::vector<DrawItem> drawOrder;
Records<SurfaceDraw> surfaceDraws;
Records<MeshDraw> meshDraws;
std::vector<MeshDraw> meshDrawsInOrder;

Settled<bool> depthTested;

void DrawMesh(const MeshDraw& md) {
    if (!depthTested.Holds(md.depth)) {
        State::Enable(State::capAlphaTest, false);
        State::Enable(State::capDepthTest, md.depth);
        depthTested.Mark(md.depth);
    }
    bool drawn = false;
    for (std::size_t i = md.first; i < md.first + md.count; ++i) drawn |= DrawSurfaceRecord(surfaceDraws[i]);
    // Each surface drawn sets depth writes for its blending; a mesh that drew nothing leaves them as its
    // order asks.
    if (!drawn) State::DepthMask(md.depth);
}

}  // namespace

void TMesh::ClearDraws() {
    surfaceDraws.KeepFirst(0);
    meshDraws.KeepFirst(0);
}

int TMesh::RecordDraw() {
    // Unblended surfaces first, in list order otherwise; the animation surface at the same position pairs
    // with each surface.
    std::vector<DrawItem>& items = drawOrder;
    items.clear();
    for (std::size_t i = 0; i < surf_list->size(); ++i) {
        TSurface* animSurf = anim != 0 && i < anim_surf_list.size() ? anim_surf_list[i].get() : nullptr;
        if ((*surf_list)[i]) items.push_back({(*surf_list)[i].get(), animSurf, i});
    }
    if (items.size() > 1) {
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            const int c = a.surf->Compare(b.surf);
            return c != 0 ? c < 0 : a.index < b.index;
        });
    }
    const bool sprite = IsSprite();
    MeshDraw& md = meshDraws.Add();
    md.first = surfaceDraws.size();
    md.count = items.size();
    md.depth = order == 0;
    for (const DrawItem& item : items)
        RecordSurface(surfaceDraws.Add(), *this, *item.surf, item.anim, sprite);
    return static_cast<int>(meshDraws.size()) - 1;
}

void TMesh::DrawRecorded(const std::vector<std::pair<TMesh*, int>>& order) {
    // The driver's work between two draws pushes everything of ours out of the caches. The meshes'
    // entries are copied into drawing order, so that the draw reads them front to back, and each draw
    // asks for the records of the mesh two places on.
    meshDrawsInOrder.clear();
    for (const auto& [mesh, place] : order)
        meshDrawsInOrder.push_back(meshDraws[static_cast<std::size_t>(place)]);
    constexpr std::size_t lead = 2;
    for (std::size_t k = 0; k < meshDrawsInOrder.size(); ++k) {
        if (k + lead < meshDrawsInOrder.size()) {
            const MeshDraw& next = meshDrawsInOrder[k + lead];
            if (next.count > 0) AskCacheRange(&surfaceDraws[next.first], next.count * sizeof(SurfaceDraw));
        }
        DrawMesh(meshDrawsInOrder[k]);
    }
}

int TMesh::Update() {
    // The records of a pass under way stay as they are: this mesh's are dropped after its draw.
    const std::size_t meshes = meshDraws.size(), surfaces = surfaceDraws.size();
    const int record = RecordDraw();
    // Called on its own, outside a camera pass, the draw assumes nothing of OpenGL either.
    State::BeginPass();
    DrawMesh(meshDraws[static_cast<std::size_t>(record)]);
    State::EndPass();
    meshDraws.KeepFirst(meshes);
    surfaceDraws.KeepFirst(surfaces);
    return 0;
}
