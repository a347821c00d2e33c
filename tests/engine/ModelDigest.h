/*
 * Folds the state of the loaded entities into one running hash, so a test can compare a whole load
 * with a stored number. OfWorld walks the global entity list and feeds a Digest, whose larger
 * methods break brushes, surfaces and key tracks down into the plain values that Bytes mixes in.
 * The single shared state is that hash, so the order and width of what is fed count as much as the
 * values. Adding, dropping or reordering a field here changes the results that
 * ModelReaderDigestTest compares with its constants.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/TAnimationKeys.h"
#include "engine/TBone.h"
#include "engine/TBrush.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"

// A 64-bit digest of everything a model load leaves behind: every entity of the entity list in its
// order, with its place in the tree, transform, matrices, brush and animation state; of each mesh its
// surfaces, animation surfaces and bone list; of each bone its rest pose, matrices and key tracks.
// Floats enter by their bits, arrays with their lengths, so that two loads agree bit for bit exactly
// when their digests do.
namespace modeldigest {

class Digest {
  public:
    std::uint64_t Value() const { return hash_; }

    // FNV-1a: xor in a byte, then multiply, wrapping modulo 2^64. Each step works on the previous
    // hash, so the same bytes in another order give another result. A size of 0 leaves the hash as
    // it was and never reads the pointer.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    // The assertion keeps out pointers, whose addresses change from run to run, and structs, whose
    // padding bytes are indeterminate.
    template <class T>
    void Value(const T& value) {
        static_assert(std::is_arithmetic_v<T>);
        Bytes(&value, sizeof value);
    }
    // The length goes first to mark where one array ends: without it {1}, {2, 3} and {1, 2}, {3}
    // would feed the same bytes.
    template <class T>
    void Array(const std::vector<T>& values) {
        Value(std::uint64_t(values.size()));
        Bytes(values.data(), values.size() * sizeof(T));
    }
    void Text(const std::string& text) {
        Value(std::uint64_t(text.size()));
        Bytes(text.data(), text.size());
    }
    void Matrix(const TMatrix& m) { Bytes(m.grid, sizeof m.grid); }

    // A presence flag comes first, so a null texture still leaves its mark. The image enters by
    // file name, size and settings; its pixels are not read.
    void Texture(const std::shared_ptr<TTexture>& t) {
        Value(int(t != nullptr));
        if (!t) return;
        Text(t->file);
        for (int v : {t->flags, t->blend, t->coords, t->width, t->height, t->no_frames}) Value(v);
        for (float v : {t->u_scale, t->v_scale, t->u_pos, t->v_pos, t->angle}) Value(v);
    }
    void Brush(const std::shared_ptr<TBrush>& b) {
        Value(int(b != nullptr));
        if (!b) return;
        for (int v : {b->no_texs, b->blend, b->fx, b->tex_frame}) Value(v);
        for (float v : {b->red, b->green, b->blue, b->alpha, b->shine}) Value(v);
        Text(b->name);
        // Walks the whole of tex, whatever no_texs says.
        for (const auto& t : b->tex) Texture(t);
    }
    void Surface(const TSurface& s) {
        Array(s.tris);
        // The list holds pointers, since a braced list of the vectors themselves would copy each
        // one.
        for (const auto* a :
             {&s.vert_coords, &s.vert_tex_coords0, &s.vert_tex_coords1, &s.vert_norm, &s.vert_col,
              &s.vert_weight1, &s.vert_weight2, &s.vert_weight3, &s.vert_weight4})
            Array(*a);
        for (const auto* a : {&s.vert_bone1_no, &s.vert_bone2_no, &s.vert_bone3_no, &s.vert_bone4_no})
            Array(*a);
        for (int v : {s.no_verts, s.no_tris, s.reset_vbo, s.alpha_enable, s.vbo_enabled, s.vert_array_size,
                      s.tri_array_size, s.vmin, s.vmax})
            Value(v);
        Brush(s.brush);
    }
    void Keys(const std::shared_ptr<TAnimationKeys>& k) {
        Value(int(k != nullptr));
        if (!k) return;
        Value(k->frames);
        Array(k->flags);
        for (const auto* a : {&k->px, &k->py, &k->pz, &k->sx, &k->sy, &k->sz, &k->qw, &k->qx, &k->qy, &k->qz})
            Array(*a);
    }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// The digest of the whole entity list as it stands.
inline std::uint64_t OfWorld() {
    // Addresses differ between loads, so entities are named by their position in the list. All are
    // numbered before any is digested, because a parent refers to children that may stand later in
    // the list. The map is only looked up, never walked, so its address order does not reach the
    // hash.
    std::map<const TEntity*, int> number;
    for (const TEntity* e : TEntity::entity_list) number.emplace(e, int(number.size()));
    // Null and entities outside the list both give -1, which no listed entity has, as numbers
    // start at 0.
    auto numberOf = [&](const TEntity* e) { return e && number.count(e) ? number.at(e) : -1; };
    Digest d;
    d.Value(std::uint64_t(TEntity::entity_list.size()));
    for (const TEntity* e : TEntity::entity_list) {
        d.Text(e->class_name);
        d.Text(e->name);
        d.Value(numberOf(e->parent));
        d.Value(std::uint64_t(e->child_list.size()));
        for (const TEntity* c : e->child_list) d.Value(numberOf(c));
        for (float v : {e->px, e->py, e->pz, e->sx, e->sy, e->sz, e->rx, e->ry, e->rz, e->qw, e->qx, e->qy,
                        e->qz, e->cull_radius, e->anim_time, e->anim_speed})
            d.Value(v);
        for (int v : {e->hide, e->order, e->anim, e->anim_render, e->anim_mode, e->anim_seq, e->anim_trans,
                      e->anim_dir, e->no_seqs, e->anim_update})
            d.Value(v);
        d.Array(e->anim_seqs_first);
        d.Array(e->anim_seqs_last);
        d.Matrix(e->mat);
        d.Brush(e->brush);
        if (const auto* mesh = dynamic_cast<const TMesh*>(e)) {
            for (int v : {mesh->no_surfs, mesh->no_bones, mesh->reset_bounds}) d.Value(v);
            for (float v : {mesh->min_x, mesh->min_y, mesh->min_z, mesh->max_x, mesh->max_y, mesh->max_z})
                d.Value(v);
            d.Value(std::uint64_t(mesh->surf_list->size()));
            for (const auto& s : *mesh->surf_list) d.Surface(*s);
            d.Value(std::uint64_t(mesh->anim_surf_list.size()));
            for (const auto& s : mesh->anim_surf_list) d.Surface(*s);
            d.Value(std::uint64_t(mesh->bones.size()));
            // Bones enter here by number only; their pose and keys follow when the outer loop
            // reaches them as entities.
            for (const TBone* b : mesh->bones) d.Value(numberOf(b));
        }
        if (const auto* bone = dynamic_cast<const TBone*>(e)) {
            for (float v :
                 {bone->n_px, bone->n_py, bone->n_pz, bone->n_sx, bone->n_sy, bone->n_sz, bone->n_rx,
                  bone->n_ry, bone->n_rz, bone->n_qw, bone->n_qx, bone->n_qy, bone->n_qz})
                d.Value(v);
            d.Keys(bone->keys);
            d.Value(int(bone->inv_mat.has_value()));
            if (bone->inv_mat) d.Matrix(*bone->inv_mat);
        }
    }
    return d.Value();
}

}  // namespace modeldigest
