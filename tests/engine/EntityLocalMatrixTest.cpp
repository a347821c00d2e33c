// World matrices stay those of the local values, bit for bit, however the local values were written: the
// engine keeps each entity's local matrix and turns between rebuilds, and one that outlived its values
// shows here.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/commands/MeshCommands.h"
#include "tests/engine/B3DFiles.h"
#include "tests/engine/SceneTest.h"
#include "tests/engine/TextureFixture.h"
#include "tests/support/FreshLocalMatrix.h"

namespace {

// The world matrix worked out afresh from the local values of the entity and its ancestors, each angle's
// turn computed from the angle itself.
TMatrix Fresh(const TEntity* e) {
    if (!e->parent) return testsupport::FreshWorld(nullptr, *e);
    const TMatrix parent = Fresh(e->parent);
    return testsupport::FreshWorld(&parent, *e);
}

// Every grid value of the entity's world matrix has the bits of the fresh one.
void ExpectFresh(const TEntity* e, const std::string& what) {
    const TMatrix fresh = Fresh(e);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(e->mat.grid[i][j]),
                      std::bit_cast<std::uint32_t>(fresh.grid[i][j]))
                << what << ": " << e->EntityName() << " grid[" << i << "][" << j << "] is "
                << e->mat.grid[i][j] << ", fresh " << fresh.grid[i][j];
}

void ExpectSubtreeFresh(const TEntity* e, const std::string& what) {
    ExpectFresh(e, what);
    for (const TEntity* child : e->child_list) ExpectSubtreeFresh(child, what);
}

}  // namespace

// A chain root > middle > leaf > tip, each turned, moved and scaled once, so that each holds kept turns.
class EntityLocalMatrix : public SceneTest {
  public:
    TPivot* root = Pivot(nullptr, "root");
    TPivot* middle = Pivot(root, "middle");
    TPivot* leaf = Pivot(middle, "leaf");
    TPivot* tip = Pivot(leaf, "tip");
    TPivot* other = Pivot(nullptr, "other");

    void SetUp() override {
        float k = 1;
        for (TPivot* p : {root, middle, leaf, tip, other}) {
            p->PositionEntity(k, -2 * k, 0.5f * k, 0);
            p->RotateEntity(10 * k, -20 * k, 30 * k, 0);
            p->ScaleEntity(1 + 0.1f * k, 1 - 0.1f * k, 1, 0);
            k += 1;
        }
        other->TurnEntity(5, 5, 5, 0);
    }
};

