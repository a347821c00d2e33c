// TAnimation: the key search, posing the bones of a mesh, skinning its animation surfaces and the
// playback step of the world update.
#include "engine/TAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/TAnimationKeys.h"
#include "engine/TBone.h"
#include "engine/TMesh.h"
#include "engine/TQuaternion.h"
#include "engine/TSurface.h"
#include "platform/Convert.h"
#include "platform/Log.h"

namespace {

// The keys on either side of time t for one track: the previous key P at distance a = t - P and the
// next key N at distance b = N - t, each search wrapping once through the range.
struct KeyPair {
    // -1 stands for "not found yet": the search loops in FindKeys run only while it holds.
    int previous = -1, next = -1;
    float a = 0, b = 0;
};

// With keys at 2 and 8 in the range 0..10, t = 5.5 gives previous 2, next 8, a = 3.5 and b = 2.5.
// The range is inclusive, so flags needs an entry for `last` itself, and t must already lie in
// first..last.
bool FindKeys(const TAnimationKeys& keys, int bit, float t, int first, int last, KeyPair& k) {
    const int f = static_cast<int>(t);
    auto has = [&](int frame) { return (keys.flags[static_cast<std::size_t>(frame)] & bit) != 0; };
    for (int fr = f; fr >= first && k.previous < 0; --fr)
        if (has(fr)) k.previous = fr;
    for (int fr = last; fr >= first && k.previous < 0; --fr)
        if (has(fr)) k.previous = fr;
    // Starts one past f, so a key exactly at t counts as the previous one, with a = 0, and its
    // value comes out unblended.
    for (int fr = f + 1; fr <= last && k.next < 0; ++fr)
        if (has(fr)) k.next = fr;
    for (int fr = first; fr <= last && k.next < 0; ++fr)
        if (has(fr)) k.next = fr;
    // Each pair of loops covers the whole range, so this fails only when the range has no key of
    // the track. A single key is found as both previous and next.
    if (k.previous < 0 || k.next < 0) return false;
    k.a = t - static_cast<float>(k.previous);
    k.b = static_cast<float>(k.next) - t;
    return true;
}

// The first frame of the range with a key of the track, or -1.
int FirstKey(const TAnimationKeys& keys, int bit, int first, int last) {
    for (int fr = first; fr <= last; ++fr)
        if (keys.flags[static_cast<std::size_t>(fr)] & bit) return fr;
    return -1;
}

// w stands first here, and the brace lists below fill by position; TQuaternion::Slerp takes w
// last.
struct Quat {
    float w, x, y, z;
};

// Does not look at the flags: the frame must be one that a key search has returned.
Quat KeyRotation(const TAnimationKeys& keys, int frame) {
    const auto i = static_cast<std::size_t>(frame);
    return {keys.qw[i], keys.qx[i], keys.qy[i], keys.qz[i]};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    Quat q{};
    TQuaternion::Slerp(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, q.x, q.y, q.z, q.w, t);
    return q;
}

// The rest rotation in the form the keys and the bind matrix use, so that a bone at rest skins to
// the identity.
Quat RestRotation(const TBone& bone) { return {-bone.n_qw, bone.n_qx, bone.n_qy, -bone.n_qz}; }

// The range first..last clamped into the bone's key frames; false when nothing of it is left.
bool ClampRange(const TAnimationKeys& keys, int& first, int& last) {
    // With 10 frames, -2..15 becomes 0..10, while 12..15 becomes 12..10 and is refused, which
    // leaves the bone in its present pose.
    first = std::max(first, 0);
    last = std::min(last, keys.frames);
    return first <= last;
}

// A null entity, one that is not a mesh, and a mesh with anim 0 all give null, on which the
// callers return without changing anything.
TMesh* AnimatedMesh(TEntity* ent) {
    auto* mesh = dynamic_cast<TMesh*>(ent);
    return mesh && mesh->anim != 0 ? mesh : nullptr;
}

// Poses one bone from its keys around t. The time is clamped again because the bone's own range
// can be shorter than the caller's. The result is also kept in kx..kz and kqw..kqz, where
// PoseBlended later starts from.
void PoseAt(TBone& bone, float t, int first, int last) {
    const TAnimationKeys& keys = *bone.keys;
    if (!ClampRange(keys, first, last)) return;
    t = std::clamp(t, static_cast<float>(first), static_cast<float>(last));
    KeyPair p;
    if (!FindKeys(keys, TAnimationKeys::keyPosition, t, first, last, p)) {
        bone.kx = bone.n_px, bone.ky = bone.n_py, bone.kz = bone.n_pz;
    } else {
        const auto i = static_cast<std::size_t>(p.previous), j = static_cast<std::size_t>(p.next);
        // The span is 0 when one key serves as both neighbours: a key at 3 with t = 5 gives a = 2
        // and b = -2. The key's value is then taken as it is, which avoids a division by zero.
        const float span = p.a + p.b;
        auto lerp = [&](const std::vector<float>& v) {
            return span == 0 ? v[i] : v[i] + (v[j] - v[i]) / span * p.a;
        };
        bone.kx = lerp(keys.px), bone.ky = lerp(keys.py), bone.kz = lerp(keys.pz);
    }
    KeyPair r;
    Quat q = RestRotation(bone);
    if (FindKeys(keys, TAnimationKeys::keyRotation, t, first, last, r)) {
        const float span = r.a + r.b;
        q = span == 0 ? KeyRotation(keys, r.previous)
                      : Slerp(KeyRotation(keys, r.previous), KeyRotation(keys, r.next), r.a * (1 / span));
    }
    bone.kqw = q.w, bone.kqx = q.x, bone.kqy = q.y, bone.kqz = q.z;
    bone.Pose(bone.kx, bone.ky, bone.kz, q.w, q.x, q.y, q.z);
}

// Moves from the pose PoseAt last kept towards the first key of the range: kx = 2, a key at 6 and
// blend 0.25 give 3. The kept pose is only read, so every step of a transition starts from the
// same place. A track without a key goes to its rest value at once, whatever the blend.
void PoseBlended(TBone& bone, float blend, int first, int last) {
    const TAnimationKeys& keys = *bone.keys;
    if (!ClampRange(keys, first, last)) return;
    float x = bone.n_px, y = bone.n_py, z = bone.n_pz;
    const int position = FirstKey(keys, TAnimationKeys::keyPosition, first, last);
    if (position >= 0) {
        const auto i = static_cast<std::size_t>(position);
        x = bone.kx + (keys.px[i] - bone.kx) * blend;
        y = bone.ky + (keys.py[i] - bone.ky) * blend;
        z = bone.kz + (keys.pz[i] - bone.kz) * blend;
    }
    Quat q = RestRotation(bone);
    const int rotation = FirstKey(keys, TAnimationKeys::keyRotation, first, last);
    if (rotation >= 0)
        q = Slerp({bone.kqw, bone.kqx, bone.kqy, bone.kqz}, KeyRotation(keys, rotation), blend);
    bone.Pose(x, y, z, q.w, q.x, q.y, q.z);
}

}  // namespace

