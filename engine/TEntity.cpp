// TEntity: construction and the transforms in local and world space.
#include "engine/TEntity.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Degrees.h"
#include "engine/TBrush.h"

std::list<TEntity*> TEntity::entity_list;
unsigned long long TEntity::entity_list_changes = 0;
std::unordered_set<const TEntity*> TEntity::live;
float TEntity::tformed_x = 0;
float TEntity::tformed_y = 0;
float TEntity::tformed_z = 0;
std::vector<TEntity*> TEntity::freed;
int TEntity::free_depth = 0;

namespace {

// At the end of the run the entity list still owns the live entities, and the last free's entities wait
// for their delete: both are deleted then. Only destructors run: a free would reach into other lists and
// OpenGL. NOTE: defined after the lists above, so that it runs before they are destroyed.
struct EndOfRun {
    ~EndOfRun() {
        for (TEntity* ent : TEntity::entity_list) delete ent;
        TEntity::entity_list.clear();
        ++TEntity::entity_list_changes;
        TEntity::DeleteFreed();
    }
} endOfRun;

// Undoing a zero scale has no true answer; leaving that axis undivided keeps the result finite.
float InverseScale(float scale) { return scale == 0 ? 1.0f : 1.0f / scale; }
float DivideByScale(float v, float scale) { return scale == 0 ? v : v / scale; }

// A snapped matrix component: values within 0.0001 of zero read as +0, so that a yaw of 180 stays 180.
float Snapped(float v) { return (v >= -0.0001f && v <= 0.0001f) ? 0.0f : v; }

float ATan2(float a, float b) { return static_cast<float>(degrees::ATan2(a, b)); }

// The translation of `m` * T(x, y, z).
void Carry(TMatrix& m, float x, float y, float z, float& outX, float& outY, float& outZ) {
    m.Translate(x, y, z);
    outX = m.grid[3][0];
    outY = m.grid[3][1];
    outZ = m.grid[3][2];
}

// A stored-space vector carried into the parent's space: the parent's world rotation undone, taken as
// its extracted world angles, and with `undoScale` its world scale too.
void IntoParentSpace(const TEntity& p, bool undoScale, float& x, float& y, float& z) {
    TMatrix m;
    m.LoadIdentity();
    if (undoScale)
        m.Scale(InverseScale(p.EntityScaleX(1)), InverseScale(p.EntityScaleY(1)),
                InverseScale(p.EntityScaleZ(1)));
    m.RotateRoll(-p.EntityRoll(1));
    m.RotatePitch(p.EntityPitch(1));
    m.RotateYaw(-p.EntityYaw(1));
    Carry(m, x, y, z, x, y, z);
}

}  // namespace

TEntity::TEntity() : brush(std::make_shared<TBrush>()) { live.insert(this); }

TEntity::~TEntity() { live.erase(this); }