TEST_F(EntityLocalMatrix, EveryChangeOfTheEntityOrAnAncestorGivesTheFreshMatrices) {
    struct Case {
        std::string name;
        std::function<void(EntityLocalMatrix&)> change;
    };
    const std::vector<Case> cases = {
        {"root moved", [](auto& f) { f.root->PositionEntity(3, 4, 5, 0); }},
        {"root turned", [](auto& f) { f.root->TurnEntity(1, 2, 3, 0); }},
        {"root scaled", [](auto& f) { f.root->ScaleEntity(2, 0.5f, 3, 0); }},
        {"middle rotated to zero", [](auto& f) { f.middle->RotateEntity(0, 0, 0, 0); }},
        {"middle turned back by minus zero", [](auto& f) { f.middle->RotateEntity(-0.0f, -0.0f, -0.0f, 0); }},
        {"leaf moved along its axes", [](auto& f) { f.leaf->MoveEntity(1, 1, 1); }},
        {"leaf translated in world space", [](auto& f) { f.leaf->TranslateEntity(1, -1, 2, 1); }},
        {"leaf rotated in world space", [](auto& f) { f.leaf->RotateEntity(40, 50, 60, 1); }},
        {"leaf positioned in world space", [](auto& f) { f.leaf->PositionEntity(7, 8, 9, 1); }},
        {"leaf scaled in world space", [](auto& f) { f.leaf->ScaleEntity(2, 2, 2, 1); }},
        {"tip pointed at another", [](auto& f) { f.tip->PointEntity(f.other, 15); }},
        {"middle's yaw written directly, then the root moved",
         [](auto& f) {
             f.middle->ry = 77;
             f.root->TranslateEntity(0.25f, 0, 0, 0);
         }},
        {"leaf's angles written directly, then the leaf moved",
         [](auto& f) {
             f.leaf->rx = 1, f.leaf->ry = 2, f.leaf->rz = 3;
             f.leaf->MoveEntity(0, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        c.change(*this);
        ExpectSubtreeFresh(root, c.name);
    }
}

TEST_F(EntityLocalMatrix, ATurnOfOneEntityLeavesTheKeptTurnsOfOthersRight) {
    // The same angles on two entities: a turn of one must not stand for the other's.
    leaf->TurnEntity(0, 45, 0, 0);
    other->RotateEntity(leaf->EntityPitch(0), leaf->EntityYaw(0), leaf->EntityRoll(0), 0);
    other->TurnEntity(0, -45, 0, 0);
    root->MoveEntity(1, 0, 0);
    ExpectSubtreeFresh(root, "after turning the leaf");
    ExpectFresh(other, "after turning the other back");
}

TEST_F(EntityLocalMatrix, ACopyHasTheFreshMatricesOfItsOwnValues) {
    TEntity* copy = middle->CopyEntity(other);
    ExpectSubtreeFresh(copy, "copied");
    // Turning the original keeps the copy as it was; turning the copy's parent carries the copy along.
    middle->TurnEntity(0, 90, 0, 0);
    other->TurnEntity(30, 0, 0, 0);
    ExpectSubtreeFresh(copy, "copy after turns");
    ExpectSubtreeFresh(root, "original after turns");
    copy->TurnEntity(0, 0, 45, 0);
    ExpectSubtreeFresh(copy, "copy turned itself");
}

TEST_F(EntityLocalMatrix, AReparentedEntityHasTheFreshMatricesWithAndWithoutGlobalKeep) {
    for (int global : {0, 1}) {
        const std::string what = "re-parented with global " + std::to_string(global);
        leaf->EntityParent(other, global);
        ExpectSubtreeFresh(other, what);
        other->TurnEntity(0, 10, 0, 0);
        ExpectSubtreeFresh(other, what + ", then the new parent turned");
        leaf->EntityParent(nullptr, global);
        ExpectSubtreeFresh(leaf, what + ", then made a root");
        leaf->EntityParent(middle, global);
        ExpectSubtreeFresh(root, what + ", then back");
    }
}

namespace {

using namespace b3dfiles;

// A mesh with one bone that turns a quarter about z between frames 0 and 10, with a pivot on the bone.
std::vector<uint8_t> OneBone() {
    const float c45 = 0.70710678f, s45 = 0.70710678f;
    return File([=](b3d::B3DWriter& w) {
        Node(w, "body", [=](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
                Tris(w, -1, {{0, 1, 2}});
            });
            Anim(w, 10);
            Node(w, "bone", [=](b3d::B3DWriter& w) {
                Bone(w, {{0, 1}});
                Keys(w, 4, {{0}, {10, {}, {}, {c45, 0, 0, s45}}});
            });
        });
    });
}

}  // namespace

class BoneLocalMatrix : public TextureWindow {};

TEST_F(BoneLocalMatrix, ABonePosedByItsKeysIsCarriedFromItsPoseWhenTheMeshMoves) {
    Save("m.b3d", OneBone());
    TMesh* mesh = LoadAnimMesh("m.b3d", nullptr);
    ASSERT_NE(mesh, nullptr);
    TEntity* bone = mesh->FindChild("bone");
    ASSERT_NE(bone, nullptr);
    TPivot* held = Pivot(bone, "held");
    held->PositionEntity(0, 2, 0, 0);
    // A move before any pose keeps turns of the bind angles; each pose then writes new ones.
    mesh->PositionEntity(1, 0, 0, 0);
    for (float frame : {10.0f, 5.0f, 0.0f}) {
        const std::string what = "posed at frame " + std::to_string(frame);
        mesh->SetAnimTime(frame, 0);
        mesh->TurnEntity(0, 0, 20, 0);
        ExpectSubtreeFresh(mesh, what + ", then the mesh turned");
    }
}