int TAnimation::AnimateMesh(TEntity* ent, float time, int first, int last) {
    TMesh* mesh = AnimatedMesh(ent);
    if (!mesh) return 0;
    mesh->anim_render = 1;
    // The upper limit is applied first, so a range with first above last ends on first; ClampRange
    // then refuses it for each bone and only the skinning runs.
    if (time > static_cast<float>(last)) time = static_cast<float>(last);
    // Written so that NaN, which compares false with everything, lands on the first frame too.
    if (!(time >= static_cast<float>(first))) time = static_cast<float>(first);
    for (TBone* bone : mesh->bones) {
        if (bone && bone->Poseable()) PoseAt(*bone, time, first, last);
    }
    return VertexDeform(mesh);
}

int TAnimation::AnimateMesh2(TEntity* ent, float blend, int first, int last) {
    TMesh* mesh = AnimatedMesh(ent);
    if (!mesh) return 0;
    mesh->anim_render = 1;
    for (TBone* bone : mesh->bones) {
        if (bone && bone->Poseable()) PoseBlended(*bone, blend, first, last);
    }
    return VertexDeform(mesh);
}

// Sets each vertex to the weighted sum of its bones' transforms of the bind position. It reads
// tform_mat, so the bones must be posed first. Starting from surf_list, not from the last result,
// keeps poses from adding up over frames.
int TAnimation::VertexDeform(TMesh* mesh) {
    const std::size_t surfaces = std::min(mesh->anim_surf_list.size(), mesh->surf_list->size());
    const auto boneCount = static_cast<int>(mesh->bones.size());
    // A slot counts while it names a bone of the mesh that can be posed; the first that does not ends
    // the vertex's slots.
    auto skinning = [&](int number) -> const TMatrix* {
        // Bone numbers count from 1: number 3 is bones[2], and 0 or less names none.
        if (number < 1 || number > boneCount) return nullptr;
        const TBone* bone = mesh->bones[static_cast<std::size_t>(number - 1)];
        return bone && bone->Poseable() ? &bone->tform_mat : nullptr;
    };
    for (std::size_t s = 0; s < surfaces; ++s) {
        TSurface& anim = *mesh->anim_surf_list[s];
        const TSurface& bind = *(*mesh->surf_list)[s];
        anim.reset_vbo |= TSurface::dirtyPositions;
        // The shortest array sets the count, so no index below runs past an end. A negative
        // no_verts is raised to 0 before the cast, which would otherwise make it huge.
        const std::size_t verts =
            std::min({static_cast<std::size_t>(std::max(anim.no_verts, 0)), anim.vert_coords.size() / 3,
                      bind.vert_coords.size() / 3, anim.vert_bone1_no.size(), anim.vert_bone2_no.size(),
                      anim.vert_bone3_no.size(), anim.vert_bone4_no.size(), anim.vert_weight1.size(),
                      anim.vert_weight2.size(), anim.vert_weight3.size(), anim.vert_weight4.size()});
        const std::vector<int>* numbers[4] = {&anim.vert_bone1_no, &anim.vert_bone2_no, &anim.vert_bone3_no,
                                              &anim.vert_bone4_no};
        const std::vector<float>* weights[4] = {&anim.vert_weight1, &anim.vert_weight2, &anim.vert_weight3,
                                                &anim.vert_weight4};
        for (std::size_t i = 0; i < verts; ++i) {
            // A vertex without a bone that can skin it keeps what the animation surface holds.
            if (!skinning((*numbers[0])[i])) continue;
            const float x = bind.vert_coords[3 * i], y = bind.vert_coords[3 * i + 1],
                        z = bind.vert_coords[3 * i + 2];
            float sum[3] = {0, 0, 0};
            for (int slot = 0; slot < 4; ++slot) {
                const TMatrix* m = skinning((*numbers[slot])[i]);
                if (!m) break;
                const float w = (*weights[slot])[i];
                // Row 3 of the grid holds the translation. Two bones that take the vertex to x = 4
                // and x = 8, weighted 0.75 and 0.25, give 5.
                for (int j = 0; j < 3; ++j)
                    sum[j] += w * (m->grid[0][j] * x + m->grid[1][j] * y + m->grid[2][j] * z + m->grid[3][j]);
            }
            std::copy(std::begin(sum), std::end(sum), anim.vert_coords.begin() + static_cast<long>(3 * i));
        }
    }
    return 0;
}