namespace {

// Bits, not values: -0 and 0 have sines of different signs, and a NaN equals nothing.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

const TMatrix& TEntity::LocalMatrix() {
    // One value at a time: a setter has just stored one of them, and a load spanning that store would
    // wait for it to reach the cache.
    const std::array<float, 9>& was = local_of_;
    if (has_local_ && SameBits(px, was[0]) && SameBits(py, was[1]) && SameBits(pz, was[2]) &&
        SameBits(sx, was[3]) && SameBits(sy, was[4]) && SameBits(sz, was[5]) && SameBits(rx, was[6]) &&
        SameBits(ry, was[7]) && SameBits(rz, was[8]))
        return local_;
    const auto turn = [&](int i, float angle) {
        if (!has_local_ || !SameBits(angle, was[6 + i])) turns_[i] = TMatrix::Turn::Of(angle);
    };
    turn(0, rx);
    turn(1, ry);
    turn(2, rz);
    local_.LoadLocal(px, py, pz, turns_[0], turns_[1], turns_[2], sx, sy, sz);
    local_of_ = {px, py, pz, sx, sy, sz, rx, ry, rz};
    has_local_ = true;
    return local_;
}

int TEntity::UpdateMat(int loadIdentity) {
    if (loadIdentity == 1)
        mat = LocalMatrix();
    else
        mat.Multiply(LocalMatrix());
    return 0;
}

int TEntity::UpdateChildren(TEntity* ent) {
    for (TEntity* child : ent->child_list) {
        child->mat.SetProduct(ent->mat, child->LocalMatrix());
        if (!child->child_list.empty()) UpdateChildren(child);
    }
    return 0;
}

void TEntity::RebuildMatrices() {
    if (parent)
        mat.SetProduct(parent->mat, LocalMatrix());
    else
        mat = LocalMatrix();
    if (!child_list.empty()) UpdateChildren(this);
}

int TEntity::PositionEntity(float x, float y, float z, int global) {
    px = x;
    py = y;
    pz = -z;
    if (global == 1 && parent) {
        // The offset from the parent's world position, in stored coordinates.
        px = x - parent->EntityX(1);
        py = y - parent->EntityY(1);
        pz = -z + parent->EntityZ(1);
        IntoParentSpace(*parent, true, px, py, pz);
    }
    RebuildMatrices();
    return 0;
}

int TEntity::MoveEntity(float x, float y, float z) {
    // Along the entity's own axes: its local turns without position and scale.
    LocalMatrix();
    TMatrix m;
    m.LoadLocal(0, 0, 0, turns_[0], turns_[1], turns_[2], 1, 1, 1);
    float dx, dy, dz;
    Carry(m, x, y, -z, dx, dy, dz);
    return Shift(dx, dy, dz);
}

int TEntity::TranslateEntity(float x, float y, float z, int global) {
    float dx = x, dy = y, dz = -z;
    if (global == 1 && parent) IntoParentSpace(*parent, false, dx, dy, dz);
    return Shift(dx, dy, dz);
}

int TEntity::Shift(float dx, float dy, float dz) {
    px += dx;
    py += dy;
    pz += dz;
    RebuildMatrices();
    return 0;
}

int TEntity::ScaleEntity(float x, float y, float z, int global) {
    sx = x;
    sy = y;
    sz = z;
    if (global == 1) {
        for (const TEntity* a = parent; a; a = a->parent) {
            sx = DivideByScale(sx, a->sx);
            sy = DivideByScale(sy, a->sy);
            sz = DivideByScale(sz, a->sz);
        }
    }
    RebuildMatrices();
    return 0;
}

int TEntity::RotateEntity(float pitch, float yaw, float roll, int global) {
    rx = -pitch;
    ry = yaw;
    rz = roll;
    if (global == 1 && parent) {
        rx += parent->EntityPitch(1);
        ry -= parent->EntityYaw(1);
        rz -= parent->EntityRoll(1);
    }
    RebuildMatrices();
    return 0;
}

int TEntity::TurnEntity(float pitch, float yaw, float roll, int /*global*/) {
    rx -= pitch;
    ry += yaw;
    rz += roll;
    RebuildMatrices();
    return 0;
}

int TEntity::PointEntity(TEntity* target, float roll) {
    float dx = EntityX(1) - target->EntityX(1);
    float dy = EntityY(1) - target->EntityY(1);
    float dz = EntityZ(1) - target->EntityZ(1);
    float pitch = ATan2(dy, std::sqrt(dx * dx + dz * dz));
    float yaw = ATan2(dx, -dz);
    return RotateEntity(pitch, yaw, roll, 1);
}

float TEntity::EntityX(int global) const { return global == 0 ? px : mat.grid[3][0]; }

float TEntity::EntityY(int global) const { return global == 0 ? py : mat.grid[3][1]; }

float TEntity::EntityZ(int global) const { return global == 0 ? -pz : -mat.grid[3][2]; }

float TEntity::EntityPitch(int global) const {
    if (global == 0) return -rx;
    const auto& g = mat.grid;
    float p = ATan2(g[2][1], std::sqrt(g[2][0] * g[2][0] + g[2][2] * g[2][2]));
    return Snapped(p);
}

float TEntity::EntityYaw(int global) const {
    if (global == 0) return ry;
    return ATan2(Snapped(mat.grid[2][0]), Snapped(mat.grid[2][2]));
}

float TEntity::EntityRoll(int global) const {
    if (global == 0) return rz;
    return ATan2(Snapped(mat.grid[0][1]), Snapped(mat.grid[1][1]));
}

namespace {

// One axis's local scale, with `global` 1 multiplied by those of the ancestors, nearest first.
float ScaleOf(const TEntity& e, float TEntity::*axis, int global) {
    float s = e.*axis;
    if (global == 1)
        for (const TEntity* a = e.parent; a; a = a->parent) s *= a->*axis;
    return s;
}

}  // namespace

float TEntity::EntityScaleX(int global) const { return ScaleOf(*this, &TEntity::sx, global); }

float TEntity::EntityScaleY(int global) const { return ScaleOf(*this, &TEntity::sy, global); }

float TEntity::EntityScaleZ(int global) const { return ScaleOf(*this, &TEntity::sz, global); }

float TEntity::EntityDistance(const TEntity* other) const { return std::sqrt(EntityDistanceSquared(other)); }

float TEntity::EntityDistanceSquared(const TEntity* other) const {
    float dx = other->mat.grid[3][0] - mat.grid[3][0];
    float dy = other->mat.grid[3][1] - mat.grid[3][1];
    float dz = mat.grid[3][2] - other->mat.grid[3][2];
    return (dx * dx + dy * dy) + dz * dz;
}

float TEntity::EntityDistanceSquared0(const TEntity* other) const {
    float dx = other->EntityX(1) - EntityX(1);
    float dy = other->EntityY(1) - EntityY(1);
    float dz = other->EntityZ(1) - EntityZ(1);
    return (dx * dx + dy * dy) + dz * dz;
}

float TEntity::DeltaYaw(const TEntity* other) const {
    float dx = other->EntityX(1) - EntityX(1);
    float dz = other->EntityZ(1) - EntityZ(1);
    return -ATan2(dx, dz);
}

float TEntity::DeltaPitch(const TEntity* other) const {
    float dx = other->EntityX(1) - EntityX(1);
    float dy = other->EntityY(1) - EntityY(1);
    float dz = other->EntityZ(1) - EntityZ(1);
    return -ATan2(dy, std::sqrt(dx * dx + dz * dz));
}

float TEntity::GetMatElement(int i, int j) const {
    if (i < 0 || i > 3 || j < 0 || j > 3) return 0;
    return mat.grid[i][j];
}

namespace {

// The inverse of the destination's world matrix, rebuilt from its and its ancestors' local values, with
// or without their translations.
void LoadWorldInverse(TMatrix& m, const TEntity* destination, bool withTranslation) {
    m.LoadIdentity();
    for (const TEntity* e = destination; e; e = e->parent) {
        m.Scale(InverseScale(e->sx), InverseScale(e->sy), InverseScale(e->sz));
        m.RotateRoll(-e->rz);
        m.RotatePitch(-e->rx);
        m.RotateYaw(-e->ry);
        if (withTranslation) m.Translate(-e->px, -e->py, -e->pz);
    }
}

// Interface coordinates through `m`: z is negated on the way in and out.
void CarryInterface(TMatrix& m, float& x, float& y, float& z) {
    Carry(m, x, y, -z, x, y, z);
    z = -z;
}

void StoreTFormed(float x, float y, float z) {
    TEntity::tformed_x = x;
    TEntity::tformed_y = y;
    TEntity::tformed_z = z;
}

// Carries (x, y, z) from the source's space to world space and on into the destination's, a point with
// the translations and a direction without, and stores the result.
void TForm(TMatrix& scratch, bool isPoint, float x, float y, float z, const TEntity* source,
           const TEntity* destination) {
    if (source) {
        scratch.Overwrite(source->mat);
        if (!isPoint) {
            for (int i = 0; i < 3; ++i) scratch.grid[3][i] = scratch.grid[i][3] = 0;
            scratch.grid[3][3] = 1;
        }
        CarryInterface(scratch, x, y, z);
    }
    if (destination) {
        LoadWorldInverse(scratch, destination, isPoint);
        CarryInterface(scratch, x, y, z);
    }
    StoreTFormed(x, y, z);
}

}  // namespace

int TEntity::TFormPoint(float x, float y, float z, const TEntity* source, const TEntity* destination) {
    TMatrix scratch;
    TForm(scratch, true, x, y, z, source, destination);
    return 0;
}

int TEntity::TFormVector(float x, float y, float z, const TEntity* source, const TEntity* destination) {
    TMatrix scratch;
    TForm(scratch, false, x, y, z, source, destination);
    return 0;
}

int TEntity::TFormNormal(float x, float y, float z, const TEntity* source, const TEntity* destination) {
    TFormVector(x, y, z, source, destination);
    float length = std::sqrt(tformed_x * tformed_x + tformed_y * tformed_y + tformed_z * tformed_z);
    // A zero vector has no direction; it stays (0, 0, 0) instead of becoming NaN.
    if (length == 0) return 0;
    StoreTFormed(tformed_x / length, tformed_y / length, tformed_z / length);
    return 0;
}
