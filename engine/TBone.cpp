// TBone: copying, freeing and posing a bone.
#include "engine/TBone.h"

#include "engine/TAnimationKeys.h"
#include "engine/TQuaternion.h"

TBone* TBone::CopyEntity(TEntity* parent) {
    auto* copy = new TBone();
    CopyInto(copy, parent);
    copy->n_px = n_px, copy->n_py = n_py, copy->n_pz = n_pz;
    copy->n_sx = n_sx, copy->n_sy = n_sy, copy->n_sz = n_sz;
    copy->n_rx = n_rx, copy->n_ry = n_ry, copy->n_rz = n_rz;
    copy->n_qw = n_qw, copy->n_qx = n_qx, copy->n_qy = n_qy, copy->n_qz = n_qz;
    if (keys) copy->keys = keys->Copy();
    copy->kx = kx, copy->ky = ky, copy->kz = kz;
    copy->kqw = kqw, copy->kqx = kqx, copy->kqy = kqy, copy->kqz = kqz;
    copy->mat2 = mat2.Copy();
    copy->inv_mat = inv_mat;
    copy->tform_mat = tform_mat.Copy();
    return copy;
}

int TBone::FreeEntity() {
    TEntity::FreeEntity();
    keys.reset();
    return 0;
}

void TBone::Pose(float x, float y, float z, float w, float qx_, float qy_, float qz_) {
    TQuaternion::QuatToMat(w, qx_, qy_, qz_, mat);
    mat.grid[3][0] = x, mat.grid[3][1] = y, mat.grid[3][2] = z;
    float pitch = 0, yaw = 0, roll = 0;
    TQuaternion::QuatToEuler(w, qx_, qy_, qz_, pitch, yaw, roll);
    rx = -pitch, ry = yaw, rz = roll;
    px = x, py = y, pz = z;
    // At this point mat still holds only the local pose, so mat2 has to be taken before the
    // parent's world matrix is multiplied in.
    mat2.Overwrite(mat);
    if (parent) {
        TMatrix world = parent->mat.Copy();
        world.Multiply(mat);
        mat.Overwrite(world);
    }
    // The parent bone's mat2 is used as it stands, so parents must be posed before their children.
    // For mesh > A > B, B's mat2 becomes A's mat2 times B's local pose; the mesh itself enters
    // only mat.
    if (auto* parentBone = dynamic_cast<TBone*>(parent)) {
        TMatrix chain = parentBone->mat2.Copy();
        chain.Multiply(mat2);
        mat2.Overwrite(chain);
    }
    tform_mat.Overwrite(mat2);
    // A bone posed exactly as it was bound gets the identity here, which leaves its vertices where
    // they are.
    if (inv_mat) tform_mat.Multiply(*inv_mat);
    if (!child_list.empty()) UpdateChildren(this);
}