// VertexDeform uses the weights undivided, so a sum away from 1 would scale the mesh. Weights 1,
// 1, 0, 0 become 0.5, 0.5, 0, 0; sums within 0.01 of 1 stay untouched, and four zeros stay zeros.
int TAnimation::NormaliseWeights(TMesh* mesh) {
    for (const auto& anim : mesh->anim_surf_list) {
        const std::size_t verts = std::min({anim->vert_weight1.size(), anim->vert_weight2.size(),
                                            anim->vert_weight3.size(), anim->vert_weight4.size()});
        for (std::size_t i = 0; i < verts; ++i) {
            float* w[4] = {&anim->vert_weight1[i], &anim->vert_weight2[i], &anim->vert_weight3[i],
                           &anim->vert_weight4[i]};
            const float s = *w[0] + *w[1] + *w[2] + *w[3];
            if (s >= 0.99f && s <= 1.01f) continue;
            const float scale = s == 0 ? 1.0f : 1.0f / s;
            for (float* weight : w) *weight *= scale;
        }
    }
    return 0;
}

int TAnimation::AnimateKeyFrames(TEntity* ent, float step) {
    if (ent->ismd2 != 0 || ent->anim == 0 || ent->anim_update != 1) return 0;
    // Must come before the sequence number is used as an index below.
    if (!ent->ValidSequence(ent->anim_seq)) return 0;
    const auto seq = static_cast<std::size_t>(ent->anim_seq);
    const int first = ent->anim_seqs_first[seq], last = ent->anim_seqs_last[seq];
    const float firstTime = static_cast<float>(first), lastTime = static_cast<float>(last);
    bool ending = false;
    // During a transition anim_time holds the blend, not a frame. From 0 with anim_trans at 4,
    // three calls blend at 1/3, 2/3 and 1; the last then sets the first frame's time, and the next
    // call plays normally.
    if (ent->anim_trans > 0) {
        --ent->anim_trans;
        ending = ent->anim_trans == 1;
    }
    if (ent->anim_trans > 0) {
        ent->anim_time += (1 - ent->anim_time) / static_cast<float>(ent->anim_trans);
        AnimateMesh2(ent, ent->anim_time, first, last);
        if (ending) ent->anim_time = firstTime;
        return 0;
    }
    // The present time is posed before it advances, so the first frame of a sequence is shown too.
    AnimateMesh(ent, ent->anim_time, first, last);
    const float s = ent->anim_speed * step;
    const float lastFinite = ent->anim_time;
    switch (ent->anim_mode) {
        // Poses once, then clears anim_update, so later calls return at the top.
        case 0:
            ent->anim_update = 0;
            break;
        case 1:
            ent->anim_time += s;
            // Carries the overshoot over: in 0..10, a time of 10.5 becomes 0.5.
            if (ent->anim_time > lastTime) ent->anim_time = firstTime + (ent->anim_time - lastTime);
            break;
        case 2:
            // At the upper end the step is undone and the second block steps back in the same
            // call: in 0..10 with s = 1, 9.5 goes to 8.5. At the lower end 0.5 stays for this call
            // and rises on the next.
            if (ent->anim_dir == 1) {
                ent->anim_time += s;
                if (ent->anim_time > lastTime) {
                    ent->anim_time -= s;
                    ent->anim_dir = -1;
                }
            }
            if (ent->anim_dir == -1) {
                ent->anim_time -= s;
                if (ent->anim_time < firstTime) {
                    ent->anim_time += s;
                    ent->anim_dir = 1;
                }
            }
            break;
        case 3:
            ent->anim_time += s;
            // Stops on the last frame; the switch to mode 0 makes the next call pose it once more
            // and end the updates.
            if (ent->anim_time > lastTime) {
                ent->anim_time = lastTime;
                ent->anim_mode = 0;
            }
            break;
        default:
            break;
    }
    // A huge speed times a huge step overflows; inf - inf at a ping-pong turn is NaN.
    if (!std::isfinite(ent->anim_time)) ent->anim_time = lastFinite;
    return 0;
}

// Only checks and logs; on false the caller must leave its stored value alone.
bool TAnimation::AcceptsFinite(const char* command, const char* what, float value) {
    if (std::isfinite(value)) return true;
    platform::DebugLog(std::string(command) + ": " + what + " " + platform::FloatToText(value) +
                       " is not finite, refused; the animation keeps its time");
    return false;
}
