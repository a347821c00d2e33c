// The draw of one mesh: per surface the merged material, blending, effect flags, texture layers and one
// indexed draw, from vertex buffers or from the surface's arrays.
#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TSprite.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "platform/Window.h"

namespace {

// The entity brush merged over a surface brush for one draw.
struct Material {
    float red, green, blue, alpha, shine;
    int blend, fx;
    int layers;
    TTexture* tex[8];
    int frame[8];
};

// A missing brush draws as a default one.
const TBrush& BrushOf(const std::shared_ptr<TBrush>& brush) {
    static const TBrush defaults;
    return brush ? *brush : defaults;
}

Material MergeMaterial(const TBrush& e, const TBrush& s, float fadeAlpha) {
    Material m{};
    m.red = e.red * s.red;
    m.green = e.green * s.green;
    m.blue = e.blue * s.blue;
    m.alpha = e.alpha * s.alpha - fadeAlpha;
    m.shine = e.shine != 0 ? e.shine : s.shine;
    if (m.shine != 0 && s.shine != 0) m.shine *= s.shine;
    m.blend = e.blend != 0 ? e.blend : s.blend;
    m.fx = e.fx | s.fx;
    m.layers = std::max(e.no_texs, s.no_texs);
    for (int n = 0; n < 8; ++n) {
        const bool fromEntity = e.tex[n] != nullptr;
        m.tex[n] = fromEntity ? e.tex[n].get() : s.tex[n].get();
        m.frame[n] = fromEntity ? e.tex_frame : s.tex_frame;
    }
    return m;
}

void ApplyBlend(const TSurface& surf, int blend) {
    if (surf.alpha_enable == 1) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    switch (blend) {
        case TBrush::blendDefault:
        case TBrush::blendAlpha:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case TBrush::blendMultiply:
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        case TBrush::blendAdd:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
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
    if (fx & TBrush::fxVertexColors)
        glEnable(GL_COLOR_MATERIAL);
    else
        glDisable(GL_COLOR_MATERIAL);
    glShadeModel(fx & TBrush::fxFlat ? GL_FLAT : GL_SMOOTH);
    if (fx & TBrush::fxNoFog) glDisable(GL_FOG);
    if (fx & TBrush::fxNoCulling)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void BindArrays(const TSurface& surf, const TSurface& positions) {
    if (surf.vbo_enabled == 1) {
        glBindBufferARB(GL_ARRAY_BUFFER, positions.vbo_id[TSurface::vboPositions]);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, surf.vbo_id[TSurface::vboTriangles]);
        glBindBufferARB(GL_ARRAY_BUFFER, surf.vbo_id[TSurface::vboNormals]);
        glNormalPointer(GL_FLOAT, 0, nullptr);
        glBindBufferARB(GL_ARRAY_BUFFER, surf.vbo_id[TSurface::vboColors]);
        glColorPointer(4, GL_FLOAT, 0, nullptr);
        return;
    }
    // A buffer left bound by an earlier draw would turn these pointers into offsets.
    glBindBufferARB(GL_ARRAY_BUFFER, 0);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexPointer(3, GL_FLOAT, 0, positions.vert_coords.data());
    glColorPointer(4, GL_FLOAT, 0, surf.vert_col.data());
    glNormalPointer(GL_FLOAT, 0, surf.vert_norm.data());
}

void ApplyMaterial(const Material& m) {
    const GLfloat color[4] = {m.red, m.green, m.blue, m.alpha};
    const GLfloat specular[4] = {m.shine, m.shine, m.shine, m.shine};
    glMaterialfv(GL_FRONT, GL_AMBIENT, color);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, color);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 100);
}

void ApplyTextureFilters(int flags) {
    glEnable(GL_TEXTURE_2D);
    if (flags & TTexture::flagMasked)
        glEnable(GL_ALPHA_TEST);
    else
        glDisable(GL_ALPHA_TEST);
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
        glBindBufferARB(GL_ARRAY_BUFFER,
                        surf.vbo_id[set == 0 ? TSurface::vboTexCoords0 : TSurface::vboTexCoords1]);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    } else {
        glTexCoordPointer(2, GL_FLOAT, 0,
                          set == 0 ? surf.vert_tex_coords0.data() : surf.vert_tex_coords1.data());
    }
}

void ApplyTextureMatrix(const TTexture& tex) {
    glMatrixMode(GL_TEXTURE);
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
    glActiveTextureARB(GL_TEXTURE0 + unit);
    glClientActiveTextureARB(GL_TEXTURE0 + unit);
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
        glActiveTextureARB(GL_TEXTURE0 + n);
        glClientActiveTextureARB(GL_TEXTURE0 + n);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_CUBE_MAP);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_TEXTURE_GEN_R);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

void RefreshBuffers(TSurface& surf, TSurface* animSurf) {
    if (surf.vbo_enabled != 0) {
        if (surf.reset_vbo != 0) {
            surf.UpdateVBO();
        } else if (surf.vbo_id[TSurface::vboPositions] == 0) {
            surf.reset_vbo = -1;
            surf.UpdateVBO();
        }
    }
    if (animSurf && animSurf->vbo_enabled != 0 && animSurf->reset_vbo != 0) animSurf->UpdateVBO();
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

void DrawSurface(TMesh& mesh, TSurface& surf, TSurface* animSurf) {
    RefreshBuffers(surf, animSurf);
    const TSurface& positions = (mesh.anim_render != 0 && animSurf) ? *animSurf : surf;
    if (!ReadyToDraw(surf, positions)) return;
    const Material m = MergeMaterial(BrushOf(mesh.brush), BrushOf(surf.brush), mesh.fade_alpha);
    ApplyBlend(surf, m.blend);
    GLfloat ambient[4];
    ApplyEffects(m.fx, ambient);
    BindArrays(surf, positions);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    ApplyMaterial(m);

    const int layers = std::min(m.layers, std::clamp(platform::TextureUnits(), 1, 8));
    for (int n = 0; n < layers; ++n) {
        if (LayerDrawable(m.tex[n], m.frame[n])) SetUpLayer(surf, n, *m.tex[n], m.frame[n]);
    }

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // A sprite is drawn with the matrix its camera pass built.
    const TMatrix& world = dynamic_cast<const TSprite*>(&mesh) ? mesh.mat_sp : mesh.mat;
    glMultMatrixf(&world.grid[0][0]);
    const GLsizei count = 3 * surf.no_tris;
    if (surf.vbo_enabled == 1) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, surf.tris.data());
    }
    glPopMatrix();
    ResetLayers(layers);
}

}  // namespace

int TMesh::Update() {
    const bool fogOn = glIsEnabled(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    if (order != 0) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }

    // Unblended surfaces first; the animation surface at the same position pairs with each surface.
    struct Pair {
        TSurface* surf;
        TSurface* anim;
    };
    std::vector<Pair> pairs;
    pairs.reserve(surf_list->size());
    for (std::size_t i = 0; i < surf_list->size(); ++i) {
        TSurface* animSurf = anim != 0 && i < anim_surf_list.size() ? anim_surf_list[i].get() : nullptr;
        if ((*surf_list)[i]) pairs.push_back({(*surf_list)[i].get(), animSurf});
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.surf->Compare(b.surf) < 0; });

    for (const Pair& p : pairs) {
        DrawSurface(*this, *p.surf, p.anim);
        if (fogOn) glEnable(GL_FOG);
    }
    return 0;
}
