#pragma once

#include <memory>
#include <optional>

#include "engine/TEntity.h"
#include "engine/TMatrix.h"

class TAnimationKeys;

// A bone of a skinned mesh, below the mesh in the scene graph: its rest pose, key tracks, bind matrix
// and skinning matrix. Class "Bone". A bone draws nothing.
class TBone : public TEntity {
  public:
    float n_px = 0, n_py = 0, n_pz = 0;  // rest position relative to the parent (storage form)
    float n_sx = 0, n_sy = 0, n_sz = 0;  // rest scale; stored, not read by the animation
    float n_rx = 0, n_ry = 0, n_rz = 0;  // rest rotation as angles; stored, not read by the animation
    float n_qw = 0, n_qx = 0, n_qy = 0, n_qz = 0;  // rest rotation as the model file gives it
    std::shared_ptr<TAnimationKeys> keys;
    TMatrix mat2;                    // the posed bone relative to its nearest ancestor that is no bone
    std::optional<TMatrix> inv_mat;  // inverse bind matrix relative to that same ancestor
    TMatrix tform_mat;               // skinning matrix: mat2 * inv_mat
    float kx = 0, ky = 0, kz = 0;    // position of the last key interpolation
    float kqw = 0, kqx = 0, kqy = 0, kqz = 0;

    // A copy of the bone and its subtree under the parent, with key tracks and matrices of its own.
    TBone* CopyEntity(TEntity* parent) override;
    int Update() override { return 0; }
    int FreeEntity() override;
    // Does nothing; kept for the class's interface.
    static int UpdateBoneChildren(TEntity*) { return 0; }

    // Whether the bone can be posed: it has key tracks and a bind matrix.
    bool Poseable() const { return keys != nullptr && inv_mat.has_value(); }
    // Sets `mat` (world), `mat2`, `tform_mat` and the local values from a posed position and rotation
    // (storage form), then rebuilds the matrices of the bone's descendants.
    void Pose(float x, float y, float z, float w, float qx_, float qy_, float qz_);
};
